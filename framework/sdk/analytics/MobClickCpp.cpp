/*
 * Sends analytics events to the native side and, in simulation mode, counts them. The three event
 * methods differ in the `Service` record that they hand to `Send`, which completes the id,
 * replaces an empty label, applies the once-only rule, logs and posts. Only `Event` feeds the
 * counts, so Tenjin and Firebase events do not appear in them. The counts and the once-only record
 * are loaded from local storage on first use and written back whole after a change.
 */
#include "framework/sdk/analytics/MobClickCpp.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/sdk/bridge/EngineAPI.h"
#include "framework/sdk/bridge/IPackageCommon.h"

#include <fmt/format.h>

namespace QV {

/// Where an event goes.
struct MobClickCpp::Service {
    // The name of the function that the native side is asked to run.
    std::string_view function;
    std::string_view logTitle;
    // Keeps the once-only records of the services apart, so the same id and label can pass once
    // for each service.
    std::string_view onceOnlySuffix;
};

namespace {

constexpr const char* kCountsKey = "simulationMap";
constexpr const char* kOnceOnlyKey = "debugMap";

/// No failure of analytics may reach the sender of an event, so a damaged record is logged and begun anew.
template <class Map> Map& Loaded(std::optional<Map>& held, const char* key) {
    // The empty map is put in place before the read. If the read throws, `held` still has a value
    // and the return below stays valid.
    if (!held) {
        held.emplace();
        Guard([&] { held = qv::localStorage().GetObjectOr(key, Map()); });
    }
    return *held;
}

} // namespace

REFLECT(MobClickCpp, ModuleAbstract, GetSimulationMap, Event, EventGroup, OnVideoAD, ResetSimulation, TenjinEvent,
        FirebaseEvent)

IMobClickCpp& qv::mobClick() { return ModuleEntry::GetModule<IMobClickCpp>(); }

// The name is asked for once, so the package module must be reachable by now, and a later change
// of the name is not noticed.
MobClickCpp::MobClickCpp() : sPluginName(qv::package().GetCurrentName()) { bInitEnd = true; }

void MobClickCpp::Shutdown() {
    // Only the copies in memory go; the stored records stay and are loaded again on the next use.
    dSimulationMap.reset();
    dDebugMap.reset();
    sPluginName.clear();
}

void MobClickCpp::Event(const std::string& sEventID, const std::string& sLabel, bool bDebug, bool bPrefix) {
    const auto sent = Send({"UploadToGA", "统计事件", ""}, sEventID, sLabel, bDebug, bPrefix);
    if (sent && EngineAPI::isSimulating()) {
        // Counted under the id and label as sent, with the prefix and the "-" in place. An event
        // that the once-only rule dropped is not counted.
        ++simulationMap()[sent->id][sent->label];
        qv::localStorage().SetObject(kCountsKey, simulationMap());
    }
}

void MobClickCpp::TenjinEvent(const std::string& eventName, const std::string& eventValue, bool bDebug, bool bPrefix) {
    Send({"TenjinEvent", "tenjin打点", "_tenjin"}, eventName, eventValue, bDebug, bPrefix);
}

void MobClickCpp::FirebaseEvent(const std::string& eventName, const std::string& eventValue, bool bDebug,
                                bool bPrefix) {
    Send({"FirebaseEvent", "Firebase打点", "_firebase"}, eventName, eventValue, bDebug, bPrefix);
}

void MobClickCpp::EventGroup(const std::string& sEventID, int iValue, int iStep, int iMax,
                             const std::string& sValuePrefix) {
    // With a step of 10 and a maximum of 100, 37 gives 30, 7 gives 0 and 250 gives 100. A negative
    // value with a positive step ends at 0. The test for a zero step prevents a division by zero,
    // and the 64-bit type keeps the extreme `int` values from overflowing.
    const std::int64_t rounded = iStep == 0 ? 0 : std::int64_t{iValue} / iStep * iStep;
    const std::string bucket = std::to_string(std::min<std::int64_t>(rounded < iStep ? 0 : rounded, iMax));
    // A prefix "lv" turns the bucket 30 into the label "lv_30".
    Event(sEventID, sValuePrefix.empty() ? bucket : sValuePrefix + "_" + bucket);
}

void MobClickCpp::OnVideoAD(const std::string& sValue) { Event(Events::EnumMobClickType::sVideoAD, sValue); }

void MobClickCpp::ResetSimulation() {
    // Memory and storage are cleared together; if only the maps were dropped, the next use would
    // load the old records again.
    dSimulationMap.reset();
    qv::localStorage().SetObject(kCountsKey, "{}");
    dDebugMap.reset();
    qv::localStorage().SetObject(kOnceOnlyKey, "{}");
}

std::optional<MobClickCpp::Sent> MobClickCpp::Send(const Service& service, const std::string& id,
                                                   const std::string& label, bool onlyOnce, bool isComplete) {
    Sent event{isComplete ? id : Prefixed(id), label.empty() ? "-" : label};
    // The rule sees the finished id and label, so an empty label and "-" count as the same event.
    // A dropped event is neither logged nor posted.
    if (onlyOnce && !PassesFirstTime(service, event)) {
        return std::nullopt;
    }
    qv::log().Dev(fmt::format("{} > sEventID:{} value:{}", service.logTitle, event.id, event.label));
    qv::package().Post("PackageCommon", service.function, {event.id, event.label});
    return event;
}

// With the name "Farm", "Level_Up" becomes "Farm_Level_Up", while an id that already starts with
// "Farm" is left alone, with a warning in simulation mode. An empty name matches the start of any
// id, so nothing is added then.
std::string MobClickCpp::Prefixed(const std::string& id) const {
    if (!id.starts_with(sPluginName)) {
        return sPluginName + "_" + id;
    }
    if (EngineAPI::isSimulating()) {
        qv::log().Warning(fmt::format("qv.mobClick.Event 已经自动加插件前缀，事件id[{}]请去掉插件", id));
    }
    return id;
}

bool MobClickCpp::PassesFirstTime(const Service& service, const Sent& event) {
    auto& passed = Loaded(dDebugMap, kOnceOnlyKey);
    // Reads the old flag and sets it in one step. For the id "Farm_Start", the label "-" and the
    // suffix "_tenjin" the key is "Farm_Start_-_tenjin".
    if (std::exchange(passed[fmt::format("{}_{}{}", event.id, event.label, service.onceOnlySuffix)], true)) {
        return false;
    }
    // Stored before the event is posted, so an event counts as passed even if the native side
    // gives no reply.
    qv::localStorage().SetObject(kOnceOnlyKey, passed);
    return true;
}

MobClickCpp::SimulationMap& MobClickCpp::simulationMap() { return Loaded(dSimulationMap, kCountsKey); }

} // namespace QV
