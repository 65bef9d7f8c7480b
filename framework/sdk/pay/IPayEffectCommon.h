#pragma once

#include <string>

namespace QV {

/// The settings of the count-up that every gain of money goes through.
class IPayEffectCommon {
public:
    virtual ~IPayEffectCommon() = default;

    virtual const std::string& CoinAnimPrefabPath() const = 0;
    virtual void CoinAnimPrefabPath(std::string value) = 0;
    virtual const std::string& DiamondAnimPrefabPath() const = 0;
    virtual void DiamondAnimPrefabPath(std::string value) = 0;

    /// The real seconds between a gain and its credit.
    virtual float MoneyTweenTime() const = 0;
    virtual void MoneyTweenTime(float value) = 0;
};

} // namespace QV
