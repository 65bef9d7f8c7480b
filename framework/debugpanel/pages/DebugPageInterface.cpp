/*
 * Builds a debug sub-page whose controls call the event, ad and pay services directly. GetNode
 * puts its lines together from the small builders above it, and GetStyles has to name the same
 * root, SubPage_Pay. The switches take their state from the SDK config and the ad service while
 * the tree is built, and no method here updates them afterwards. OnDisable therefore ends by
 * clearing the children.
 */
#include "framework/debugpanel/pages/DebugPageInterface.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/pages/PageParts.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/pay/IPayCommon.h"

namespace QV::DebugPanel {

using namespace Parts;

REFLECT(DebugPageInterface, DebugSubPageBase)

namespace {

constexpr int kBanner = 1;
constexpr int kBannerBottom = 0;
constexpr int kBannerTop = 2;
// Both steps are positive; the choice of Add or Reduce in WalletButtons gives the direction.
constexpr double kGoldStep = 10'000;
constexpr double kDiamondStep = 1'000;

void AnnounceNewDay() {
    qv::events().Event(EnumEventType::Global_Event_NewDay);
    qv::ui::Tip("发送了新的一天事件");
}

void ShowVideo() {
    qv::ad().ShowVideoAd([] { qv::log().Info("ShowVideoAdIncludeTip_CallBack::"); }, nullptr);
}

EleNode ModuleSwitches() {
    // The last two switches get no callback, so they just report whether an ad was ready when the
    // line was built.
    return Line({
        Switch("内购已关", "内购已开", SDKConfig::instance().bCanPay,
               [](bool isOn) { SDKConfig::instance().bCanPay = isOn; }),
        Switch("广告已关", "广告已开", qv::ad().IsEnableAd(), [](bool isOn) { qv::ad().SetEnableAd(isOn); }),
        Switch("激励加载中", "激励加载完成", qv::ad().IsVideoReady()),
        Switch("插屏加载中", "插屏加载完成", qv::ad().IsFullscreenReady()),
    });
}

EleNode BannerSwitches() {
    const SDKConfig& config = SDKConfig::instance();
    // Switching on names one banner, kBanner, while switching off takes no banner id. The second
    // switch sends position 2 for on and 0 for off.
    return Line({
        Switch("横幅已关", "横幅已开", !config.sShowBanner.empty(),
               [](bool isOn) { isOn ? qv::ad().ShowBanner(kBanner) : qv::ad().HideAllBanner(); }),
        Switch("横幅在下", "横幅在上", config.bBannerLeftTop,
               [](bool isOn) { qv::ad().SetBannerPosition(isOn ? kBannerTop : kBannerBottom, kBanner); }),
    });
}

EleNode WalletButtons() {
    return Line({
        Push("加金币1万", [] { qv::pay().AddGold(kGoldStep); }),
        Push("减金币1万", [] { qv::pay().ReduceGold(kGoldStep); }),
        Push("加钻石1千", [] { qv::pay().AddDiamond(kDiamondStep); }),
        Push("减钻石1千", [] { qv::pay().ReduceDiamond(kDiamondStep); }),
    });
}

} // namespace

EleNode DebugPageInterface::GetNode() {
    return {"SubPage_Pay",
            {
                Line({Label("通用:")}),
                Line({Push("新的一天", &AnnounceNewDay)}),
                Line({Label("接口开关:")}),
                ModuleSwitches(),
                Line({Label("广告:")}),
                BannerSwitches(),
                Line({Push("一次插屏", [] { qv::ad().ShowFullscreenAds(); }), Push("一次激励", &ShowVideo)}),
                Line({Label("货币调控:")}),
                WalletButtons(),
            }};
}

Styles DebugPageInterface::GetStyles() { return LinesPage("SubPage_Pay"); }

void DebugPageInterface::OnDisable() {
    // The base class does its own disabling before the children go.
    DebugSubPageBase::OnDisable();
    onClearChild();
}

} // namespace QV::DebugPanel
