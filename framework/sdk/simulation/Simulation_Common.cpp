/*
 * Answers in the native side's place by running callbacks from routines that wait in real seconds.
 * Deliver only waits and calls back, while CountDownMask also covers the screen with a text for as
 * long as the pretended ad or payment lasts. With overlays off, these waits are skipped and the
 * callback runs inside the call itself.
 */
#include "framework/sdk/simulation/Simulation_Common.h"

#include "engine/platform/Clock.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/uikit/TClickMask.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/simulation/Simulation_Tool.h"

namespace QV {

namespace {

constexpr Color kMaskColor = kWhite.WithAlpha(0.7f);
constexpr int kMaskOrder = 1;

// Parameters are taken by value because the routine outlives the call that starts it.
Routine Deliver(float delay, Action action, std::string line) {
    co_await RealSeconds{delay};
    // Checked after the wait, since the app can shut down while it lasts.
    if (!qv::instance()->bInitialized) {
        co_return;
    }
    if (!line.empty()) {
        qv::log().Dev(line);
    }
    action();
}

Routine CountDownMask(float delay, float duration, std::string text, Action onOver) {
    co_await RealSeconds{delay};
    qv::ui::TClickMask::Instance().DisableGlobalClick(duration, kMaskColor, text, kMaskOrder);
    co_await RealSeconds{duration};
    onOver();
}

} // namespace

REFLECT(Simulation_Common, ModuleAbstract, SimulationBackBall, SimulateVideoAds, SimulateFullscreenAds, SimulatePaying)

Simulation_Common::Simulation_Common() : random(std::uint64_t(Clock::Get().UnixMilliseconds())) { bInitEnd = true; }

void Simulation_Common::SimulationBackBall(Action action, std::string sLog) {
    if (Simulation_Tool::IsShowSimulation()) {
        qv::instance()->StartRoutine(Deliver(RandomDelay(150), std::move(action), std::move(sLog)));
    } else {
        action();
    }
}

void Simulation_Common::SimulateVideoAds(Action onAdOver) {
    PlayAfterLoading(0.7f, "模拟激励广告", std::move(onAdOver));
}

void Simulation_Common::SimulatePaying(Action onAdOver) { PlayAfterLoading(0.8f, "模拟支付中", std::move(onAdOver)); }

void Simulation_Common::SimulateFullscreenAds(Action onAdOver) {
    if (!Simulation_Tool::IsShowSimulation(false)) {
        onAdOver();
    } else if (!qv::ad().IsEnableAd()) {
        qv::log().Debug("模拟调试提示：\n已去广告，插屏广告自动失效");
    } else {
        qv::log().Info("模拟调试提示：\n模拟播放了一个插屏广告");
        // Starts without a loading delay, unlike videos and payments.
        qv::instance()->StartRoutine(CountDownMask(0, 0.8f, "模拟播放插屏广告", std::move(onAdOver)));
    }
}

// Hands the routine to the caller and does not start it on qv::instance(). The duration of 0 sets
// no time limit, so a tap ends the overlay.
Routine Simulation_Common::SimulateClickHide(float delayed, std::string sHint, Action onClickCallBack) {
    co_await RealSeconds{delayed};
    auto& masks = qv::ui::TClickMask::Instance();
    masks.AddClickHide(masks.DisableGlobalClick(0, kMaskColor, sHint), onClickCallBack);
}

// A random loading time of up to half a second comes first, so a video of 0.7 seconds ends about
// 0.7 to 1.2 seconds after the call.
void Simulation_Common::PlayAfterLoading(float duration, std::string text, Action onOver) {
    if (Simulation_Tool::IsShowSimulation(false)) {
        qv::instance()->StartRoutine(CountDownMask(RandomDelay(500), duration, std::move(text), std::move(onOver)));
    } else {
        onOver();
    }
}

// A draw of 120 gives 0.12 seconds; the cast comes before the division, which would otherwise
// yield 0.
float Simulation_Common::RandomDelay(int millisecondsBelow) { return float(random.Range(0, millisecondsBelow)) / 1000; }

} // namespace QV
