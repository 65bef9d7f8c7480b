/*
 * Requests the interstitial without a callback and hides itself in the same call, on opening as on
 * a tap, so nothing here waits for the ad.
 */
#include "game/windows/match/MyLayerFullscreenAds.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/ads/IAdsCommon.h"

REFLECT(MyLayerFullscreenAds, QV::WindowNotify, onClick_btn_adGain_NoClickAudio)

void MyLayerFullscreenAds::OnShow(const Value&) { onClick_btn_adGain_NoClickAudio(); }

void MyLayerFullscreenAds::onClick_btn_adGain_NoClickAudio() {
    qv::ad().ShowFullscreenAds(nullptr);
    Hide({});
}
