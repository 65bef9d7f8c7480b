/*
 * Holds the player's progress in memory and mirrors it in local storage. Init reads each value
 * under its own key and checks it; after that each setter changes the member and stores it in one
 * step, so the two do not drift apart. Gold takes a longer path: AddWin records a debt,
 * ClaimReward replaces the win's share with the sum to pay, and Pay clears that sum once it is
 * credited. Init pays any debt that is still stored.
 */
#include "game/state/SaveManager.h"

#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/state/GameConfig.h"
#include "game/state/LocalKey.h"

#include <cmath>

namespace {

using Key = LocalKey::LocalStorage;

/// Far beyond play, and far below overflow.
constexpr int kMaxCount = 1'000'000'000;

/// The stored number, or `fallback` when there is none or none within the bounds.
int LoadNumber(std::string_view key, int fallback, int min, int max) {
    // A number outside the bounds is replaced, not clamped: a stored speed level of 101 reads as
    // 1, not as 100.
    return qv::localStorage().GetObjectOr(key, fallback, [=](int value) { return value >= min && value <= max; });
}

/// The stored map; nothing when there is none, or none that can be used.
template <class Map, class Predicate = QV::ILocalStorageCommon::AnyValue>
std::optional<Map> LoadMap(std::string_view key, Predicate isValid = {}) {
    // The optional keeps a stored empty map apart from a missing one, as Init writes defaults only
    // for the latter.
    return qv::localStorage().GetObjectOr(key, std::optional<Map>(),
                                          [&](const std::optional<Map>& map) { return !map || isValid(*map); });
}

void Store(std::string_view key, const Value& value) { qv::localStorage().SetObject(key, value); }

} // namespace

REFLECT(SaveManager, QV::Singleton<SaveManager>, gameLevel, playerID, playerSkin, unlockSkin, playerSpeedLevel,
        playerDetetorLevel, playerRank, unclaimedReward, Init, AddWin, ClaimReward, AddPlayerSkin, AddUnlockSkin)

void SaveManager::Init() {
    const GameConfig& config = GameConfig::instance();
    _gameLevel = LoadNumber(Key::game_level, 1, 1, kMaxCount);
    // Skin ids count from 0, so the last valid one is the number of skins less 1.
    _playerID = LoadNumber(Key::player_ID, 0, 0, config.player_skin_num - 1);
    _playerSpeedLevel = LoadNumber(Key::playerSpeedLevel, 1, 1, kMaxUpgradeLevel);
    _playerDetetorLevel = LoadNumber(Key::playerDetetorLevel, 1, 1, kMaxUpgradeLevel);
    // Goes through the setter, so a rank taken from the configuration is stored and later starts
    // read that rank again.
    playerRank(LoadNumber(Key::playerRank, int(config.player_rank), 1, kMaxCount));

    const auto skins = LoadMap<OrderedMap<int, bool>>(Key::player_skin);
    _playerSkin = skins.value_or(OrderedMap<int, bool>());
    if (!skins) {
        AddPlayerSkin(0, true);
    }
    // One bad count discards the whole map: with counts of 2 and -1, the 2 is lost too.
    const auto videos = LoadMap<OrderedMap<int, int>>(Key::unlcok_skin, [](const auto& counts) {
        return std::ranges::all_of(counts,
                                   [](const auto& entry) { return entry.second >= 0 && entry.second <= kMaxCount; });
    });
    _unlockSkin = videos.value_or(OrderedMap<int, int>());
    if (!videos) {
        Store(Key::unlcok_skin, _unlockSkin);
    }

    // Read from storage before paying, since the credit's callback subtracts from this member.
    _unclaimedReward = LoadNumber(Key::unclaimedReward, 0, 0, kMaxCount);
    if (_unclaimedReward > 0) {
        Pay(_unclaimedReward);
    }
}

void SaveManager::gameLevel(int value) { Store(Key::game_level, _gameLevel = value); }

void SaveManager::playerID(int value) { Store(Key::player_ID, _playerID = value); }

void SaveManager::playerSpeedLevel(int value) { Store(Key::playerSpeedLevel, _playerSpeedLevel = value); }

void SaveManager::playerDetetorLevel(int value) { Store(Key::playerDetetorLevel, _playerDetetorLevel = value); }

void SaveManager::playerRank(int value) { Store(Key::playerRank, _playerRank = value); }

void SaveManager::AddWin() {
    gameLevel(_gameLevel + 1);
    unclaimedReward(_unclaimedReward + kWinReward);
}

void SaveManager::ClaimReward(double gold) {
    const int paid = int(std::lround(gold));
    // The win's fixed 50 gives way to the sum really paid. With 100 owed from two wins and a
    // tripled reward of 150, the debt becomes 50 + 150 = 200, and the credit of 150 leaves 50. The
    // debt is stored before Pay, so that a run that ends before the credit still owes the gold at
    // the next start.
    unclaimedReward(std::max(_unclaimedReward - kWinReward, 0) + paid);
    Pay(paid);
}

/// Each credit takes off the debt exactly what it has paid, whatever other credits come before or after it.
void SaveManager::Pay(int gold) {
    // The callback captures the amount but reads the debt only when it runs, so changes made in
    // between are kept.
    qv::pay().AddGold(gold, {this, [this, gold] { unclaimedReward(std::max(_unclaimedReward - gold, 0)); }});
}

void SaveManager::unclaimedReward(int value) { Store(Key::unclaimedReward, _unclaimedReward = value); }

void SaveManager::AddPlayerSkin(int id, bool unlock) {
    // A second call for the same id overwrites its flag, and the whole map is stored again.
    _playerSkin[id] = unlock;
    Store(Key::player_skin, _playerSkin);
}

void SaveManager::AddUnlockSkin(int id) {
    ++_unlockSkin[id];
    Store(Key::unlcok_skin, _unlockSkin);
}
