/*
 * Feeds the input to the framework as replies and messages of the native side, as stored values,
 * or as the text of one table. The first two start the framework in a sandbox, call the same
 * modules and then run six frames for whatever is still pending. The third builds the tables
 * without a sandbox and reads their rows back.
 */
#include "engine/core/Log.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/tables/Tables.h"
#include "game/state/GameConfig.h"
#include "game/state/LevelRules.h"
#include "game/state/SaveManager.h"
#include "tests/fuzz/Sandbox.h"
#include "tests/fuzz/Targets.h"

namespace Testing {

namespace {

/// Reads every kind of reply and stored switch, and leaves a video, an interstitial and a purchase pending.
void UseModules() {
    Guard([] { qv::package().GetVersionName(); });
    Guard([] { qv::package().IsOrganicUser(); });
    Guard([] { qv::package().PlayVibrator(); });
    Guard([] { qv::audio().IsSoundAndMusicOpen(); });
    Guard([] { qv::mobClick().Event("once", "label", true); });
    Guard([] { qv::mobClick().GetSimulationMap(); });
    Guard([] { qv::ad().ShowVideoAd([] { qv::pay().AddGold(50); }, [] {}); });
    Guard([] { qv::ad().ShowFullscreenAds([](bool) {}); });
    Guard([] { qv::pay().GetGoogleShopList(); });
    Guard([] { qv::pay().GooglePay("removead_int", [](const std::string&) {}, [](const std::string&) {}); });
}

// Runs straight after start-up, before the modules are used, so it judges what the framework made
// of the stored values.
void CheckProgress() {
    SaveManager& save = SaveManager::instance();
    Require(save.gameLevel() >= 1 && save.playerRank() >= 1 && HiderCount() >= 1, "the level can be played");
    Require(save.playerID() >= 0 && save.playerID() < GameConfig::instance().player_skin_num, "the skin exists");
    for (const int level : {save.playerSpeedLevel(), save.playerDetetorLevel()}) {
        Require(level >= 1 && level <= SaveManager::kMaxUpgradeLevel, "the upgrades are in range");
    }
    Require(std::isfinite(qv::pay().GetGold()) && std::isfinite(qv::pay().GetDiamond()), "the balances are numbers");
    save.AddUnlockSkin(2);
    qv::pay().AddGold(50);
    qv::pay().ReduceDiamond(1);
}

} // namespace

void FuzzNative(std::string_view input) {
    const std::vector<Entry> entries = EntriesOf(input);
    Sandbox sandbox;
    for (const Entry& entry : entries) {
        // A name given twice keeps its last reply. Lines for "callback" and "event" are entered
        // here too, and are sent as messages further down.
        sandbox.nativeSide.replies[entry.word] = entry.rest;
    }
    // A start-up that does not complete is accepted here, since the input scripts the replies;
    // FuzzStored requires completion. The messages below are sent either way.
    if (sandbox.StartFramework()) {
        UseModules();
    }
    for (const Entry& entry : entries) {
        if (entry.word == "callback") {
            ScriptedNativeSide::SendCallback(entry.rest);
        } else if (entry.word == "event") {
            ScriptedNativeSide::SendEvent(entry.rest);
        }
    }
    sandbox.RunFrames(6);
}

void FuzzStored(std::string_view input) {
    Sandbox sandbox;
    for (const Entry& entry : EntriesOf(input)) {
        // The line "gold 50" is stored as "Tiptoe_gold" with the text "50". This has to happen
        // before the framework starts, or start-up would not meet these values.
        sandbox.store.Set("Tiptoe_" + entry.word, entry.rest);
    }
    Require(sandbox.StartFramework(), "the framework starts on any save");
    CheckProgress();
    UseModules();
    sandbox.RunFrames(6);
}

void FuzzTables(std::string_view input) {
    const Entry file(input);
    try {
        // Only the file named by the input gets its text. The others are empty arrays, so a
        // refusal can be blamed on that one file.
        const cfg::Tables tables([&](std::string_view name) { return name == file.word ? file.rest : "[]"; });
        for (const auto& [name, table] : tables.dTables) {
            for (const auto& row : table->rows()) {
                Require(!row->ToString().empty(), "a row can be shown");
            }
        }
    } catch (const Error& error) {
        Require(std::string_view(error.what()).starts_with(file.word), "a refusal names the file");
    }
}

} // namespace Testing
