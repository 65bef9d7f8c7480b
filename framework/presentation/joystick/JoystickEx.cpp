/*
 * Smooths a joystick's output. Each update queues the current non-zero vector with its due time,
 * takes at most one due record, and eases speed and direction separately toward it. A stick at
 * rest queues nothing, so once the queue runs out the speed eases to zero while the last direction
 * stays.
 */
#include "framework/presentation/joystick/JoystickEx.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/presentation/joystick/Joystick.h"

#include <cmath>

namespace QV::Comp {

REFLECT(JoystickEx, Component, delay, speedEaseConfig, dirEaseConfig, curSpeed, curDir, outputVec)

namespace {

// With x as the first argument, zero lies at up: (0, 1) gives 0 and (1, 0) gives 90.
float ClockwiseFromUp(Vec2 direction) { return glm::degrees(std::atan2(direction.x, direction.y)); }

float StepOf(const Enums::EaseConfig& config) { return Clamp01(config.easeSpeed * Time::deltaTime()); }

} // namespace

JoystickEx& JoystickEx::SetDelay(float value) {
    delay = value;
    return *this;
}

void JoystickEx::Update() {
    if (const Vec2 input = GetComponent<Joystick>()->outputVec(); input != Vec2(0)) {
        _records.AddLast({input, Time::time() + delay});
    }
    Vec2 target(0);
    if (auto* oldest = _records.First(); oldest && Time::time() > oldest->Value().delayTimeStamp) {
        target = _records.Take(oldest).value;
        TurnToward(target);
    }
    const auto ease = target == Vec2(0) ? speedEaseConfig.easeEnd : speedEaseConfig.easeStart;
    _speed = TEase::DoEaseMotion(_speed, glm::length(target), StepOf(speedEaseConfig), ease);
}

void JoystickEx::TurnToward(Vec2 target) {
    const float from = ClockwiseFromUp(_direction);
    // Takes the shorter way round: from 170 to -170 the remainder of -340 is 20, so the goal is
    // 190.
    const float to = from + std::remainder(ClockwiseFromUp(target) - from, 360.0f);
    const float angle = glm::radians(TEase::DoEaseMotion(from, to, StepOf(dirEaseConfig), dirEaseConfig.easeStart));
    _direction = {std::sin(angle), std::cos(angle)};
}

} // namespace QV::Comp
