#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/qv.h"

#include <string_view>

namespace Engine {
class Button;
class SceneObject;
class Transform;
} // namespace Engine

namespace cfg {
struct DialogNotifyInfo;
} // namespace cfg

namespace QV {

class BaseNode;

/// The facade's UI kit.
class qv::ui {
public:
    class TAdapter;
    class TButton;
    class TClass;
    class TClickMask;
    class TNode;

    /// Pops the text of a language key up for a moment.
    static void Tip(std::string_view content);
    /// Shows the text of a language key in a dialog that has only its confirm button.
    static void ShowDialogNotify(std::string_view sContent);
    static void ShowDialogNotify(const cfg::DialogNotifyInfo& oInfo);

    static TButton& button();
    /// Keeps one button of a view, or with the last all buttons, out of analytics.
    static void button_noMobClick(const BaseNode& instance, const SceneObject& go);
    static void button_noMobClick(const BaseNode& instance, const Button& btn);
    static void button_Hide_MobClick();
    /// The sound and the analytics of a click, for a view that handles the click itself.
    static void button_AudioAndMobClick(const Transform& node, bool bValue = true);
};

} // namespace QV
