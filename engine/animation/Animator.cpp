/*
 * Plays the states of a controller on the enabled animators. Scripts set parameters; once a frame
 * the system lets each animator choose a transition by them, move its time on, pose its rig and
 * send the events that fell due. An animator is in the system's list from OnEnable to OnDisable,
 * and a null state marks one that does not play.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Engine {

/// Advances the enabled animators once a frame, after the scripts have set their parameters.
class AnimatorSystem final : public System {
public:
    std::vector<Ref<Animator>> animators;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // One that an event enables during this loop is not in the copy, so it first advances on
        // the next frame.
        _due = animators; // An event may enable or disable any of them.
        for (const Ref<Animator>& animator : _due) {
            if (animator && animator->_state) {
                Guard([&] { animator->Advance(Time::deltaTime()); });
            }
        }
    }

    std::vector<Ref<Animator>> _due;
};

REFLECT(Animator, Component, controller, state)

bool Animator::GetBool(std::string_view parameter) const { return ParameterNamed(parameter).isSet; }

void Animator::SetBool(std::string_view parameter, bool value) {
    Parameter& target = ParameterNamed(parameter);
    if (target.isSet == value) {
        return;
    }
    // Set to true and back to false within a frame, a bool first gets a choice made while it is
    // true, and only then turns false.
    if (target.isFresh && _state) {
        ChooseTransition(); // Or a change that is taken back within the frame would never be seen.
    }
    target.isSet = value;
    // A bool set while disabled is kept for the start, but is not fresh, as there is no state to
    // leave.
    target.isFresh = _state != nullptr;
}

void Animator::SetTrigger(std::string_view parameter) { ParameterNamed(parameter).isSet = _state != nullptr; }

std::string Animator::state() const { return _state ? _state->name : ""; }

void Animator::OnEnable() {
    if (!controller || controller->states.empty()) {
        return;
    }
    if (!_rig) {
        _rig.emplace(transform(), *controller);
    }
    _state = &controller->states.front();
    _time = _fade = 0;
    Runtime::Use<AnimatorSystem>().animators.emplace_back(this);
}

void Animator::OnDisable() {
    std::erase(Runtime::Use<AnimatorSystem>().animators, Ref<Animator>(this));
    _state = nullptr;
    for (Parameter& parameter : _parameters) {
        parameter.isSet = parameter.isFresh = false;
    }
    if (_rig) {
        _rig->Rest();
    }
}

Animator::Parameter& Animator::ParameterNamed(std::string_view parameter) const {
    // Filled once and not added to later, so the references given out stay valid. Bools come first
    // and win over a trigger of the same name.
    if (_parameters.empty() && controller) {
        for (const auto* names : {&controller->bools, &controller->triggers}) {
            for (const std::string& declared : *names) {
                _parameters.push_back({.name = declared, .isTrigger = names == &controller->triggers});
            }
        }
    }
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::name);
    if (found == _parameters.end()) {
        throw Error(fmt::format("the animator of {} has no parameter \"{}\"", sceneObject().path(), parameter));
    }
    return *found;
}

bool Animator::Applies(const AnimatorTransition& transition) const {
    // Time is not wrapped in a loop, so a transition at the end applies from the first full round
    // on. Without conditions only the time counts; "!Run" holds while Run is not set.
    return (!transition.atEnd || _time >= _state->length) &&
           std::ranges::all_of(transition.when, [&](std::string_view condition) {
               return condition.starts_with('!') ? !GetBool(condition.substr(1)) : GetBool(condition);
           });
}

void Animator::ChooseTransition() {
    const auto& transitions = _state->transitions;
    // The first that applies wins, so the order in the controller is the priority. It must be
    // found before the triggers are cleared below.
    const auto chosen = std::ranges::find_if(transitions, [&](const auto& transition) { return Applies(transition); });
    for (Parameter& parameter : _parameters) {
        // Each choice uses up the triggers, even when no transition took them; bools keep their
        // value.
        parameter.isSet = parameter.isSet && !parameter.isTrigger;
        parameter.isFresh = false;
    }
    if (chosen != transitions.end() && _rig) {
        _state = &controller->StateNamed(chosen->to);
        _time = 0;
        _fade = chosen->fade;
        _rig->Hold();
    }
}

void Animator::Advance(float seconds) {
    ChooseTransition();
    // Keeps a state without length from dividing by zero.
    const float length = std::max(_state->length, 1e-3f);
    const float from = _time / length;
    _time += seconds;
    const float to = _time / length;
    if (_rig) {
        // A loop shows the fraction of its round, so 2.25 is posed as 0.25. The weight climbs over
        // the fade: 0.1 seconds into a fade of 0.4 gives 0.25, and a fade of 0 gives 1 at once.
        _rig->Show(*_state, _state->loop ? glm::fract(to) : to, _time < _fade ? _time / _fade : 1);
    }
    SendEvents(from, to);
}

void Animator::SendEvents(float from, float to) {
    const AnimatorState& playing = *_state;
    for (const AnimationEvent& event : playing.events) {
        // Times here count in lengths of the state. In a loop the event moves to its first round
        // not before the start of the step: an event at 0.25 with a step from 1.9 to 2.3 is due at
        // 2.25 and is sent.
        const float due = event.time + (playing.loop ? std::ceil(from - event.time) : 0);
        // An event due exactly at the end of the step waits for the next one, so it is not sent
        // twice. If a handler disables the animator or changes its state, the remaining events are
        // dropped.
        if (_state == &playing && from <= due && due < to) {
            sceneObject().SendMessage(event.method, {});
        }
    }
}

} // namespace Engine
