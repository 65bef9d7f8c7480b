#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/config/BaseConfigAsset.h"

#include <string>

namespace QV {

/// The ids and keys of the ad and analytics services when the native side's platform is TopOn. Never log them.
class ToponAdConfig final : public BaseConfigAsset<ToponAdConfig> {
public:
    std::string Pack_Name;
    std::string App_Name;
    std::string App_Name_CN;
    std::string AdUID_Interstitial;
    std::string AdUID_Rewarded;
    std::string AdUID_Banners1;
    std::string AdUID_Banners2;
    std::string AdUID_Banners3;
    std::string AdUID_Native1;
    std::string AdUID_Native2;
    std::string Topon_APPID;
    std::string Topon_APPKEY;
    std::string Tenjin_API_KEY;
    std::string UM_APPKEY;
    std::string UM_CHANNEL = "Topon";
    std::string GA_GameKey;
    std::string GA_SecretKey;

    REFLECTED
};

} // namespace QV
