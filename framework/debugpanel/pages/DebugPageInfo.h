#pragma once

#include "framework/debugpanel/panels/DebugPageBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

class DebugPageLanguage;
class DebugPageMobClick;
class DebugPageNodeTreeView;
class DebugPageStoredSettings;
class DebugPageTable;

/// Versions, a few switches and the way to the overlays. Built anew at every showing, so that its values are fresh.
class DebugPageInfo final : public DebugSubPageBase {
public:
    std::string sName() const override { return "详情"; }
    int iOrder() const override { return 0; }
    EleNode GetNode() override;
    Styles GetStyles() override;
    void ExOperation() override;

private:
    void OnDisable() override;

    void UpdateShowCustomLang() const;
    void OnBtnShowPluginStoragePage();
    void OnBtnShowPluginMobClick();
    void OnBtnShowTablePage();
    void OnBtnShowNodeTreeView();
    void OnBtnSwitchLanguage();

    // The last overlay of each kind, which outlives this page's layout.
    Ref<DebugPageStoredSettings> page_storedSettings;
    Ref<DebugPageMobClick> page_MobClick;
    Ref<DebugPageTable> page_table;
    Ref<DebugPageLanguage> page_language;
    Ref<DebugPageNodeTreeView> page_nodeTreeView;
    Ref<Text> text_curLanguage;

    REFLECTED
};

} // namespace QV::DebugPanel
