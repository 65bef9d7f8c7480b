#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace cfg {
class PaymentTable;
}

namespace QV {

/// The wallet of gold and diamonds, and purchases in the platform's store. Amounts are rounded to whole units.
class IPayCommon {
public:
    using ShopList = std::vector<std::shared_ptr<cfg::PaymentTable>>;
    using PayCallback = Delegate<void(const std::string&)>;

    virtual ~IPayCommon() = default;

    /// The payment table's rows that the store sells, with its prices; null until the store has named any.
    virtual const ShopList* GetGoogleShopList() = 0;
    /// `fSuccess` hears the ids of the bought products, `fFail` the store's response code.
    virtual void GooglePay(const std::string& sProductId, PayCallback fSuccess, PayCallback fFail) = 0;

    virtual double GetGold() = 0;
    virtual double GetDiamond() = 0;

    /// A gain is credited when its count-up ends; `funAnimEndCall` runs after that.
    virtual void AddGold(double iCount, Action funAnimEndCall = nullptr, bool bNoClick = true) = 0;
    virtual void AddDiamond(double iCount, Action funAnimEndCall = nullptr, bool bNoClick = true) = 0;

    /// Spends at once; false, and nothing changes, when the balance is short.
    virtual bool ReduceGold(double iCount, const std::string& sOperType = {}) = 0;
    /// False for a negative amount.
    virtual bool SetGold(double iCount) = 0;
    virtual bool ReduceDiamond(double iCount, const std::string& sOperType = {}) = 0;
};

} // namespace QV
