#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/analytics/EnumMobClickType.h"

namespace QV {

/// Analytics events, each an id and a label. An empty label counts as "-".
/// `bDebug` lets an id and label through only once for the installation. The id gets the app's name in front unless
/// `bPrefix` says that it is complete.
class IMobClickCpp {
public:
    using LabelCounts = OrderedMap<std::string, int>;
    using SimulationMap = OrderedMap<std::string, LabelCounts>;

    virtual ~IMobClickCpp() = default;

    virtual const Events::EnumMobClickType& EventType() const = 0;

    /// How often each id was sent with each label in simulation mode. Valid until `ResetSimulation`.
    virtual const SimulationMap& GetSimulationMap() = 0;

    virtual void Event(const std::string& sEventID, const std::string& sLabel = {}, bool bDebug = false,
                       bool bPrefix = false) = 0;
    void Event(const std::string& sEventID, int iLabel, bool bDebug = false, bool bPrefix = false) {
        Event(sEventID, std::to_string(iLabel), bDebug, bPrefix);
    }

    /// Sends `iValue` rounded down to a multiple of `iStep`, and `iMax` at most, as the label.
    virtual void EventGroup(const std::string& sEventID, int iValue, int iStep, int iMax,
                            const std::string& sValuePrefix = {}) = 0;
    virtual void OnVideoAD(const std::string& sValue) = 0;

    /// Forgets the counts, and which once-only events have passed.
    virtual void ResetSimulation() = 0;

    virtual void TenjinEvent(const std::string& eventName, const std::string& eventValue = {}, bool bDebug = false,
                             bool bPrefix = false) = 0;
    void TenjinEvent(const std::string& eventName, int eventValue, bool bDebug = false, bool bPrefix = false) {
        TenjinEvent(eventName, std::to_string(eventValue), bDebug, bPrefix);
    }

    virtual void FirebaseEvent(const std::string& eventName, const std::string& eventValue = {}, bool bDebug = false,
                               bool bPrefix = false) = 0;
    void FirebaseEvent(const std::string& eventName, int eventValue, bool bDebug = false, bool bPrefix = false) {
        FirebaseEvent(eventName, std::to_string(eventValue), bDebug, bPrefix);
    }
};

} // namespace QV
