#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// Reports clicks, and gives a little under the finger.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;

    float squash() const override;
    void OnPointerClick(const PointerEvent& event) override;

    REFLECTED
};

} // namespace Engine
