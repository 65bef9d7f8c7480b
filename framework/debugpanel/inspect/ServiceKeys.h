#pragma once

#include "engine/core/Json.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// `json` without the ids and keys of the ad and analytics services, however deep they lie. Whatever a page shows of an
/// object's members passes through this.
Json WithoutServiceKeys(const Json& json);

} // namespace QV::DebugPanel
