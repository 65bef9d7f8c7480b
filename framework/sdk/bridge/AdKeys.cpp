/*
 * Chooses the key record by the name of the ad platform and posts it as one JSON text.
 */
#include "framework/sdk/bridge/AdKeys.h"

#include "engine/reflect/JsonMapping.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/bridge/AdKeyConfig.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/bridge/ToponAdConfig.h"

namespace QV {

void PostAdKeys() {
    const std::string platform = qv::package().GetPlatformName();
    qv::log().Dev("package.GetPlatformName:" + platform);
    // Any name other than exactly "Topon" selects `AdKeyConfig`, including the "Google" reported
    // in simulation mode.
    const Json keys = platform == "Topon" ? ToJson(ToponAdConfig::instance()) : ToJson(AdKeyConfig::instance());
    // `PackageCommon` recognises this function name to keep the keys out of its log, so both
    // places must change together.
    qv::package().Post("AdsCommon", "InitADKeyInfo", {keys.Dump()});
}

} // namespace QV
