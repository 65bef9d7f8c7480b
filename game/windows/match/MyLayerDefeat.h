#pragma once

#include "game/windows/ChoiceWindow.h"

namespace Engine {
class Image;
} // namespace Engine

/// Offers the match's one revive until the ring runs out.
class MyLayerDefeat final : public ChoiceWindow {
public:
    void OnShow(const Value& userData) override;
    void OnHide(const Value& userData) override;

private:
    void onClick_btn_revive();
    void onClick_btn_return();

    Routine CoolDownTime();
    void RunCountdown();
    void Close();
    void Revive();

    Ref<Image> image_lose;
    Ref<Transform> btn_revive;
    float my_time = 0;
    RoutineHandle _countdown;

    REFLECTED
};
