/*
 * `Init` resets only the joystick, status and stop flag; catches, counts and `canRecover` keep
 * their values.
 */
#include "game/state/GameManager.h"

#include "framework/presentation/joystick/Joystick.h"

REFLECT(GameManager, QV::Singleton<GameManager>, lCaught, joystick, goldNum, propNum, gameStatus, isGameStop,
        canRecover, Init)

void GameManager::Init() {
    joystick = nullptr;
    gameStatus = GameStatus::Wait;
    isGameStop = false;
}
