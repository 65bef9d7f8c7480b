#include "framework/sdk/pay/PartPay.h"

#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/sdk/pay/PayEffectCommon.h"

#include <fmt/format.h>

#include <cmath>

namespace QV {

namespace {

/// Halves go away from zero. Adding 0 turns a negative zero into a plain one.
double Whole(double amount) { return std::round(amount) + 0.0; }

} // namespace

PartPay::PartPay(const char* storageKey)
    : _storageKey(storageKey), _payEffectCommon(ModuleEntry::GetModuleInternal<PayEffectCommon>()) {}

void PartPay::Add(double count, Action onCredited) {
    const double amount = Whole(count);
    if (amount == 0) {
        onCredited();
        return;
    }
    CountUp(amount, {this, [this, amount, onCredited = std::move(onCredited)] {
                         balance(balance() + amount);
                         onCredited();
                     }});
}

bool PartPay::Reduce(double count) {
    const double amount = Whole(count);
    if (amount == 0) {
        return true;
    }
    if (balance() < amount) {
        return false;
    }
    balance(balance() - amount);
    AnnounceChange(amount);
    return true;
}

bool PartPay::Set(double count) {
    if (count < 0) {
        return false;
    }
    balance(count);
    AnnounceChange(count);
    return true;
}

double PartPay::balance() {
    if (!_balance) {
        _balance = ReadStored();
    }
    return *_balance;
}

void PartPay::balance(double value) {
    _balance = value;
    qv::localStorage().SetObject(_storageKey, fmt::format("{:.0f}", Whole(value)));
}

PayEffectCommon& PartPay::effects() const { return *_payEffectCommon; }

/// Whatever the wallet has written reads back as it was, a balance below nothing too. Diamonds are read as gold is,
/// not as a 32-bit number, since the wallet can write a diamond balance beyond one.
double PartPay::ReadStored() const {
    return qv::localStorage().GetObjectOr<double>(_storageKey, startingBalance(),
                                                  [](double stored) { return std::isfinite(stored); });
}

bool PartPayGold::ReduceTrueGold(double iCount, const std::string& sOperType) {
    AddTrueGold(-iCount, sOperType);
    return true;
}

double PartPayGold::startingBalance() const { return SDKConfig::instance().iGoldCount; }

void PartPayGold::CountUp(double amount, Action credit) { effects().AddGold(amount, std::move(credit), false, false); }

void PartPayGold::AnnounceChange(double amount) { effects().ReduceGold(amount); }

bool PartPayDiamond::ReduceTrueDiamond(double iCount, const std::string& sOperType) {
    AddTrueDiamond(-iCount, sOperType);
    return true;
}

void PartPayDiamond::CountUp(double amount, Action credit) {
    effects().AddDiamond(amount, std::move(credit), false, false);
}

void PartPayDiamond::AnnounceChange(double amount) { effects().ReduceDiamond(amount); }

} // namespace QV
