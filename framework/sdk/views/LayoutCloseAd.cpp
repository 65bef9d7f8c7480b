/*
 * Shows or hides the button that sells ad removal, and starts the purchase on a tap. Waking
 * fetches the pay module, subscribes to the store list and ad status messages, and sets the first
 * state; each later message runs the same check again. A tap opens the purchase window if one is
 * configured, and otherwise pays directly.
 */
#include "framework/sdk/views/LayoutCloseAd.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/EngineExtension.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/presentation/uikit/TButton.h"
#include "framework/presentation/window/WindowCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "framework/tables/Tables.h"

namespace QV {

namespace {

constexpr const char* kPurchaseWindow = "NotifyBuyCloseAd";
constexpr std::array kStatusMessages{MessageEventType::Google_List_Change, MessageEventType::CloseAd_Status_Change};

/// The result is the player's whether or not the button is still there to see it.
void Buy(const std::string& productId) {
    // Captures a copy of the id and nothing of the view, so it does not depend on the view's
    // lifetime. If the ids it receives do not contain this product, ads stay on and only a warning
    // is logged.
    const auto onBought = [productId](const std::string& boughtIds) {
        if (boughtIds.find(productId) != std::string::npos) {
            qv::ad().SetEnableAd(false);
        } else {
            qv::log().Warning("购买去广告失败 回调的ids:" + boughtIds);
        }
    };
    qv::pay().GooglePay(productId, onBought,
                        [](const std::string& code) { qv::log().Warning("购买去广告失败 code:" + code); });
}

} // namespace

REFLECT(LayoutCloseAd, BaseNode, sCloseAdProductId, initAdBtnState, ClickCloseAd)

void LayoutCloseAd::qv_Awake() {
    BaseNode::qv_Awake();
    // The pay module must exist first, so that it has taken a new store list by the time this view hears of it.
    _payCommon = ModuleEntry::GetModuleInternal<PayCommon>();
    for (const auto& message : kStatusMessages) {
        qv::message().On(message, {this, &LayoutCloseAd::onChangeCloseAdStatus});
    }
    // The messages report changes only, so the first state is worked out here, once _payCommon is
    // set.
    initAdBtnState();
}

void LayoutCloseAd::qv_Start() {
    _button = EngineExtension::GetOrAddComponent<Button>(sceneObject());
    _button->onClick.Add({this, [this] {
                              ClickCloseAd();
                              qv::ui::button().onAudioAndMobClick(transform(), true);
                          }});
}

void LayoutCloseAd::qv_OnDestroy() {
    BaseNode::qv_OnDestroy();
    // The button is set in qv_Start, so it is still null if the view is destroyed before starting.
    if (_button) {
        _button->onClick.Clear();
    }
    for (const auto& message : kStatusMessages) {
        qv::message().Off(message, {this, &LayoutCloseAd::onChangeCloseAdStatus});
    }
}

void LayoutCloseAd::onChangeCloseAdStatus(TEventArgs& /*e*/) { initAdBtnState(); }

void LayoutCloseAd::initAdBtnState() {
    const bool isOnSale = _payCommon->GetCloseAdTable() != nullptr;
    const bool isShown = isOnSale && qv::ad().IsEnableAd();
    if (isOnSale) {
        qv::log().Dev(isShown ? "未去广告，显示" : "已去广告，不显示");
    } else {
        qv::log().Dev("没有去广告商品，不显示");
    }
    // This may deactivate the view's own object. The subscriptions last from qv_Awake to
    // qv_OnDestroy, not from enabling to disabling, so a later message can show the button again.
    sceneObject().SetActive(isShown);
}

void LayoutCloseAd::ClickCloseAd() {
    qv::mobClick().Event("RemoveAD");
    const auto row = _payCommon->GetCloseAdTable(sCloseAdProductId);
    // The table check comes first, so the window's configuration is looked up only if there is a
    // window table. The window opens even without a product row, with an empty Value; the direct
    // purchase needs the row.
    if (qv::config().IsExistTable("window") && qv::window().GetWindowConfig(kPurchaseWindow)) {
        qv::window().ShowWindow(kPurchaseWindow, row ? Value(row) : Value());
    } else if (row) {
        Buy(row->productId);
    }
}

} // namespace QV
