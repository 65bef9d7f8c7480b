/*
 * Checks the loaded values against their ranges and resets the runtime state that shares the
 * object with them. `Check` runs when a file was loaded, `Init` when `ConfigCommon` is
 * constructed.
 */
#include "framework/kernel/config/SDKConfig.h"

#include "engine/core/Sensible.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

#include <limits>

namespace QV {

REFLECT(SDKConfig, BaseConfigAsset<SDKConfig>, sUIGroup, bNoShowSimulation, bIsFormatHugeGold, iDialogMaskOpacity,
        iGoldCount, bForceNodeNaming, iClickInterval, bDevMode, bCanPay, bBannerLeftTop, sShowBanner, bOrganicUser,
        Init, ClearState)

/// An opacity is out of 255; a click gate longer than a minute would leave the buttons dead.
void SDKConfig::Check() {
    using Field = Bound<SDKConfig, int>;
    constexpr int kMinute = 60'000;
    // The fresh `SDKConfig()` supplies the defaults: an opacity of 300 is outside 0 to 255 and
    // goes back to 200.
    KeepSensible("SDKConfig", *this, SDKConfig(), Field{"iDialogMaskOpacity", &SDKConfig::iDialogMaskOpacity, 0, 255},
                 Field{"iGoldCount", &SDKConfig::iGoldCount, 0, std::numeric_limits<int>::max()},
                 Field{"iClickInterval", &SDKConfig::iClickInterval, 0, kMinute});
}

void SDKConfig::Init() {
    ClearState();
    qv::instance()->bDevLog = bDevMode;
}

void SDKConfig::ClearState() {
    bBannerLeftTop = false;
    // Back to no value, which is distinct from false.
    bOrganicUser.reset();
    sShowBanner.clear();
}

} // namespace QV
