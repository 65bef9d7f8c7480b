#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/config/BaseConfigAsset.h"

#include <string>

namespace QV {

/// The ids and keys of the ad and analytics services, unless the native side's platform is TopOn. Never log them.
class AdKeyConfig final : public BaseConfigAsset<AdKeyConfig> {
public:
    std::string Pack_Name;
    std::string App_Name;
    std::string App_Name_CN;
    std::string Max_INT;
    std::string Max_RV;
    std::string Max_Banner1;
    std::string Max_Banner2;
    std::string Max_Banner3;
    std::string Max_Banner_Native1;
    std::string Max_Banner_Native2;
    std::string Max_Banner_Native3;
    std::string Max_Banner_Fbyer;
    std::string Max_NativeInt_Id;
    std::string Max_NativeInt_Key;
    std::string GA_GameKey;
    std::string GA_SecretKey;

    REFLECTED
};

} // namespace QV
