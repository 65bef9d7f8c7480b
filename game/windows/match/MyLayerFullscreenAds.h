#pragma once

#include "framework/presentation/window/WindowNotify.h"
#include "game/Prelude.h"

/// Shows an interstitial and closes at once.
class MyLayerFullscreenAds final : public QV::WindowNotify {
public:
    void OnShow(const Value& userData) override;

private:
    void onClick_btn_adGain_NoClickAudio();

    REFLECTED
};
