/*
 * Declares the analytics module, whose public methods narrow down to one private `Send`. The two
 * maps stay empty optionals until they are needed, so code should reach them through the loading
 * helpers and not directly. Events go out under the app's name, which the constructor fetches and
 * `Shutdown` clears.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/analytics/IMobClickCpp.h"

#include <optional>

namespace QV {

class MobClickCpp final : public ModuleAbstract, public IMobClickCpp {
public:
    MobClickCpp();

    void Shutdown() override;

    using IMobClickCpp::Event;
    using IMobClickCpp::FirebaseEvent;
    using IMobClickCpp::TenjinEvent;

    const Events::EnumMobClickType& EventType() const override { return _eventType; }
    // Not a plain getter: the first call loads the counts from storage.
    const SimulationMap& GetSimulationMap() override { return simulationMap(); }
    // This override would hide the interface's overload for `int` labels without the `using`
    // declarations above.
    void Event(const std::string& sEventID, const std::string& sLabel = {}, bool bDebug = false,
               bool bPrefix = false) override;
    void EventGroup(const std::string& sEventID, int iValue, int iStep, int iMax,
                    const std::string& sValuePrefix = {}) override;
    void OnVideoAD(const std::string& sValue) override;
    void ResetSimulation() override;
    void TenjinEvent(const std::string& eventName, const std::string& eventValue = {}, bool bDebug = false,
                     bool bPrefix = false) override;
    void FirebaseEvent(const std::string& eventName, const std::string& eventValue = {}, bool bDebug = false,
                       bool bPrefix = false) override;

private:
    struct Service;
    // The final form of an event: the prefix rule has been applied to the id, and the label is
    // never empty.
    struct Sent {
        std::string id;
        std::string label;
    };

    /// The event as it went out; none when the once-only rule dropped it.
    std::optional<Sent> Send(const Service& service, const std::string& id, const std::string& label, bool onlyOnce,
                             bool isComplete);
    std::string Prefixed(const std::string& id) const;
    // Asking also records: a second call with the same service and event gives false.
    bool PassesFirstTime(const Service& service, const Sent& event);
    SimulationMap& simulationMap();

    // Both are read from storage on first use.
    std::optional<SimulationMap> dSimulationMap;
    // Keyed by id, label and the suffix of the service; true means that the event has passed.
    std::optional<OrderedMap<std::string, bool>> dDebugMap;
    std::string sPluginName;
    Events::EnumMobClickType _eventType;

    REFLECTED
};

} // namespace QV
