#pragma once

#include "framework/kernel/Prelude.h"
#include "framework/kernel/config/BaseConfigAsset.h"

namespace QV {

/// The framework's settings.
class SDKConfig final : public BaseConfigAsset<SDKConfig> {
public:
    std::string sUIGroup = "UI";    ///< The layer and the sorting layer of the UI.
    bool bNoShowSimulation = false; ///< Simulation mode shows no overlays.
    bool bIsFormatHugeGold = true;  ///< 15.00K, not 15,000.
    int iDialogMaskOpacity = 200;   ///< Out of 255.
    int iGoldCount = 500;           ///< What a new player has.
    bool bForceNodeNaming = true;
    int iClickInterval = 300; ///< Milliseconds in which a button ignores further clicks.
    bool bDevMode = false;    ///< Developer logging.
    bool bCanPay = true;

    // State of the SDK bridge while the program runs.
    bool bBannerLeftTop = false;
    std::string sShowBanner; ///< The banners shown, each followed by a comma.
    std::optional<bool> bOrganicUser;

    /// Resets the state and hands `bDevMode` to the manager.
    void Init();
    void ClearState();

private:
    void Check() override;

    REFLECTED
};

} // namespace QV
