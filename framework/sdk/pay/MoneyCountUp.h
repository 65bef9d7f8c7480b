#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// The kinds of money, as the events name them.
namespace MoneyKind {
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kDiamond = "diamond";
} // namespace MoneyKind

/// Paces the gains of one kind of money: each is announced at once and credited when its count-up ends.
class MoneyCountUp final : public Object {
public:
    MoneyCountUp(std::string_view kind, Delegate<double()> balance) : _kind(kind), _balance(std::move(balance)) {}

    /// Credits a gain that is still counting, then starts this one.
    void Begin(double amount, float seconds, Action credit, bool blocksClicks);

    /// Ends the count-up now, crediting its gain without an announcement.
    void Settle();

    /// Tells the money labels to show the balance.
    void AnnounceEnd() const;

private:
    void End();
    /// Back to idle; gives the credit that was pending.
    Action Interrupt();

    std::string_view _kind;
    Delegate<double()> _balance;
    Action _credit;
    RoutineHandle _routine;
    Ref<SceneObject> _mask;
};

} // namespace QV
