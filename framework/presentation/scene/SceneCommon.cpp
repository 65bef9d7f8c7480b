/*
 * Loads and unloads scenes through LoadCommon and decides which one is active. A scene's address
 * sits in `_loading` until a callback arrives, then in `_loaded`, and additionally in `_unloading`
 * while it is being removed. Successful loads and unloads go through RefreshSceneOrder, which
 * picks the newest scene still in the order and passes it to SetActiveScene. That announces a
 * change on the event bus, where OnActiveSceneChanged hears it and, in Single mode, unloads the
 * scene that was active before.
 */
#include "framework/presentation/scene/SceneCommon.h"

#include "engine/audio/AudioListener.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/LoadCommon.h"
#include "framework/presentation/scene/SceneActiveChangedEventArgs.h"

#include <fmt/format.h>

namespace QV {

REFLECT(SceneCommon, ModuleAbstract, LoadScene, UnloadScene, LoadMode, SceneIsLoaded, SceneIsLoading, SceneIsUnloading)

namespace {

LoadCommon& Loader() { return ModuleEntry::GetModuleInternal<LoadCommon>(); }

// The lists hold addresses, so the name is converted before it is compared. Shutdown and
// OnActiveSceneChanged pass in stored addresses, which relies on GetSceneAddress leaving an
// address as it is.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
    if (name.empty()) {
        throw Error("Scene asset name is invalid.");
    }
    return std::ranges::count(names, LoadCommon::GetSceneAddress(name)) > 0;
}

/// Enables the `T`s of the active scene and disables all others; tells whether the active scene has one.
template <class T> bool EnableInActiveSceneOnly() {
    bool found = false;
    for (const Ref<T>& component : SceneManager::Get().FindComponents<T>()) {
        const bool isInActiveScene = SceneManager::Get().activeScene() == &component->sceneObject().scene();
        component->enabled(isInActiveScene);
        found = found || isInActiveScene;
    }
    return found;
}

void SetUpEventSystem() {
    if (!EnableInActiveSceneOnly<EventSystem>()) {
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // The result is dropped: unlike the event system, a missing listener is not created.
    EnableInActiveSceneOnly<AudioListener>();
}

} // namespace

ISceneCommon& qv::scene() { return ModuleEntry::GetModule<ISceneCommon>(); }

SceneCommon::SceneCommon()
    : _firstScene(SceneManager::Get().GetSceneAt(0)), _announcedScene(SceneManager::Get().activeScene()) {
    Loader();
    bInitEnd = true;
    qv::events().On(SceneActiveChangedEventArgs::EventId, {this, &SceneCommon::OnActiveSceneChanged});
    // The scene that is active at the start is not announced, so it is set up here.
    SetUpEventSystem();
}

void SceneCommon::LoadScene(const std::string& sceneAssetName, const Value& userData) {
    CheckAtRest(sceneAssetName);
    if (SceneIsLoaded(sceneAssetName)) {
        throw Error(fmt::format("Scene asset '{}' is already loaded.", sceneAssetName));
    }
    const LoadSceneCallbacks callbacks({this, &SceneCommon::OnLoadSuccess}, {this, &SceneCommon::OnLoadFailure},
                                       {this, &SceneCommon::OnLoadUpdate});
    // The address enters `_loading` while the arguments are evaluated, so it is there when the
    // load starts and a second request is refused.
    Loader().LoadSceneAsync(_loading.emplace_back(LoadCommon::GetSceneAddress(sceneAssetName)), callbacks, userData);
}

void SceneCommon::UnloadScene(const std::string& sceneAssetName, const Value& userData) {
    CheckAtRest(sceneAssetName);
    if (!SceneIsLoaded(sceneAssetName)) {
        throw Error(fmt::format("Scene asset '{}' is not loaded yet.", sceneAssetName));
    }
    const std::string address = LoadCommon::GetSceneAddress(sceneAssetName);
    const UnloadSceneCallbacks callbacks({this, &SceneCommon::OnUnloadSuccess}, {this, &SceneCommon::OnUnloadFailure});
    // The lists change after the loader has taken the request, so an exception from it leaves them
    // as they were. The address stays in `_loaded` until success is reported, but leaves the order
    // at once so that RefreshSceneOrder can't pick a scene on its way out.
    Loader().UnloadScene(address, callbacks, userData);
    _unloading.push_back(address);
    _sceneOrder.Remove(address);
}

bool SceneCommon::SceneIsLoaded(const std::string& sceneAssetName) const { return Holds(_loaded, sceneAssetName); }

bool SceneCommon::SceneIsLoading(const std::string& sceneAssetName) const { return Holds(_loading, sceneAssetName); }

bool SceneCommon::SceneIsUnloading(const std::string& sceneAssetName) const {
    return Holds(_unloading, sceneAssetName);
}

void SceneCommon::Shutdown() {
    // Unsubscribed first, so that scene changes during the teardown start no further unloading.
    qv::events().Off(SceneActiveChangedEventArgs::EventId, {this, &SceneCommon::OnActiveSceneChanged});
    for (const std::string& name : _loaded) {
        // CheckAtRest would throw for a scene that is already on its way out.
        if (!SceneIsUnloading(name)) {
            UnloadScene(name);
        }
    }
    _loaded.clear();
    _loading.clear();
    _unloading.clear();
    _sceneOrder.Clear();
    LoadSceneSuccess.Clear();
    LoadSceneFailure.Clear();
    LoadSceneUpdate.Clear();
    UnloadSceneSuccess.Clear();
    UnloadSceneFailure.Clear();
}

void SceneCommon::CheckAtRest(const std::string& name) const {
    if (SceneIsUnloading(name)) {
        throw Error(fmt::format("Scene asset '{}' is being unloaded.", name));
    }
    if (SceneIsLoading(name)) {
        throw Error(fmt::format("Scene asset '{}' is being loaded.", name));
    }
}

void SceneCommon::OnLoadSuccess(const std::string& name, float duration, const Value& userData) {
    std::erase(_loading, name);
    _loaded.push_back(name);
    if (!_sceneOrder.Contains(name)) {
        _sceneOrder.AddFirst(name);
    }
    // Runs before the signal, so that listeners find the switch to the new scene already made.
    RefreshSceneOrder();
    LoadSceneSuccess.Invoke(*LoadSceneSuccessEventArgs::Create(name, duration, userData));
}

void SceneCommon::OnLoadFailure(const std::string& name, Enums::LoadStatus status, const std::string& error,
                                const Value& userData) {
    // Removed before the possible throw, so that the scene can be requested again after a failure.
    std::erase(_loading, name);
    const std::string text = fmt::format("Load scene failure, scene asset name '{}', status '{}', error message '{}'.",
                                         name, EnumName(status), error);
    if (LoadSceneFailure.empty()) {
        throw Error(text);
    }
    LoadSceneFailure.Invoke(*LoadSceneFailureEventArgs::Create(name, text, userData));
}

void SceneCommon::OnLoadUpdate(const std::string& name, float progress, const Value& userData) {
    if (!LoadSceneUpdate.empty()) {
        LoadSceneUpdate.Invoke(*LoadSceneUpdateEventArgs::Create(name, progress, userData));
    }
}

void SceneCommon::OnUnloadSuccess(const std::string& name, const Value& userData) {
    std::erase(_unloading, name);
    std::erase(_loaded, name);
    UnloadSceneSuccess.Notify(*UnloadSceneSuccessEventArgs::Create(name, userData));
    RefreshSceneOrder();
}

void SceneCommon::OnUnloadFailure(const std::string& name, const Value& userData) {
    std::erase(_unloading, name);
    if (UnloadSceneFailure.empty()) {
        throw Error(fmt::format("Unload scene failure, scene asset name '{}'.", name));
    }
    UnloadSceneFailure.Invoke(*UnloadSceneFailureEventArgs::Create(name, userData));
}

void SceneCommon::OnActiveSceneChanged(TEventArgs& e) {
    const Ref<Scene> last = dynamic_cast<const SceneActiveChangedEventArgs&>(e).LastActiveScene();
    if (_loadMode != LoadSceneMode::Single || !last) {
        return;
    }
    // Stored addresses are compared by the scene name they contain. A scene that this module did
    // not load, such as the first one, has no address here and is unloaded through the engine
    // directly.
    const auto address = std::ranges::find(_loaded, last->name(), &LoadCommon::GetSceneName);
    if (address == _loaded.end()) {
        SceneManager::Get().UnloadAsync(last->name());
    } else if (!SceneIsUnloading(*address)) {
        UnloadScene(*address);
    }
}

// After loading A and then B the order is B, A; unloading B leaves A as the newest. Once the order
// is empty the first scene takes over, or whichever is active if that is gone. A newest scene that
// the engine can't find by name is logged, and the active one stays.
void SceneCommon::RefreshSceneOrder() {
    const auto* newest = _sceneOrder.First();
    if (!newest) {
        SetActiveScene(_firstScene ? _firstScene : SceneManager::Get().activeScene());
    } else if (const Ref<Scene> scene = SceneManager::Get().GetSceneByName(LoadCommon::GetSceneName(newest->Value()))) {
        SetActiveScene(scene);
    } else {
        qv::log().Error(fmt::format("Active scene '{}' is invalid.", newest->Value()));
    }
}

void SceneCommon::SetActiveScene(const Ref<Scene>& scene) {
    const Ref<Scene> active = SceneManager::Get().activeScene();
    const Ref<Scene> announced = std::exchange(_announcedScene, scene);
    // Normally this is the scene being left. If the announced scene was unloaded and its reference
    // is empty, `last` stays empty even when the engine has already activated `scene` itself, so
    // the change is still announced.
    const Ref<Scene> last = announced && active != scene ? active : announced;
    if (last != scene) {
        SceneManager::Get().activeScene(scene);
        qv::events().Event(SceneActiveChangedEventArgs::Create(last, scene));
        SetUpEventSystem();
    }
}

} // namespace QV
