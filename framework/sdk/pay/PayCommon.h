/*
 * Declares the wallet module behind IPayCommon. Gold and diamonds live in two PartPay members that
 * do the rounding, storing and count-up, while the class itself keeps the shop list and the
 * callbacks of a purchase. The native side reports the outcome of that purchase through
 * onPayCompleted.
 */
#pragma once

#include "engine/core/Json.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/sdk/pay/PartPay.h"

namespace QV {

class TEventArgs;

struct EnumPayType {
    static constexpr const char* Google_OK = "0"; ///< The store's response code for success.
    static constexpr const char* GetWay_Node = "Node";
};

class PayCommon final : public ModuleAbstract, public IPayCommon {
public:
    static constexpr const char* kCloseAdProductId = "removead_int";

    PayCommon();

    void Shutdown() override;

    const EnumPayType& EventType() const { return _eventType; }

    const ShopList* GetGoogleShopList() override;
    void GooglePay(const std::string& sProductId, PayCallback fSuccess, PayCallback fFail) override;
    double GetGold() override { return _partGold.iCustomGold(); }
    double GetDiamond() override { return _partDiamond.iCustomDiamond(); }
    void AddGold(double iCount, Action funAnimEndCall = nullptr, bool bNoClick = true) override;
    void AddDiamond(double iCount, Action funAnimEndCall = nullptr, bool bNoClick = true) override;
    bool ReduceGold(double iCount, const std::string& sOperType = {}) override;
    // Takes effect at once, with no count-up, and announces the new balance to the labels.
    bool SetGold(double iCount) override { return _partGold.Set(iCount); }
    bool ReduceDiamond(double iCount, const std::string& sOperType = {}) override;

    /// Tells the native side which products to look up in the store.
    void InitShopInfo(const std::vector<std::string>& productArray);

    /// The shop list's row of that product, or null.
    std::shared_ptr<cfg::PaymentTable> GetCloseAdTable(const std::string& sCloseAdProductId = kCloseAdProductId);

    /// For the native side.
    void onPayCompleted(const std::string& sResponseCode, const std::string& sProductIds);
    void queryPurchases() {}

private:
    void onGoogleListChange(TEventArgs& e);
    void _updateGoogleList(const Json& products);

    // Unset until the store or the simulation has supplied rows; a new list replaces the old one
    // whole, and Shutdown clears it.
    std::optional<ShopList> _dataList;
    EnumPayType _eventType;
    PartPayDiamond _partDiamond;
    PartPayGold _partGold;
    // The callbacks of the latest GooglePay. They stay set after a result, until the next purchase
    // or Shutdown.
    PayCallback _onPaySuccessCallBack;
    PayCallback _onPayFailCallBack;

    REFLECTED
};

} // namespace QV
