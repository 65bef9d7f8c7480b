#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Engine {

/// Moves one descendant of the animated object away from its pose in the template. A key is [time, x, y, z], with
/// the time from 0 to 1; the motion eases from key to key and holds before the first and after the last.
struct AnimationTrack {
    std::string node;           ///< A path from the animated object.
    std::vector<Vec4> position; ///< Added.
    std::vector<Vec4> rotation; ///< Euler angles, turned on top.
    std::vector<Vec4> scale;    ///< Multiplied.

    REFLECT_RECORD(AnimationTrack, node, position, rotation, scale)
};

/// Calls a reflected method on the animated object's components, where one has it.
struct AnimationEvent {
    float time = 0; ///< From 0 to 1.
    std::string method;

    REFLECT_RECORD(AnimationEvent, time, method)
};

struct AnimatorTransition {
    std::string to;
    std::vector<std::string> when; ///< Parameters that must all be set, or unset with "!" in front.
    bool atEnd = false;            ///< Waits until the state has played through once.
    float fade = 0.12f;            ///< Seconds.

    REFLECT_RECORD(AnimatorTransition, to, when, atEnd, fade)
};

struct AnimatorState {
    std::string name;
    float length = 1; ///< Seconds.
    bool loop = false;
    std::vector<AnimatorTransition> transitions; ///< The first that applies is taken.
    std::vector<AnimationEvent> events;
    std::vector<AnimationTrack> tracks;

    REFLECT_RECORD(AnimatorState, name, length, loop, transitions, events, tracks)
};

/// The parameters, states and motions that animators share. The first state is where they start.
class AnimatorController final : public Asset {
public:
    std::vector<std::string> bools;
    std::vector<std::string> triggers;
    std::vector<AnimatorState> states;

    /// Throws for a name that no state has.
    const AnimatorState& StateNamed(std::string_view stateName) const;

    REFLECTED
};

} // namespace Engine
