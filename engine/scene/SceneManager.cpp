/*
 * Keeps the list of loaded scenes and carries out the delayed work on them. Asynchronous loads and
 * unloads wait in a queue until `RunOperations`; doomed objects and components wait in another
 * until `RunDestruction`. That first runs the ending hooks for the whole queue and only then frees
 * memory, so hooks can still reach everything destroyed with them. Hooks may change the hierarchy
 * at almost any point, which is why the loops here work on copies, indices or weak references.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Error.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {

constexpr std::string_view kInitialSceneName = "Initial";

} // namespace

SceneManager::SceneManager() {
    _activeScene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(kInitialSceneName), true));
}

Ref<Scene> SceneManager::Load(std::string_view name) {
    const auto content = Resources::Get().Require<Template>(std::string("scene/").append(name));
    // Copied as one tree, so that references between the roots lead into the copy.
    Scene workshop("");
    // The workshop is not loaded, so the copies stay inactive and run no hooks yet. It frees the
    // emptied holder when this method returns.
    const SceneObject& holder = workshop.CopyObject(content->root(), "");

    if (_scenes.front()->name() == kInitialSceneName && _scenes.front()->roots().empty()) {
        _scenes.erase(_scenes.begin());
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::string(name), true));
    // Erasing the initial scene above cleared this reference if it was the active one; otherwise
    // the active scene stays as it was.
    if (!_activeScene) {
        _activeScene = scene;
    }
    std::vector<SceneObject*> arrivals;
    // `MoveTo` takes the root out of the holder, so the front is a new child each time and their
    // order is kept.
    while (!holder.children().empty()) {
        arrivals.push_back(holder.children().front().get());
        arrivals.back()->MoveTo(scene, nullptr);
    }
    // Activated only after all roots have arrived, so the hooks of the first can already find the
    // last.
    for (SceneObject* root : arrivals) {
        root->RefreshActivity();
    }
    return scene;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string name) {
    return Schedule(
        [this, name = std::move(name)] { return Resources::Get().Load<Template>("scene/" + name) && Load(name); });
}

std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(std::string name) {
    return Schedule([this, name = std::move(name)] { return Unload(name); });
}

Ref<Scene> SceneManager::GetSceneAt(int index) const {
    return index >= 0 && index < sceneCount() ? _scenes[std::size_t(index)].get() : nullptr;
}

Ref<Scene> SceneManager::GetSceneByName(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    return found == _scenes.end() ? nullptr : found->get();
}

void SceneManager::activeScene(const Ref<Scene>& scene) {
    // The kept scene counts as loaded but is refused here, or else new root objects would be made
    // in it.
    if (!scene->isLoaded() || scene == &_keptScene) {
        throw Error("\"" + scene->name() + "\" cannot be the active scene.");
    }
    _activeScene = scene;
}

std::vector<Ref<SceneObject>> SceneManager::roots() const {
    std::vector<Ref<SceneObject>> all;
    const auto add = [&](const Scene& scene) {
        for (const auto& root : scene.roots()) {
            all.emplace_back(*root);
        }
    };
    for (const auto& scene : _scenes) {
        add(*scene);
    }
    add(_keptScene);
    return all;
}

std::shared_ptr<SceneOperation> SceneManager::Schedule(Delegate<bool()> work) {
    // The caller and the queue share the operation, so either may let go of it first.
    _operations.push_back({std::make_shared<SceneOperation>(), std::move(work)});
    return _operations.back().operation;
}

bool SceneManager::Unload(std::string_view name) {
    const Ref<Scene> scene = GetSceneByName(name);
    // Refusing to remove the last scene is also what lets `Load` use `_scenes.front()` unchecked.
    // The kept scene is not in this count.
    if (!scene || sceneCount() == 1) {
        return false;
    }
    if (scene == _activeScene) {
        // At least two scenes exist here, so there is another to take over: unloading number 0
        // activates number 1, and unloading number 2 activates number 0.
        _activeScene = GetSceneAt(scene == GetSceneAt(0) ? 1 : 0);
    }
    // Repeated because an `OnDestroy` may create new root objects in this very scene.
    while (!scene->roots().empty()) {
        for (const auto& root : scene->roots()) {
            root->Destroy();
        }
        RunDestruction();
    }
    std::erase_if(_scenes, [&](const auto& each) { return scene == each.get(); });
    return true;
}

void SceneManager::RunOperations() {
    // The queue is taken whole, so operations scheduled by this work or by a `completed` listener
    // wait for the next call.
    for (const PendingOperation& pending : std::exchange(_operations, {})) {
        // If the work throws, `succeeded` stays false, but the operation is still marked done and
        // announced.
        Guard([&] { pending.operation->succeeded = pending.work(); });
        pending.operation->isDone = true;
        pending.operation->completed.Notify();
    }
}

void SceneManager::AnnounceQuit() const {
    for (const Ref<Component>& component : FindComponents<Component>(true)) {
        if (component->_life == Component::Life::Created) {
            Guard([&] { component->OnApplicationQuit(); });
        }
    }
}

void SceneManager::DestroyEverything() {
    _operations.clear();
    for (auto left = roots(); !left.empty(); left = roots()) {
        for (const Ref<SceneObject>& root : left) {
            root->Destroy();
        }
        RunDestruction();
    }
}

void SceneManager::RunDestruction() {
    while (!_doomed.empty()) {
        // All hooks run before anything is freed. They may doom more, or move objects into a doomed tree.
        std::uint64_t seenVersion = 0;
        // Another pass follows whenever the structure changed during the last one. Components that
        // have already ended do nothing when visited again, so the passes settle once the hooks
        // stop changing things.
        do {
            seenVersion = _structureVersion;
            for (std::size_t i = 0; i < _doomed.size(); ++i) { // NOLINT(*-loop-convert)
                if (Object* doomed = _doomed[i].Get()) {
                    End(*doomed);
                }
            }
        } while (seenVersion != _structureVersion);

        for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
            // An entry may already be gone, as when a parent and its child were both doomed and
            // the parent was freed first.
            if (doomed) {
                Free(*doomed);
            }
        }
    }
    _replacedTransforms.clear();
}

void SceneManager::End(Object& doomed) {
    if (auto* object = dynamic_cast<SceneObject*>(&doomed)) {
        // Disables the whole tree first, so that its `OnDisable` hooks come before the first
        // `OnDestroy`.
        object->SetActive(false);
        ForEachComponent(*object, [](Component& component) {
            // A hook run earlier in this pass may have moved the component's object out of the
            // doomed tree; it then survives.
            if (component.isDestroyed()) {
                component.RunDestruction();
            }
        });
    } else {
        static_cast<Component&>(doomed).RunDestruction();
    }
}

void SceneManager::Free(Object& doomed) {
    if (auto* object = dynamic_cast<SceneObject*>(&doomed)) {
        SceneObject* const parent = object->parent();
        // Dropping the returned pointer frees the object and all below it, hence the parent is
        // read beforehand.
        object->Detach();
        if (parent) {
            parent->AnnounceChildrenChanged();
        }
    } else {
        auto& siblings = static_cast<Component&>(doomed).sceneObject()._components;
        const auto position = std::ranges::find(siblings, &doomed, &std::unique_ptr<Component>::get);
        const auto freed = std::move(*position);
        siblings.erase(position);
        ++_structureVersion;
    }
}

void SceneManager::ForEachComponent(SceneObject& root, void (*hook)(Component&)) {
    // Nested calls stack their lists on one buffer, so that switching objects on and off allocates nothing.
    const std::size_t first = _visitStack.size();
    root.Walk(true, [&](const SceneObject& object) {
        for (const auto& component : object.components()) {
            _visitStack.emplace_back(*component);
        }
    });
    for (std::size_t i = first, end = _visitStack.size(); i < end; ++i) {
        // The pointer is fetched before the hook runs, since a nested visit may grow the buffer
        // and move its entries. Components freed meanwhile are skipped.
        if (Component* component = _visitStack[i].Get()) {
            hook(*component);
        }
    }
    _visitStack.resize(first);
}

} // namespace Engine
