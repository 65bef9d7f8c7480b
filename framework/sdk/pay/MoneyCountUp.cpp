/*
 * Holds back the credit of a gain while its count-up runs. Each object keeps at most one pending
 * credit, routine and click mask. Begin settles the earlier gain before arming the next, and both
 * End and Settle empty that state through Interrupt.
 */
#include "framework/sdk/pay/MoneyCountUp.h"

#include "engine/core/Log.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/uikit/TClickMask.h"

namespace QV {

void MoneyCountUp::Begin(double amount, float seconds, Action credit, bool blocksClicks) {
    Settle();
    if (qv::bExiting()) {
        credit(); // No count-up would end any more.
        return;
    }
    _credit = std::move(credit);
    if (blocksClicks) {
        _mask = qv::ui::TClickMask::Instance().DisableGlobalClick(0, kClear);
    }
    // The credit has not run yet, so the target is worked out here: a balance of 100 and a gain of
    // 20 announce 120.
    qv::events().Event(EnumEventType::Money_AddAnimStart, _kind, _balance() + amount, seconds, amount);
    _routine = qv::loom().DelayTimeBackCall({this, &MoneyCountUp::End}, seconds);
}

void MoneyCountUp::Settle() {
    // A credit runs its caller's callback, which may fail or begin another gain.
    while (const Action credit = Interrupt()) {
        Guard(credit);
    }
}

void MoneyCountUp::AnnounceEnd() const { qv::events().Event(EnumEventType::Money_AddAnimEnd, _kind); }

void MoneyCountUp::End() {
    Guard(Interrupt());
    AnnounceEnd();
}

// State is cleared before the credit is handed out, so a credit that calls Begin finds the object
// idle and cannot run twice.
Action MoneyCountUp::Interrupt() {
    std::exchange(_routine, nullptr).Stop();
    if (const Ref<SceneObject> mask = std::exchange(_mask, nullptr)) {
        qv::ui::TClickMask::Instance().EnableGlobalClick(mask);
    }
    return std::exchange(_credit, nullptr);
}

} // namespace QV
