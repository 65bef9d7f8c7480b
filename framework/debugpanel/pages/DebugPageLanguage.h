#pragma once

#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// An overlay that switches the language until the app starts again.
class DebugPageLanguage final : public DebugSubPageBase {
public:
    std::string sName() const override { return "Page_Language"; }
    int iOrder() const override { return 0; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

    Action OnSwitchCustomLang; ///< Runs after each switch.

private:
    void OnBtnSwitchLang(const std::string& lang) const;
    void RefreshCurLanguage() const;
    void OnBtnClose() const { sceneObject().Destroy(); }

    Ref<Text> text_curLang;

    REFLECTED
};

} // namespace QV::DebugPanel
