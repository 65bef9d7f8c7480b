#include "framework/debugpanel/inspect/ServiceKeys.h"

#include "framework/sdk/bridge/AdKeyConfig.h"
#include "framework/sdk/bridge/ToponAdConfig.h"

#include <algorithm>

namespace QV::DebugPanel {

namespace {

/// A field added to a key record is secret until it is named here.
constexpr std::array<std::string_view, 4> kOpenFields{"Pack_Name", "App_Name", "App_Name_CN", "UM_CHANNEL"};

bool IsServiceKey(std::string_view name) {
    const auto declares = [&](const Type& record) {
        return std::ranges::count(record.members(), name, &Member::name) > 0;
    };
    return (declares(AdKeyConfig::StaticType()) || declares(ToponAdConfig::StaticType())) &&
           std::ranges::count(kOpenFields, name) == 0;
}

} // namespace

Json WithoutServiceKeys(const Json& json) {
    if (json.isArray()) {
        Json::Items items;
        std::ranges::transform(json.items(), std::back_inserter(items), WithoutServiceKeys);
        return Json(std::move(items));
    }
    if (!json.isObject()) {
        return json;
    }
    Json::Members members;
    for (const auto& [name, value] : json.members()) {
        if (!IsServiceKey(name)) {
            members.emplace_back(name, WithoutServiceKeys(value));
        }
    }
    return Json(std::move(members));
}

} // namespace QV::DebugPanel
