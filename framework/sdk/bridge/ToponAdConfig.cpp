/*
 * Registers the TopOn settings fields with reflection, so that the asset's values can be reached
 * by the names listed here.
 */
#include "framework/sdk/bridge/ToponAdConfig.h"

#include "engine/reflect/Reflect.h"

namespace QV {

REFLECT(ToponAdConfig, BaseConfigAsset<ToponAdConfig>, Pack_Name, App_Name, App_Name_CN, AdUID_Interstitial,
        AdUID_Rewarded, AdUID_Banners1, AdUID_Banners2, AdUID_Banners3, AdUID_Native1, AdUID_Native2, Topon_APPID,
        Topon_APPKEY, Tenjin_API_KEY, UM_APPKEY, UM_CHANNEL, GA_GameKey, GA_SecretKey)

} // namespace QV
