#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/kernel/Singleton.h"
#include "game/Prelude.h"

/// The player's progress. Every change is stored at once.
class SaveManager final : public QV::Singleton<SaveManager> {
public:
    static constexpr int kMaxUpgradeLevel = 100;
    static constexpr int kWinReward = 50;

    /// Loads the progress, and pays what a run that ended too early left unpaid. A value that is unreadable or out of
    /// range is logged and read as its default.
    void Init() override;

    int gameLevel() const { return _gameLevel; }
    void gameLevel(int value);
    int playerID() const { return _playerID; } ///< The current skin.
    void playerID(int value);
    int playerSpeedLevel() const { return _playerSpeedLevel; }
    void playerSpeedLevel(int value);
    int playerDetetorLevel() const { return _playerDetetorLevel; } ///< The sight upgrade.
    void playerDetetorLevel(int value);
    int playerRank() const { return _playerRank; }
    void playerRank(int value);

    /// The next level, with the win's reward owed until it is paid; both are stored in the same commit.
    void AddWin();
    /// Pays a win's reward as `gold`, which a video may have multiplied. The gold is owed until its count-up has
    /// credited it, and stops being owed in the same commit.
    void ClaimReward(double gold);
    /// Gold won and not yet credited.
    int unclaimedReward() const { return _unclaimedReward; }

    /// The skins owned.
    const OrderedMap<int, bool>& playerSkin() const { return _playerSkin; }
    void AddPlayerSkin(int id, bool unlock);
    /// The videos watched towards each skin.
    const OrderedMap<int, int>& unlockSkin() const { return _unlockSkin; }
    void AddUnlockSkin(int id);

private:
    void Pay(int gold);
    void unclaimedReward(int value);

    int _gameLevel = 1;
    int _playerID = 0;
    OrderedMap<int, bool> _playerSkin;
    OrderedMap<int, int> _unlockSkin;
    int _playerSpeedLevel = 1;
    int _playerDetetorLevel = 1;
    int _playerRank = 1;
    int _unclaimedReward = 0;

    REFLECTED
};
