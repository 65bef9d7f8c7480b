#pragma once

#include "framework/presentation/window/WindowLogic.h"
#include "game/Prelude.h"

namespace QV::Comp {
class Joystick;
} // namespace QV::Comp

/// Open while a match is played: it shows the banners and lends its joystick to the player's figure.
class MyLayerGame final : public QV::WindowLogic {
public:
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

private:
    Ref<QV::Comp::Joystick> joystick_ctrl;

    REFLECTED
};
