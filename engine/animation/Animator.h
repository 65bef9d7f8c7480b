#pragma once

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Engine {

struct AnimatorTransition;

/// Plays a controller's states on the object's descendants, in game time. Disabling it clears its parameters and
/// its pose, so an object that comes back from a pool starts afresh.
class Animator final : public Component {
public:
    std::shared_ptr<AnimatorController> controller; ///< Set before the animator is first enabled.

    // These three throw for a parameter that the controller lacks.
    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    /// A trigger holds for the next choice of a transition only, and is lost on a disabled animator.
    void SetTrigger(std::string_view parameter);

    /// The name of the state that plays; empty while disabled.
    std::string state() const;

private:
    friend class AnimatorSystem;

    struct Parameter {
        std::string name;
        bool isTrigger = false;
        bool isSet = false;
        bool isFresh = false; ///< Changed since the last choice of a transition.
    };

    void OnEnable() override;
    void OnDisable() override;

    Parameter& ParameterNamed(std::string_view parameter) const;
    bool Applies(const AnimatorTransition& transition) const;
    void ChooseTransition();
    void Advance(float seconds);
    void SendEvents(float from, float to);

    mutable std::vector<Parameter> _parameters; // Filled on first use, which may come before `OnCreate`.
    std::optional<Rig> _rig;
    const AnimatorState* _state = nullptr;
    float _time = 0; // Seconds in the state.
    float _fade = 0;

    REFLECTED
};

} // namespace Engine
