/*
 * Turns its object about the z axis by 20 degrees a second, whatever the frame rate, until the
 * routine is stopped.
 */
#include "game/windows/menu/OnlineTimeBg.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

REFLECT(OnlineTimeBg, Component)

Routine OnlineTimeBg::Spin() {
    constexpr float kDegreesPerSecond = 20;
    for (;; co_await NextFrame{}) {
        transform().Rotate({0, 0, kDegreesPerSecond * Time::deltaTime()});
    }
}
