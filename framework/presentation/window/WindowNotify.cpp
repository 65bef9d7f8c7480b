/*
 * Adds fading to a window. `OnOpening` starts the fade in, and `Hide` starts a fade out that
 * closes the window at its end. Both stop the running routines first, so at most one fade is at
 * work, and `_blocker` takes the input meanwhile.
 */
#include "framework/presentation/window/WindowNotify.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/presentation/components/MaskImage.h"
#include "framework/presentation/uikit/UIExtension.h"

namespace QV {

REFLECT(WindowNotify, WindowLogic, bFadeAlpha, bClosing, onClick_BtnClose)

namespace {

constexpr int kInFront = 32767;

} // namespace

void WindowNotify::OnInit(const Value& userData) {
    WindowLogic::OnInit(userData);
    if (!_blocker) {
        Comp::MaskImage::Create(transform());
        _blocker = Comp::MaskImage::Create(transform(), kClear, kInFront);
        Block(false);
    }
}

void WindowNotify::Hide(const Value& userData, bool bDestroy) {
    bClosing = true;
    // An inactive window is not faded but closed at once, provided it is still open.
    if (bFadeAlpha && sceneObject().activeInHierarchy()) {
        StopAllRoutines();
        StartRoutine(FadeOut(userData, bDestroy));
    } else if (Available()) {
        WindowLogic::Hide(userData, bDestroy);
    }
}

void WindowNotify::OnOpening() {
    bClosing = bFadeAlpha;
    if (bFadeAlpha) {
        _canvasGroup->alpha(0);
        // Also stops a fade out, whose last step would close the window that is being shown again.
        StopAllRoutines();
        StartRoutine(FadeIn());
    }
}

Routine WindowNotify::FadeIn() {
    Block(true);
    co_await UIExtension::FadeToAlpha(_canvasGroup, 1, FadeTime);
    Block(false);
    bClosing = false;
}

// Takes `userData` by value, as the routine outlives the call that started it. The base `Hide`
// comes last because it stops all routines, this one included.
Routine WindowNotify::FadeOut(Value userData, bool bDestroy) {
    Block(true);
    co_await UIExtension::FadeToAlpha(_canvasGroup, 0, FadeTime);
    Block(false);
    WindowLogic::Hide(userData, bDestroy);
}

void WindowNotify::Block(bool isBlocking) const {
    _blocker->sceneObject().SetActive(isBlocking);
    _blocker->UpdateZOrder();
}

} // namespace QV
