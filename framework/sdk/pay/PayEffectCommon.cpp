/*
 * Sends gains of gold and diamonds through one counter each, and settles both counters when the
 * app exits. AddGold and AddDiamond only set the pace: the callback they are given does the
 * crediting, and the counter reads the wallet's balance to work out the total to announce. A
 * separate lookup finds the money labels in use, trying the windows first and the scenes after
 * them.
 */
#include "framework/sdk/pay/PayEffectCommon.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/window/WindowCommon.h"
#include "framework/presentation/window/WindowForm.h"
#include "framework/presentation/window/WindowLogic.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/sdk/views/LayoutCoinAndDiamond.h"

#include <fmt/format.h>

namespace QV {

REFLECT(PayEffectCommon, ModuleAbstract, CoinAnimPrefabPath, DiamondAnimPrefabPath, MoneyTweenTime, AddGold, AddDiamond,
        ReduceGold, ReduceDiamond, getLayoutCoinAndDiamond)

IPayEffectCommon& qv::payEffect() { return ModuleEntry::GetModule<IPayEffectCommon>(); }

// The balances are read through lambdas at each gain and not here, because the wallet's own parts
// ask for this module while the wallet is still being built.
PayEffectCommon::PayEffectCommon()
    : _windowCommon(ModuleEntry::GetModuleInternal<WindowCommon>()),
      _gold(MoneyKind::kGold, [] { return qv::pay().GetGold(); }),
      _diamond(MoneyKind::kDiamond, [] { return qv::pay().GetDiamond(); }) {
    qv::events().On(EnumEventType::Game_Exit, {this, &PayEffectCommon::onGameExit});
    bInitEnd = true;
}

void PayEffectCommon::AddGold(double count, Action animEndCallback, bool /*bNoClick*/, bool bAct) {
    _gold.Begin(count, _fMoneyTweenTime, std::move(animEndCallback), bAct);
}

void PayEffectCommon::AddDiamond(double count, Action animEndCallback, bool /*bNoClick*/, bool bAct) {
    _diamond.Begin(count, _fMoneyTweenTime, std::move(animEndCallback), bAct);
}

Ref<LayoutCoinAndDiamond> PayEffectCommon::getLayoutCoinAndDiamond() {
    for (const auto& form : _windowCommon->GetAllLoadedWindowForms(true)) {
        const auto view = form->Logic()->GetComponentInChildren<LayoutCoinAndDiamond>();
        // A loaded window may have its labels switched off, so labels inactive in the hierarchy
        // are passed over.
        if (view && view->sceneObject().activeInHierarchy()) {
            qv::log().Dev(fmt::format("getLayoutCoinAndDiamond window name:{},path:{},layoutCoinAndDiamond name {}",
                                      form->name(), form->Path(), view->name()));
            return view;
        }
    }
    const auto views = SceneManager::Get().FindComponents<LayoutCoinAndDiamond>();
    if (views.empty()) {
        return nullptr;
    }
    qv::log().Dev(fmt::format("getLayoutCoinAndDiamond object:{},layoutCoinAndDiamond {}",
                              views.back()->sceneObject().path(), views.back()->ToString()));
    return views.back();
}

// A gain still counting has not reached the balance, and would be lost without this. Begin credits
// later gains directly once the app is exiting.
void PayEffectCommon::onGameExit(TEventArgs& /*e*/) {
    _gold.Settle();
    _diamond.Settle();
}

} // namespace QV
