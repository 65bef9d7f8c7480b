#include "framework/kernel/config/SDKConfig.h"

#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

namespace QV {

REFLECT(SDKConfig, BaseConfigAsset<SDKConfig>, sUIGroup, bNoShowSimulation, bIsFormatHugeGold, iDialogMaskOpacity,
        iGoldCount, bForceNodeNaming, iClickInterval, bDevMode, bCanPay, bBannerLeftTop, sShowBanner, bOrganicUser,
        Init, ClearState)

void SDKConfig::Init() {
    ClearState();
    qv::instance()->bDevLog = bDevMode;
}

void SDKConfig::ClearState() {
    bBannerLeftTop = false;
    bOrganicUser.reset();
    sShowBanner.clear();
}

} // namespace QV
