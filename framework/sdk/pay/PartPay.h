#pragma once

#include "engine/core/Delegate.h"
#include "framework/kernel/Prelude.h"

#include <optional>
#include <string>

namespace QV {

class PayEffectCommon;

/// One balance of the wallet: read from storage once, and stored in whole units at every change.
class PartPay : public Object {
public:
    /// Credits the rounded amount when its count-up ends, then runs `onCredited`.
    void Add(double count, Action onCredited);
    /// False, and nothing changes, when the balance is short of the rounded amount.
    bool Reduce(double count);
    /// False for a negative amount.
    bool Set(double count);

protected:
    explicit PartPay(const char* storageKey);

    double balance();
    void balance(double value);

    PayEffectCommon& effects() const;

private:
    virtual double startingBalance() const = 0;
    virtual void CountUp(double amount, Action credit) = 0;
    virtual void AnnounceChange(double amount) = 0;

    /// The stored balance, or the starting one when there is none that can be read.
    double ReadStored() const;

    const char* _storageKey;
    std::optional<double> _balance;
    Ref<PayEffectCommon> _payEffectCommon;
};

class PartPayGold final : public PartPay {
public:
    PartPayGold() : PartPay("Pay_Gold") {}

    double iCustomGold() { return balance(); }
    void iCustomGold(double value) { balance(value); }
    double GetGold() { return balance(); }

    /// These change the balance without rounding, count-up or event.
    void AddTrueGold(double iCount, const std::string& /*sOperType*/) { balance(balance() + iCount); }
    bool ReduceTrueGold(double iCount, const std::string& sOperType);

private:
    double startingBalance() const override;
    void CountUp(double amount, Action credit) override;
    void AnnounceChange(double amount) override;
};

class PartPayDiamond final : public PartPay {
public:
    PartPayDiamond() : PartPay("Pay_Diamond") {}

    double iCustomDiamond() { return balance(); }
    void iCustomDiamond(double value) { balance(value); }
    double GetDiamond() { return balance(); }

    /// These change the balance without rounding, count-up or event.
    void AddTrueDiamond(double iCount, const std::string& /*sOperType*/) { balance(balance() + iCount); }
    bool ReduceTrueDiamond(double iCount, const std::string& sOperType);

private:
    double startingBalance() const override { return 0; }
    void CountUp(double amount, Action credit) override;
    void AnnounceChange(double amount) override;
};

} // namespace QV
