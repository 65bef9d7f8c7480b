/*
 * Keeps the gold and diamond labels in step with the balances of the pay module. An animation's
 * start event fades one label to its new number, and its end event writes the real balance over
 * it. Both handlers are attached only while the view is enabled.
 */
#include "framework/sdk/views/LayoutCoinAndDiamond.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/events/TEventArgs.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TMath.h"
#include "framework/presentation/uikit/UIExtension.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/sdk/pay/MoneyCountUp.h"

namespace QV {

REFLECT(LayoutCoinAndDiamond, BaseNode, ImgGold, LblGoldCount, ImgDiamond, LblDiamondCount, BtnGold, BtnDiamond,
        UpdateMoneyText)

void LayoutCoinAndDiamond::qv_OnEnable() {
    // Events that came while the view was disabled were missed, so both balances are read afresh.
    UpdateMoneyText();
    qv::events().On(EnumEventType::Money_AddAnimStart, {this, &LayoutCoinAndDiamond::onEvent_ItemAddAnimStart});
    qv::events().On(EnumEventType::Money_AddAnimEnd, {this, &LayoutCoinAndDiamond::onEvent_ItemAddAnimEnd});
}

void LayoutCoinAndDiamond::qv_OnDisable() {
    qv::events().Off(EnumEventType::Money_AddAnimStart, {this, &LayoutCoinAndDiamond::onEvent_ItemAddAnimStart});
    qv::events().Off(EnumEventType::Money_AddAnimEnd, {this, &LayoutCoinAndDiamond::onEvent_ItemAddAnimEnd});
}

void LayoutCoinAndDiamond::UpdateMoneyText(const std::string& sTypeString) {
    // Each label is skipped only for the other kind's name, so a text that names neither kind
    // updates both.
    if (LblGoldCount && sTypeString != MoneyKind::kDiamond) {
        LblGoldCount->text(TMath::FormatCurrency(qv::pay().GetGold()));
    }
    if (LblDiamondCount && sTypeString != MoneyKind::kGold) {
        LblDiamondCount->text(TMath::FormatCurrency(qv::pay().GetDiamond()));
    }
}

void LayoutCoinAndDiamond::onEvent_ItemAddAnimStart(TEventArgs& eventArgs) {
    // Stops the fades of both labels, so two routines never write to one label at once.
    StopAllRoutines();
    // Any kind but gold selects the diamond label.
    if (const Ref<Text> label = eventArgs.OneData<std::string>() == MoneyKind::kGold ? LblGoldCount : LblDiamondCount) {
        StartRoutine(UIExtension::FadeTextToValue(label, eventArgs.TwoData<double>(), eventArgs.ThreeData<float>(),
                                                  eventArgs.FourData<double>()));
    }
}

void LayoutCoinAndDiamond::onEvent_ItemAddAnimEnd(TEventArgs& eventArgs) {
    UpdateMoneyText(eventArgs.OneData<std::string>());
}

} // namespace QV
