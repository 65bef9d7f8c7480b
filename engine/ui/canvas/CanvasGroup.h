#pragma once

#include "engine/ui/canvas/UiComponent.h"

namespace Engine {

/// Fades its object and all below it, or takes them out of the pointer's reach.
class CanvasGroup final : public UiComponent {
public:
    float alpha() const { return _alpha; }
    void alpha(float value) { _alpha = Clamp01(value); }
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    REFLECTED
};

} // namespace Engine
