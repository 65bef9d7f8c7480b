/*
 * Shows one upgrade and sells its next level, with exactly one of the gold button, the video
 * button and the maximum mark active. The level is read and written through delegates, so the card
 * holds no copy that could go stale.
 */
#include "game/windows/menu/UpgradeCard.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TMath.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/windows/RewardedVideo.h"

void UpgradeCard::Draw() {
    const int current = level();
    // The price grows with the level: leaving level 3 costs 3 * 50 = 150.
    const int cost = current * kPricePerLevel;
    const bool isMaxed = current >= kMaxLevel;
    const bool isAffordable = qv::pay().GetGold() >= cost;
    goldButton->sceneObject().SetActive(!isMaxed && isAffordable);
    videoButton->sceneObject().SetActive(!isMaxed && !isAffordable);
    maxMark->sceneObject().SetActive(isMaxed);

    // Gold is left out, because it only switches the buttons above and changes neither text.
    const decltype(drawnFor) state{current, qv::language().GetCustomLanguage()};
    if (std::exchange(drawnFor, state) != state) {
        title->text(qv::language().Get(titleKey) + " " + std::to_string(current));
        price->text(QV::TMath::FormatCurrency(cost));
    }
}

void UpgradeCard::BuyWithGold() const {
    if (level() < kMaxLevel && qv::pay().ReduceGold(level() * kPricePerLevel)) {
        setLevel(level() + 1);
    }
}

void UpgradeCard::BuyWithVideo() const {
    // Captures the delegates, not the card, and reads the level when the callback runs, so levels
    // gained meanwhile count; 100 stays 100.
    ShowRewardedVideo([level = level, setLevel = setLevel] { setLevel(std::min(level() + 1, kMaxLevel)); });
}
