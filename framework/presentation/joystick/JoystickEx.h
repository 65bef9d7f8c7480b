#pragma once

#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/containers/LinkedListed.h"
#include "framework/kernel/util/TEase.h"

namespace QV {

namespace Enums {

struct EaseConfig {
    TEase::EaseType easeStart{};
    TEase::EaseType easeEnd{};
    float easeSpeed = 0; ///< The part of the way that a second covers.

    REFLECT_RECORD(EaseConfig, easeStart, easeEnd, easeSpeed)
};

} // namespace Enums

namespace Comp {

/// A delayed and eased copy of the output of the joystick on its object.
class JoystickEx final : public Component {
public:
    float delay = 0; ///< Game seconds.
    Enums::EaseConfig speedEaseConfig;
    Enums::EaseConfig dirEaseConfig;

    JoystickEx& SetDelay(float value);
    float curSpeed() const { return _speed; }
    Vec2 curDir() const { return _direction; }
    Vec2 outputVec() const { return _direction * _speed; }

private:
    struct InputCmd {
        Vec2 value{0};
        double delayTimeStamp = 0; ///< When it is due.
    };

    void Update() override;
    void TurnToward(Vec2 target);

    LinkedListed<InputCmd> _records;
    Vec2 _direction{0};
    float _speed = 0;

    REFLECTED
};

} // namespace Comp

} // namespace QV
