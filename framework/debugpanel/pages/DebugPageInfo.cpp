/*
 * Builds a page of version lines, switches and buttons that open overlays. GetNode describes the
 * elements, GetStyles addresses them by the path of their names, and ExOperation looks up the
 * language label in the finished tree, so a name changed in one of them has to change in the
 * others. The overlays are kept in members, and the language overlay reports back through a
 * delegate so that the label stays current.
 */
#include "framework/debugpanel/pages/DebugPageInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/layout/LayoutElement.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/debugpanel/inspect/table/DebugPageTable.h"
#include "framework/debugpanel/inspect/tree/DebugPageNodeTreeView.h"
#include "framework/debugpanel/pages/DebugPageLanguage.h"
#include "framework/debugpanel/pages/DebugPageMobClick.h"
#include "framework/debugpanel/pages/DebugPageStoredSettings.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageInfo, DebugSubPageBase, text_curLanguage)

namespace {

constexpr int kLabelSize = 20;

EleNode TextLine(std::string text) { return Line({Label(std::move(text), kLabelSize)}); }

// The state is read when GetNode runs; later changes made elsewhere do not come through here.
EleNode SwitchLine(std::string title, bool state, Delegate<void(bool)> onChange) {
    return Line({Label(std::move(title), kLabelSize), Switch("已关", "已开", state, std::move(onChange))});
}

void SwitchSound(bool isOn) { isOn ? qv::audio().OpenSoundAndMusicOpen() : qv::audio().CloseSoundAndMusic(); }

/// Nothing brings the panel back before the app starts again.
void CloseDebugEntry() {
    qv::debug().ActiveWindow(false);
    qv::ad().HideBanner(1);
    SDKConfig::instance().bNoShowSimulation = true;
}

/// Opens an overlay in place of the last one of its kind.
template <class T> void Reopen(Ref<T>& overlay) {
    if (overlay) {
        overlay->sceneObject().Destroy();
    }
    // The parent is mainCanGo and not this page, so clearing the page's children does not depend
    // on the overlay or take it along.
    overlay = DebugComp_Base::Init<T>(ModuleEntry::GetModuleInternal<DebugModule>().mainCanGo->transform());
}

} // namespace

EleNode DebugPageInfo::GetNode() {
    // Binds a member function of this page to a button. These buttons share one name, so the
    // single style entry for ButtonLayoutRate covers them all.
    const auto opener = [this](const char* text, void (DebugPageInfo::*open)()) {
        return Push(text, {this, open}, "ButtonLayoutRate");
    };
    // For use within this call only: the switch callbacks run later and fetch their service again
    // instead of capturing this reference.
    IPackageCommon& package = qv::package();
    return {"SubPage_AD",
            {
                TextLine("插件名:" + package.GetCurrentName()),
                TextLine("引擎版本:" + std::string(kEngineVersion)),
                TextLine("组件SDK版本:" + package.GetSdkVer()),
                Subtitle("设置"),
                SwitchLine("声音开关:", qv::audio().IsSoundAndMusicOpen(), &SwitchSound),
                SwitchLine("震动开关:", package.IsVibrate(), [](bool isOn) { qv::package().SetIsVibrate(isOn); }),
                Line({EleStyle::LabelLayout("", "Label_CurLanguage", kLabelSize),
                      Push("切换", {this, &DebugPageInfo::OnBtnSwitchLanguage}, "ButtonLayoutPos")}),
                SwitchLine("开发模式:", qv::instance()->bDevLog, [](bool isOn) { qv::instance()->bDevLog = isOn; }),
                Line({opener("查看本地", &DebugPageInfo::OnBtnShowPluginStoragePage),
                      opener("查看统计", &DebugPageInfo::OnBtnShowPluginMobClick),
                      opener("查看表格", &DebugPageInfo::OnBtnShowTablePage)}),
                Line({opener("查看节点", &DebugPageInfo::OnBtnShowNodeTreeView),
                      Push("关闭debug入口", &CloseDebugEntry, "ButtonLayoutRate")}),
            }};
}

Styles DebugPageInfo::GetStyles() {
    // The keys below repeat the names given in GetNode, from the page through the line to the
    // element.
    Styles styles = LinesPage("SubPage_AD");
    styles["SubPage_AD/LineLayout/ToggleLayout"] = Corner(120, 30);
    styles["SubPage_AD/LineLayout/ButtonLayoutPos"] = Corner(120, 30);
    styles["SubPage_AD/LineLayout/ButtonLayoutRate"].With<LayoutElement>(
        [](LayoutElement& element) { element.preferredWidth(100); });
    return styles;
}

void DebugPageInfo::ExOperation() {
    // Can only succeed once the elements exist. The label is filled straight away, as GetNode does
    // not put the language into it.
    text_curLanguage = Find<Text>("LineLayout/Label_CurLanguage/text_title");
    UpdateShowCustomLang();
}

void DebugPageInfo::OnDisable() {
    DebugSubPageBase::OnDisable();
    // Drops the page's elements, the language label among them; ExOperation has to look the label
    // up again after the next build.
    onClearChild();
}

void DebugPageInfo::UpdateShowCustomLang() const {
    // The language overlay can outlive this page's elements and still report a change, at a time
    // when there is no label to write to.
    if (text_curLanguage) {
        text_curLanguage->text(fmt::format("当前语言:{}", qv::language().GetCustomLanguage()));
    }
}

void DebugPageInfo::OnBtnShowPluginStoragePage() { Reopen(page_storedSettings); }

void DebugPageInfo::OnBtnShowPluginMobClick() { Reopen(page_MobClick); }

void DebugPageInfo::OnBtnShowTablePage() { Reopen(page_table); }

void DebugPageInfo::OnBtnShowNodeTreeView() { Reopen(page_nodeTreeView); }

void DebugPageInfo::OnBtnSwitchLanguage() {
    Reopen(page_language);
    // Set after Reopen, which has just put a new object into page_language; a delegate set before
    // would have gone to the old one.
    page_language->OnSwitchCustomLang = {this, &DebugPageInfo::UpdateShowCustomLang};
}

} // namespace QV::DebugPanel
