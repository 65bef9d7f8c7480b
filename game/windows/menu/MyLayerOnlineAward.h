#pragma once

#include "game/windows/ChoiceWindow.h"

namespace Engine {
class Text;
} // namespace Engine

/// Hands out the gift for time spent in the game, threefold for a video.
class MyLayerOnlineAward final : public ChoiceWindow {
public:
    void OnShow(const Value& userData) override;

private:
    void onClick_btn_onlineAward_get();
    void onClick_btn_onlineAward_adGet();

    void Claim(double gold);

    Ref<Text> txt_award;
    double money = 0;

    REFLECTED
};
