/*
 * Lists the fields of the key record for reflection; a field added to the class needs its name
 * here too.
 */
#include "framework/sdk/bridge/AdKeyConfig.h"

#include "engine/reflect/Reflect.h"

namespace QV {

REFLECT(AdKeyConfig, BaseConfigAsset<AdKeyConfig>, Pack_Name, App_Name, App_Name_CN, Max_INT, Max_RV, Max_Banner1,
        Max_Banner2, Max_Banner3, Max_Banner_Native1, Max_Banner_Native2, Max_Banner_Native3, Max_Banner_Fbyer,
        Max_NativeInt_Id, Max_NativeInt_Key, GA_GameKey, GA_SecretKey)

} // namespace QV
