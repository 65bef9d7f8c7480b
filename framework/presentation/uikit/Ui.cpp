/*
 * Forwards the kit's calls: tips and dialogs go to the window module under a fixed window name,
 * button calls to the TButton module that button() fetches.
 */
#include "framework/presentation/uikit/Ui.h"

#include "engine/ui/widgets/Button.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/uikit/TButton.h"
#include "framework/presentation/window/IWindowCommon.h"

namespace QV {

void qv::ui::Tip(std::string_view content) { window().ShowWindow("QVTip", content); }

void qv::ui::ShowDialogNotify(std::string_view sContent) {
    // Fields not set here keep their defaults, and the other overload does the opening.
    cfg::DialogNotifyInfo info;
    info.SContent = sContent;
    info.BNeedSelect = false;
    ShowDialogNotify(info);
}

void qv::ui::ShowDialogNotify(const cfg::DialogNotifyInfo& oInfo) { window().ShowWindow("DialogNotify", oInfo); }

qv::ui::TButton& qv::ui::button() { return ModuleEntry::GetModuleInternal<TButton>(); }

void qv::ui::button_noMobClick(const BaseNode& instance, const SceneObject& go) {
    button().noMobClick(instance, go.transform());
}

void qv::ui::button_noMobClick(const BaseNode& instance, const Button& btn) {
    button().noMobClick(instance, btn.transform());
}

// The flag sits on the shared module, so it holds across views until something sets it again.
void qv::ui::button_Hide_MobClick() { button().bOpenMobClick = false; }

void qv::ui::button_AudioAndMobClick(const Transform& node, bool bValue) { button().onAudioAndMobClick(node, bValue); }

} // namespace QV
