/*
 * Records a hook in one list shared by all probes, then runs the action stored under its name.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/reflect/Reflect.h"

namespace Testing {

using namespace Engine;

REFLECT(Probe, Component, number, target, friends, text, listeners, numberAtCreation, Note)

namespace {

std::vector<std::string> history;

} // namespace

std::vector<std::string> Probe::TakeHistory() { return std::exchange(history, {}); }

void Probe::OnCreate() {
    numberAtCreation = number;
    Note("Create");
}

void Probe::Note(const std::string& hook) {
    history.push_back(name() + "." + hook);
    // A hook without an action gets an empty one here, which does nothing.
    on[hook]();
}

Ref<Probe> NewProbe(std::string name, const Ref<Transform>& parent, bool active) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
    // Set before the probe is added, so an inactive object's probe isn't created yet.
    object->SetActive(active);
    return object->AddComponent<Probe>();
}

} // namespace Testing
