#include "framework/presentation/dialog/DialogNotify.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"

namespace QV {

REFLECT(DialogNotify, WindowNotify, Panel, BtnConfirm, BtnCancel, TextTitle, TextContent, TextCancel, TextConfirm,
        onClick_BtnConfirm, onClick_BtnCancel)

void DialogNotify::OnInit(const Value& userData) {
    WindowNotify::OnInit(userData);
    BtnConfirm->SetActive(true);
    _panelHeight = Panel->sizeDelta().y;
}

void DialogNotify::OnShow(const Value& userData) {
    WindowNotify::OnShow(userData);
    const cfg::DialogNotifyInfo info = OParams();
    qv::log().Dev("DialogNotify:InitData:{0}", info.SContent);
    BtnCancel->sceneObject().SetActive(info.BNeedSelect);
    SetContent(qv::language().Get(info.SContent));
    SetTitle(qv::language().Get(info.STitle));
    SetConfirmBtn(qv::language().Get(info.SConfirmTxt));
    SetCancelBtn(qv::language().Get(info.SCancelTxt));
    FitPanel();
}

DialogNotify& DialogNotify::SetContent(std::string_view content) {
    TextContent->text(content);
    return *this;
}

DialogNotify& DialogNotify::SetTitle(std::string_view title) {
    TextTitle->text(title);
    return *this;
}

DialogNotify& DialogNotify::SetConfirmBtn(std::string_view text) {
    TextConfirm->text(text);
    return *this;
}

DialogNotify& DialogNotify::SetCancelBtn(std::string_view text) {
    TextCancel->text(text);
    return *this;
}

void DialogNotify::FitPanel() {
    constexpr float kScreenMargin = 120;
    Panel->sizeDelta({Panel->sizeDelta().x, _panelHeight});
    const float missing = TextContent->preferredHeight() - TextContent->rectTransform().rect().height();
    const float most = RectTransform::Of(sceneObject()).rect().height() - 2 * kScreenMargin;
    Panel->sizeDelta({Panel->sizeDelta().x, std::max(std::min(_panelHeight + missing, most), _panelHeight)});
}

void DialogNotify::onClick_BtnConfirm() {
    OParams().FunConfirm();
    Hide();
}

void DialogNotify::onClick_BtnCancel() {
    OParams().FunCancel();
    Hide();
}

} // namespace QV
