#include "framework/presentation/dialog/QVTip.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/uikit/Overlay.h"
#include "framework/presentation/uikit/UIExtension.h"

namespace QV {

REFLECT(QVTip, WindowLogic, TxtContent, pos, fScaleTime, fMoveTime, fAlphaTime)

namespace {

constexpr float kRestSeconds = 0.3f;
constexpr int kAboveEveryOverlay = 32000; // The click masks start at 30888 and the debug panel lies at 31000.

} // namespace

void QVTip::OnInit(const Value& userData) {
    // Before the base takes the canvas's order as the window's own.
    Overlay::AddCanvas(sceneObject())->sortingOrder(kAboveEveryOverlay);
    WindowLogic::OnInit(userData);
}

void QVTip::OnShow(const Value& userData) {
    WindowLogic::OnShow(userData);
    EngineExtension::setLabelValue(TxtContent, userData.ToString());
    transform().localScale(Vec3(0));
    StartRoutine(Play());
}

void QVTip::OnHide(const Value& userData) {
    WindowLogic::OnHide(userData);
    _canvasGroup->alpha(1);
    transform().localScale(Vec3(0));
}

Routine QVTip::Play() {
    using UIExtension::Steps;
    co_await Steps(fScaleTime, Time::unscaledDeltaTime, [this](float t) { transform().localScale(Vec3(Clamp01(t))); });
    transform().localScale(Vec3(1));
    co_await RealSeconds{kRestSeconds};
    co_await Steps(fMoveTime, Time::unscaledDeltaTime, [this, start = transform().localPosition()](float t) {
        transform().localPosition(Lerp(start, pos, t));
    });
    transform().localPosition(pos);
    co_await UIExtension::FadeToAlpha(_canvasGroup, 0, fAlphaTime);
    Hide();
}

} // namespace QV
