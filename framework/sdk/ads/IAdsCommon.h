#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Banners, interstitials and rewarded videos. One video and one interstitial can be pending: a new request replaces
/// the callbacks of its kind, and a repeated report of the end runs them again.
class IAdsCommon {
public:
    virtual ~IAdsCommon() = default;

    virtual void ShowMediationDebugger() = 0;

    /// The stored ads switch. While it is off, neither an interstitial nor a video is ready.
    virtual bool IsEnableAd() = 0;
    virtual void SetEnableAd(bool bEnable) = 0;

    virtual void HideBanner(int iIndex = 1) = 0;
    virtual void HideAllBanner() = 0;
    virtual void ShowBanner(int iIndex = 1) = 0;
    /// `type` is one of the codes of `EnumAdsType`.
    virtual void SetBannerPosition(int type, int iIndex = 1) = 0;

    /// `callBack` hears whether the interstitial was shown.
    virtual void ShowFullscreenAds(Delegate<void(bool)> callBack = nullptr) = 0;
    virtual bool IsFullscreenReady() = 0;

    virtual bool IsVideoReady() = 0;
    /// The success action is required. When no video is ready, the player is told and the failure action runs at once.
    virtual void ShowVideoAd(Action fSuccessAction, Action fFailAction) = 0;

    virtual void ShowPangleBanner() = 0;
    virtual void HidePangleBanner() = 0;
    virtual void SetPangleBannerPosition(int iOffset, int type) = 0;
    virtual void ShowPangleInterstitial() = 0;
    virtual void HidePangleInterstitial() = 0;
    virtual void SetHidePangleInterstitialSuccessRate(float value) = 0;
    virtual bool IsPangleInterstitialReady() = 0;
};

} // namespace QV
