#pragma once

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "framework/kernel/Singleton.h"
#include "game/Prelude.h"

namespace QV::Comp {
class Joystick;
} // namespace QV::Comp

/// The player's role, or the menu.
enum class GameStatus { Seek, Hide, Wait };

/// The state of the running match.
class GameManager final : public QV::Singleton<GameManager> {
public:
    OrderedMap<int, Vec3> lCaught;    ///< Where each hider that is still held was caught, by its id.
    Ref<QV::Comp::Joystick> joystick; ///< While the in-match window is open.
    int goldNum = 0;                  ///< Coins on the map.
    int propNum = 0;                  ///< Props on the map.
    GameStatus gameStatus = GameStatus::Wait;
    bool isGameStop = false; ///< The match is decided, or waits for a revive.
    bool canRecover = false; ///< The match's one revive is still to be had.

    void Init() override;

    REFLECTED
};

inline bool IsHideMatch() { return GameManager::instance().gameStatus == GameStatus::Hide; }
inline bool IsSeekMatch() { return GameManager::instance().gameStatus == GameStatus::Seek; }
