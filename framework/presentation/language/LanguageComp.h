#pragma once

#include "engine/ui/text/Text.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/view/BaseNode.h"

namespace QV {

/// Takes the first text of its object's label as a language key, and shows that in the current language from then on.
class LanguageComp final : public BaseNode {
public:
    /// Stands for every space, so that no line is broken there.
    static constexpr std::string_view sSpace = "\u00A0";

    Ref<Text> TextComp();
    /// Translates what the label shows now, once.
    void Refresh();

private:
    void qv_Awake() override;
    void qv_OnDestroy() override;
    void Redraw();

    Ref<Text> text;
    std::string sKeyString; // Reflected, so that a copy of a translated label keeps its key.

    REFLECTED
};

} // namespace QV
