/*
 * Decides whether a control accepts input and how dark it is drawn. A press sets a flag, and its
 * release stores a time from which pressDepth computes the fade when asked, so no update per frame
 * is needed.
 */
#include "engine/ui/widgets/Selectable.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Engine {

REFLECT(Selectable, UiComponent, transition, interactable)

namespace {

constexpr Color kPressedTint{0.82f, 0.82f, 0.86f};
constexpr Color kRefusingTint{0.62f, 0.62f, 0.66f};
constexpr float kReleaseSeconds = 0.12f;

} // namespace

bool Selectable::isUsable() const {
    for (const SceneObject* object = &sceneObject(); object; object = object->parent()) {
        // A disabled group does not block, and the search goes on above it.
        if (const auto* group = object->FindComponent<CanvasGroup>();
            group && group->enabled() && !group->interactable()) {
            return false;
        }
    }
    return _interactable && isActiveAndEnabled();
}

Color Selectable::tint() const {
    // Grey follows the control's own flag only, not a refusing group.
    return _interactable || transition == Transition::None ? Lerp(kWhite, kPressedTint, pressDepth()) : kRefusingTint;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) { _isPressed = isUsable(); }

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    if (std::exchange(_isPressed, false)) {
        _releasedAt = Time::unscaledTime();
    }
}

void Selectable::OnDisable() {
    UiComponent::OnDisable();
    _isPressed = false;
    _releasedAt.reset();
}

float Selectable::pressDepth() const {
    if (transition == Transition::None) {
        return 0;
    }
    if (_isPressed) {
        return 1;
    }
    // 0.03 s after the release, the depth is 1 - 0.25 = 0.75.
    return _releasedAt ? 1 - Clamp01(float(Time::unscaledTime() - *_releasedAt) / kReleaseSeconds) : 0;
}

} // namespace Engine
