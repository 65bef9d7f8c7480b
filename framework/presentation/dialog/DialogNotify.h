#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/Prelude.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/window/WindowNotify.h"

namespace QV {

/// The modal dialog: a title, a text, a confirm button and perhaps a cancel button. A text too long for the panel, such
/// as a long path, makes the panel taller, as far as the screen has room, before it is shrunk.
class DialogNotify final : public WindowNotify {
public:
    cfg::DialogNotifyInfo OParams() const { return UseData<cfg::DialogNotifyInfo>(); }

    void OnInit(const Value& userData) override;
    void OnShow(const Value& userData) override;

    /// These show a text as it stands, not as a language key.
    DialogNotify& SetContent(std::string_view content);
    DialogNotify& SetTitle(std::string_view title);
    DialogNotify& SetConfirmBtn(std::string_view text);
    DialogNotify& SetCancelBtn(std::string_view text);

private:
    void onClick_BtnConfirm();
    void onClick_BtnCancel();
    void FitPanel();

    Ref<RectTransform> Panel;
    Ref<SceneObject> BtnConfirm;
    Ref<Button> BtnCancel;
    Ref<Text> TextTitle;
    Ref<Text> TextContent;
    Ref<Text> TextCancel;
    Ref<Text> TextConfirm;
    float _panelHeight = 0; ///< As the template has it.

    REFLECTED
};

} // namespace QV
