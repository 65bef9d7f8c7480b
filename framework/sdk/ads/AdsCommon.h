/*
 * Declares the module behind the ads interface, which bridges the time between an ad request and
 * the report of its end. The `Show` methods for a video and an interstitial take callbacks, and
 * the private members keep them while the ad is pending. The two `Completed` methods are the way
 * back in, with a flag for success. Each kind has its own slot, so a pending video does not
 * disturb a pending interstitial.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/ads/EnumAdsType.h"
#include "framework/sdk/ads/IAdsCommon.h"

namespace QV {

class AdsCommon final : public ModuleAbstract, public IAdsCommon {
public:
    AdsCommon() { bInitEnd = true; }

    void Shutdown() override;

    // The codes are static, so the object carries no data; the reference is valid as long as this
    // module lives.
    const EnumAdsType& EventType() const { return _eventType; }

    void ShowMediationDebugger() override;
    bool IsEnableAd() override;
    void SetEnableAd(bool bEnable) override;
    void HideBanner(int iIndex = 1) override;
    void HideAllBanner() override;
    // Default arguments follow the static type of the call, so the default index here must stay
    // equal to the one in `IAdsCommon`.
    void ShowBanner(int iIndex = 1) override;
    // The codes are texts while `type` is a number: `Banner_Top` is "2", so the caller passes 2.
    void SetBannerPosition(int type, int iIndex = 1) override;
    void ShowFullscreenAds(Delegate<void(bool)> callBack = nullptr) override;
    bool IsFullscreenReady() override;
    bool IsVideoReady() override;
    void ShowVideoAd(Action fSuccessAction, Action fFailAction) override;
    void ShowPangleBanner() override;
    void HidePangleBanner() override;
    void SetPangleBannerPosition(int iOffset, int type) override;
    void ShowPangleInterstitial() override;
    void HidePangleInterstitial() override;
    void SetHidePangleInterstitialSuccessRate(float value) override;
    bool IsPangleInterstitialReady() override;

    /// The ends of the pending ads, reported by the native side or the simulation.
    void onVideoCompleted(bool bSuccess);
    void onFullscreenAdsCompleted(bool bSuccess);

    /// The stored callbacks; reading an empty one is logged.
    Action onVideoAdCallBack() const;
    Action onVideoAdFailCallBack() const;
    Delegate<void(bool)> onFullscreenAdsCallBack() const;

private:
    bool IsReady(std::string_view query);

    EnumAdsType _eventType;
    Action _onVideoAdCallBack;
    Action _onVideoAdFailCallBack;
    Delegate<void(bool)> _onFullscreenAdsCallBack;

    REFLECTED
};

} // namespace QV
