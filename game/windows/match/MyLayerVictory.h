#pragma once

#include "engine/animation/Tween.h"
#include "game/windows/ChoiceWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

/// Pays a win: the plain reward, or for a video a multiple of it that depends on where the arrow stops.
class MyLayerVictory final : public ChoiceWindow {
public:
    /// The multiplier under the arrow at that distance from the bar's centre.
    static int Multiplier(float arrowX);

    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

private:
    void onClick_btn_thanks();
    void onClick_btn_ad();

    void PayMultiplied();
    void ReStart();

    Ref<Image> image_arrow;
    Tween my_sequence;
    double money = 0;
    Ref<Transform> effect_pos;
    Ref<Text> text_money;
    Ref<Button> btn_ad;

    REFLECTED
};
