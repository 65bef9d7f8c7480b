#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"
#include "framework/presentation/uikit/Ui.h"

#include <unordered_set>

namespace QV {

/// Turns the clicks of a view's buttons and toggles into calls of its methods "onClick_" + name. Here a second click in
/// quick succession is ignored, and every click gets its sound and its analytics.
class qv::ui::TButton final : public ModuleAbstract {
public:
    bool bOpenMobClick = true; ///< Whether clicks are reported at all.

    TButton() { bInitEnd = true; }

    /// Replaces the listeners of the node's button, or else its toggle, if `type` has a handler for the name.
    void BindBtn(Transform& node, const Type& type, BaseNode& instance, std::string_view sChildName = "");
    void onAudioAndMobClick(const Transform& node, bool bValue = true);
    /// Keeps the button out of analytics, and those of its name in all views of the same name.
    void noMobClick(const BaseNode& instance, const Transform& btnNode);

    void Shutdown() override;

private:
    struct Binding {
        Ref<Transform> node;
        Ref<BaseNode> view;
        std::string name;
        const Method* handler;
    };

    static void _invokeBtn(const Binding& binding, std::span<const Value> arguments);
    static void _onClickBtnAudio(const std::string& name);
    void _btnMobClick(const Transform& node);

    TextMap<std::string> _dCacheBtnPath;          // By button key; empty for a button outside any view.
    std::unordered_set<std::string> _lFilterCode; // Button keys and paths.

    REFLECTED
};

} // namespace QV
