/*
 * Joins the wallet's two balances to the store. The payment table's product ids go to the native
 * side at construction; the store's list comes back on request or with the Google_List_Change
 * message, and both ways end in _updateGoogleList. GooglePay keeps the two callbacks of a
 * purchase, and onPayCompleted later picks one by the response code. While simulating, the payment
 * table serves as the shop list and a purchase succeeds at once.
 */
#include "framework/sdk/pay/PayCommon.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/events/TEventArgs.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TString.h"
#include "framework/presentation/message/MessageCommon.h"
#include "framework/sdk/bridge/EngineAPI.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/simulation/Simulation_Common.h"
#include "framework/tables/Tables.h"

namespace QV {

namespace {

constexpr std::string_view kHelper = "PayCommon";

// Throws when the table is absent, so callers use the result without a check.
const cfg::TbPayment& Payments() {
    const auto* table = qv::config().GetTable<cfg::TbPayment>("payment");
    return table ? *table : throw Error("The wallet needs the payment table.");
}

void RunSlot(const IPayCommon::PayCallback& slot, const std::string& slotName, const std::string& result) {
    if (!slot) {
        qv::log().Warning(slotName + " == null");
    }
    slot(result);
}

} // namespace

REFLECT(PayCommon, ModuleAbstract, GetGoogleShopList, GooglePay, GetGold, GetDiamond, AddGold, AddDiamond, ReduceGold,
        SetGold, ReduceDiamond, InitShopInfo, GetCloseAdTable, onPayCompleted, queryPurchases)

IPayCommon& qv::pay() { return ModuleEntry::GetModule<IPayCommon>(); }

PayCommon::PayCommon() {
    std::vector<std::string> productIds;
    for (const auto& row : Payments().DataList()) {
        productIds.push_back(row->productId);
    }
    InitShopInfo(productIds);
    bInitEnd = true;
    qv::message().On(MessageEventType::Google_List_Change, {this, &PayCommon::onGoogleListChange});
}

// Releases the callbacks and what they captured. The balances need no saving here, since each
// change has already been written to storage.
void PayCommon::Shutdown() {
    _dataList.reset();
    _onPaySuccessCallBack = nullptr;
    _onPayFailCallBack = nullptr;
}

// A count of 0.4 rounds to 0 and runs the callback at once. A count of 2.6 becomes 3 and, unless
// the app is exiting, is credited when the count-up ends, so GetGold read straight after this call
// still gives the old balance.
void PayCommon::AddGold(double iCount, Action funAnimEndCall, bool /*bNoClick*/) {
    _partGold.Add(iCount, std::move(funAnimEndCall));
}

void PayCommon::AddDiamond(double iCount, Action funAnimEndCall, bool /*bNoClick*/) {
    _partDiamond.Add(iCount, std::move(funAnimEndCall));
}

bool PayCommon::ReduceGold(double iCount, const std::string& /*sOperType*/) { return _partGold.Reduce(iCount); }

bool PayCommon::ReduceDiamond(double iCount, const std::string& /*sOperType*/) { return _partDiamond.Reduce(iCount); }

void PayCommon::InitShopInfo(const std::vector<std::string>& productArray) {
    if (productArray.empty() || !SDKConfig::instance().bCanPay) {
        return;
    }
    // The native function may go by either spelling; the lower-case one is used when CheckPost
    // does not find the other.
    const char* function = qv::package().CheckPost(kHelper, "InitShopInfo") ? "InitShopInfo" : "initShopInfo";
    qv::package().Post(kHelper, function, {TString::ToJson(productArray)});
}

// Asks the native side again only while there is no list. The pointer leads into _dataList: a
// later list change replaces the rows behind it and Shutdown ends it, so use it at once and do not
// keep it.
const IPayCommon::ShopList* PayCommon::GetGoogleShopList() {
    if (!_dataList && EngineAPI::isSimulating()) {
        _dataList = Payments().DataList();
    } else if (!_dataList) {
        // A faulty list is logged and counts as none, so that it cannot break the window that asked.
        Guard([this] { _updateGoogleList(qv::package().Post<Json>(kHelper, "GetGoogleShopList")); });
    }
    return _dataList ? &*_dataList : nullptr;
}

std::shared_ptr<cfg::PaymentTable> PayCommon::GetCloseAdTable(const std::string& sCloseAdProductId) {
    const ShopList* rows = GetGoogleShopList();
    if (!rows) {
        return nullptr;
    }
    const auto found = std::ranges::find(*rows, sCloseAdProductId, &cfg::PaymentTable::productId);
    return found == rows->end() ? nullptr : *found;
}

void PayCommon::GooglePay(const std::string& sProductId, PayCallback fSuccess, PayCallback fFail) {
    // One pair of callbacks is held, so a new purchase takes the place of one still waiting.
    _onPaySuccessCallBack = std::move(fSuccess);
    _onPayFailCallBack = std::move(fFail);
    if (EngineAPI::isSimulating()) {
        qv::log().Dev("qv.GooglePay 模拟购买成功");
        _onPaySuccessCallBack(sProductId);
    } else {
        qv::package().Post(kHelper, "GooglePay", {sProductId});
    }
}

void PayCommon::onPayCompleted(const std::string& sResponseCode, const std::string& sProductIds) {
    // The ids are captured by value because the simulated branch may run this after a delay, when
    // the caller's string can be gone.
    const auto succeed = [this, sProductIds](const char* line) {
        qv::log().Info(line);
        RunSlot(_onPaySuccessCallBack, "_onPaySuccessCallBack", sProductIds);
    };
    if (sResponseCode != EnumPayType::Google_OK) {
        RunSlot(_onPayFailCallBack, "_onPayFailCallBack", sResponseCode);
    } else if (EngineAPI::isSimulating()) {
        ModuleEntry::GetModuleInternal<Simulation_Common>().SimulationBackBall(
            {this, [succeed] { succeed("PayCommon.onPayCompleted 模拟购买成功"); }});
    } else {
        succeed("PayCommon.onPayCompleted 购买成功");
    }
}

void PayCommon::onGoogleListChange(TEventArgs& e) { _updateGoogleList(e.OneData<Json>()); }

void PayCommon::_updateGoogleList(const Json& products) {
    // An empty answer keeps the earlier list and does not clear it.
    if (products.isNull() || products.items().empty()) {
        return;
    }
    // Rows gather in a local list first, so a failure midway leaves _dataList with its former
    // rows, though prices already written stay.
    ShopList rows;
    for (const Json& product : products.items()) {
        const std::string productId = TString::TextOf(product.At("productId"));
        Log::Info("GetGoogleShopList::" + productId);
        // Products without a row in the payment table are left out. The price goes into the
        // table's own row, which the shop list shares.
        if (const auto* row = Payments().DataMap().Find(productId)) {
            (*row)->prize = TString::TextOf(product.At("prize"));
            rows.push_back(*row);
        }
    }
    _dataList = std::move(rows);
}

} // namespace QV
