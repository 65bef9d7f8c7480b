#pragma once

#include "engine/core/Signal.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Testing {

/// A component that tells of its hooks and runs whatever a test hangs on them.
class Probe final : public Engine::Component {
public:
    /// Entries such as "a.Create", from all probes, since the last call.
    static std::vector<std::string> TakeHistory();

    int number = 0;
    Engine::Ref<Engine::Transform> target;
    std::vector<Engine::Ref<Probe>> friends;
    std::shared_ptr<Engine::TextAsset> text;
    Engine::Signal<> listeners;
    std::map<std::string, Engine::Action> on;
    int numberAtCreation = -1;

    static constexpr std::array kTransient{"numberAtCreation"};

private:
    void OnCreate() override;
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& hook);

    REFLECTED
};

/// A new object with a probe.
Engine::Ref<Probe> NewProbe(std::string name, const Engine::Ref<Engine::Transform>& parent = nullptr,
                            bool active = true);

} // namespace Testing
