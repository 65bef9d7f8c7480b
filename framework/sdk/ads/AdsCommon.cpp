/*
 * Shows ads by posting requests to the package bridge, or plays them through the simulation
 * modules when simulating. A video or fullscreen request first stores its callbacks, and the
 * result comes back through `onVideoCompleted` or `onFullscreenAdsCompleted`. The simulation and
 * the not-ready case call these from here; after a `Post` the answer has to arrive from outside.
 * Shown banners are also recorded in `SDKConfig`, as a text such as "1,3,".
 */
#include "framework/sdk/ads/AdsCommon.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/kernel/util/TString.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/uikit/TClickMask.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/bridge/EngineAPI.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/simulation/Simulation_Banner.h"
#include "framework/sdk/simulation/Simulation_Common.h"

namespace QV {

namespace {

constexpr std::string_view kHelper = "AdsCommon";
// The switch is saved under this key; changing it would lose the stored choice and turn ads back
// on.
constexpr const char* kSwitchKey = "AdsCommon.IsEnableAd";

void Post(std::string_view function, std::vector<Value> arguments = {}) {
    qv::package().Post(kHelper, function, std::move(arguments));
}

Simulation_Banner& SimulatedBanner() { return ModuleEntry::GetModuleInternal<Simulation_Banner>(); }
Simulation_Common& Simulation() { return ModuleEntry::GetModuleInternal<Simulation_Common>(); }

/// Keeps a second tap from asking again before the ad has covered the screen.
void BlockInputBriefly() { qv::ui::TClickMask::Instance().DisableGlobalClick(0.5f, kClear); }

/// Where an entry such as "1," stands whole in the record of shown banners, which "11," does not count as.
std::size_t FindEntry(const std::string& record, const std::string& entry) { return ("," + record).find("," + entry); }

// The closing comma is part of the entry, so that 1 does not match the start of "11,".
std::string EntryOf(int banner) { return std::to_string(banner) + ","; }

} // namespace

REFLECT(AdsCommon, ModuleAbstract, ShowMediationDebugger, IsEnableAd, SetEnableAd, HideBanner, HideAllBanner,
        ShowBanner, SetBannerPosition, ShowFullscreenAds, IsFullscreenReady, IsVideoReady, ShowVideoAd,
        ShowPangleBanner, HidePangleBanner, SetPangleBannerPosition, ShowPangleInterstitial, HidePangleInterstitial,
        SetHidePangleInterstitialSuccessRate, IsPangleInterstitialReady, onVideoCompleted, onFullscreenAdsCompleted)

IAdsCommon& qv::ad() { return ModuleEntry::GetModule<IAdsCommon>(); }

// Lets go of the callbacks and of whatever they captured.
void AdsCommon::Shutdown() {
    _onVideoAdCallBack = nullptr;
    _onVideoAdFailCallBack = nullptr;
    _onFullscreenAdsCallBack = nullptr;
}

// Ads count as enabled until a choice has been stored.
bool AdsCommon::IsEnableAd() { return qv::localStorage().GetObjectOr(kSwitchKey, true); }

void AdsCommon::SetEnableAd(bool bEnable) {
    qv::log().Dev(TString::format("-----SetEnableAd-----{0}", bEnable));
    // Stored before the event, so that listeners asking `IsEnableAd` get the new value.
    qv::localStorage().SetObject(kSwitchKey, bEnable);
    qv::message().Event(MessageEventType::CloseAd_Status_Change);
}

void AdsCommon::ShowBanner(int iIndex) {
    std::string& record = SDKConfig::instance().sShowBanner;
    // A banner shown twice is recorded once, but the request is posted each time.
    if (FindEntry(record, EntryOf(iIndex)) == std::string::npos) {
        record += EntryOf(iIndex);
    }
    SimulatedBanner().ShowBanner();
    Post("ShowBanner", {iIndex});
}

void AdsCommon::HideBanner(int iIndex) {
    std::string& record = SDKConfig::instance().sShowBanner;
    const std::string entry = EntryOf(iIndex);
    // The comma that `FindEntry` puts in front cancels out the one it searches for, so the place
    // fits the record itself. In "11,3," the entry "3," is found at 3, and erasing two characters
    // leaves "11,".
    if (const std::size_t place = FindEntry(record, entry); place != std::string::npos) {
        record.erase(place, entry.size());
    }
    SimulatedBanner().HideBanner();
    Post("HideBanner", {iIndex});
}

void AdsCommon::HideAllBanner() {
    SDKConfig::instance().sShowBanner.clear();
    SimulatedBanner().HideBanner();
    Post("HideAllBanner");
}

void AdsCommon::SetBannerPosition(int type, int iIndex) {
    // `Banner_Top` is a text, hence the conversion; any other type counts as not top.
    const bool isTop = std::to_string(type) == EnumAdsType::Banner_Top;
    SDKConfig::instance().bBannerLeftTop = isTop;
    SimulatedBanner().SetBannerPosition(isTop);
    // The package gets the index first and the type second, the reverse of the parameters here.
    Post("SetBannerPosition", {iIndex, type});
}

// A simulated ad is ready even with ads switched off. Otherwise the switch is tested first, and
// the package is not asked while it is off.
bool AdsCommon::IsReady(std::string_view query) {
    return EngineAPI::isSimulating() || (IsEnableAd() && qv::package().Post<bool>(kHelper, query));
}

bool AdsCommon::IsVideoReady() { return IsReady("IsVideoReady"); }

bool AdsCommon::IsFullscreenReady() { return IsReady("IsFullscreenReady"); }

// Needs a success callback: without one it logs and returns, and `fFailAction` is not called
// either. The callbacks replace those of an earlier request.
void AdsCommon::ShowVideoAd(Action fSuccessAction, Action fFailAction) {
    if (!fSuccessAction) {
        qv::log().Error("qv.ad.ShowVideoAd param fVideoCallback null ");
        return;
    }
    // Stored before the branches, because the last one completes the request within this very
    // call.
    _onVideoAdCallBack = std::move(fSuccessAction);
    _onVideoAdFailCallBack = std::move(fFailAction);
    BlockInputBriefly();
    if (EngineAPI::isSimulating()) {
        Simulation().SimulateVideoAds({this, [this] {
                                           qv::log().Dev("模拟调试提示：模拟播放了一个激励广告");
                                           onVideoCompleted(true);
                                       }});
    } else if (IsVideoReady()) {
        Post("ShowVideoAd");
    } else {
        qv::log().Warning("激励广告未加载完成");
        qv::window().ShowWindow("QVTip", "VideoNotReady");
        // The failure callback thus runs before `ShowVideoAd` returns.
        onVideoCompleted(false);
    }
}

// A simulated success goes through `SimulationBackBall` before its callback runs, whereas a
// failure is reported directly.
void AdsCommon::onVideoCompleted(bool bSuccess) {
    if (!bSuccess) {
        onVideoAdFailCallBack()();
    } else if (EngineAPI::isSimulating()) {
        Simulation().SimulationBackBall({this, [this] {
                                             qv::log().Info("AdsCommon.ShowVideoAd 模拟激励视频成功");
                                             onVideoAdCallBack()();
                                         }});
    } else {
        onVideoAdCallBack()();
    }
}

// The one callback is told the result: false when ads are switched off or not loaded, true after a
// simulated ad. A missing callback is noticed only on completion.
void AdsCommon::ShowFullscreenAds(Delegate<void(bool)> callBack) {
    BlockInputBriefly();
    _onFullscreenAdsCallBack = std::move(callBack);
    if (EngineAPI::isSimulating()) {
        Simulation().SimulateFullscreenAds({this, [this] { onFullscreenAdsCompleted(true); }});
    } else if (IsFullscreenReady()) {
        Post("ShowFullscreenAds");
    } else {
        qv::log().Warning("插屏广告未加载完成");
        onFullscreenAdsCompleted(false);
    }
}

void AdsCommon::onFullscreenAdsCompleted(bool bSuccess) {
    // Unlike for videos, a failure takes the way through `SimulationBackBall` too.
    if (EngineAPI::isSimulating()) {
        Simulation().SimulationBackBall({this, [this, bSuccess] { onFullscreenAdsCallBack()(bSuccess); }});
    } else {
        onFullscreenAdsCallBack()(bSuccess);
    }
}

// Returns a copy, so a callback that asks for the next ad can replace the member while it is
// itself still running. The member is not cleared after use and stays until the next request or
// `Shutdown`.
Action AdsCommon::onVideoAdCallBack() const {
    if (!_onVideoAdCallBack) {
        qv::log().Warning("_onVideoAdCallBack == null");
    }
    return _onVideoAdCallBack;
}

Action AdsCommon::onVideoAdFailCallBack() const {
    if (!_onVideoAdFailCallBack) {
        qv::log().Warning("_onVideoAdFailCallBack == null");
    }
    return _onVideoAdFailCallBack;
}

Delegate<void(bool)> AdsCommon::onFullscreenAdsCallBack() const {
    if (!_onFullscreenAdsCallBack) {
        qv::log().Dev("_onFullscreenAdsCallBack == null");
    }
    return _onFullscreenAdsCallBack;
}

void AdsCommon::ShowMediationDebugger() { Post("ShowMediationDebugger"); }

// This call and the similar ones below go to the package even when simulating, and leave the
// banner record alone.
void AdsCommon::ShowPangleBanner() { Post("ShowPangleBanner"); }

void AdsCommon::HidePangleBanner() { Post("HidePangleBanner"); }

void AdsCommon::SetPangleBannerPosition(int iOffset, int type) { Post("SetPangleBannerPosition", {iOffset, type}); }

void AdsCommon::ShowPangleInterstitial() { Post("ShowPangleInterstitial"); }

void AdsCommon::HidePangleInterstitial() { Post("HidePangleInterstitial"); }

void AdsCommon::SetHidePangleInterstitialSuccessRate(float value) {
    Post("SetHidePangleInterstitialSuccessRate", {value});
}

bool AdsCommon::IsPangleInterstitialReady() {
    // Does not look at the `IsEnableAd` switch, unlike `IsReady`.
    return EngineAPI::isSimulating() || qv::package().Post<bool>(kHelper, "IsPangleInterstitialReady");
}

} // namespace QV
