#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/pay/IPayEffectCommon.h"
#include "framework/sdk/pay/MoneyCountUp.h"

namespace QV {

class LayoutCoinAndDiamond;
class TEventArgs;
class WindowCommon;

/// Counts every gain of money up on the labels before the wallet is credited. What still counts when the app exits is
/// credited then.
class PayEffectCommon final : public ModuleAbstract, public IPayEffectCommon {
public:
    PayEffectCommon();

    const std::string& CoinAnimPrefabPath() const override { return _sCoinAnimPrefabPath; }
    void CoinAnimPrefabPath(std::string value) override { _sCoinAnimPrefabPath = std::move(value); }
    const std::string& DiamondAnimPrefabPath() const override { return _sDiamondAnimPrefabPath; }
    void DiamondAnimPrefabPath(std::string value) override { _sDiamondAnimPrefabPath = std::move(value); }
    float MoneyTweenTime() const override { return _fMoneyTweenTime; }
    void MoneyTweenTime(float value) override { _fMoneyTweenTime = value; }

    /// `animEndCallback` credits the gain; `bAct` blocks input until then.
    void AddGold(double count, Action animEndCallback, bool bNoClick, bool bAct);
    void AddDiamond(double count, Action animEndCallback, bool bNoClick, bool bAct);

    /// The balance has changed without a count-up.
    void ReduceGold(double /*count*/) { _gold.AnnounceEnd(); }
    void ReduceDiamond(double /*count*/) { _diamond.AnnounceEnd(); }

    /// The active money labels of the topmost window that has any, or else the last in the scenes.
    Ref<LayoutCoinAndDiamond> getLayoutCoinAndDiamond();

private:
    void onGameExit(TEventArgs& e);

    std::string _sCoinAnimPrefabPath = "QVEffectFlyGold";
    std::string _sDiamondAnimPrefabPath = "QVEffectFlyDiamond";
    float _fMoneyTweenTime = 0.3f;
    Ref<WindowCommon> _windowCommon;
    MoneyCountUp _gold;
    MoneyCountUp _diamond;

    REFLECTED
};

} // namespace QV
