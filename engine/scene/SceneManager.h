#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// A scene's load or unload, which happens at the start of the next frame.
struct SceneOperation {
    bool isDone = false;
    bool succeeded = false;
    Signal<> completed;

    float progress() const { return isDone ? 1.0f : 0.0f; }
};

/// The loaded scenes, the one kept across loads, and the destruction of their objects. Loads are additive.
class SceneManager {
public:
    SceneManager();

    /// That of the running engine.
    static SceneManager& Get();

    /// Loads "scene/" + `name`: a template whose root's children become the scene's roots. Throws when there is none.
    /// The first scene loaded takes the place of the engine's initial one while that is still empty.
    Ref<Scene> Load(std::string_view name);
    std::shared_ptr<SceneOperation> LoadAsync(std::string name);
    /// Fails for a scene that is not loaded and for the only one.
    std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

    int sceneCount() const { return int(_scenes.size()); }
    Ref<Scene> GetSceneAt(int index) const;
    Ref<Scene> GetSceneByName(std::string_view name) const;
    Scene& keptScene() { return _keptScene; }

    /// The scene in which new root objects are made.
    Ref<Scene> activeScene() const { return _activeScene; }
    void activeScene(const Ref<Scene>& scene);

    /// The root objects of all scenes, the kept one last.
    std::vector<Ref<SceneObject>> roots() const;

    /// Every `T` in all scenes.
    template <class T> std::vector<Ref<T>> FindComponents(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& root : roots()) {
            if (includeInactive || root->activeSelf()) {
                const auto below = root->GetComponentsInChildren<T>(includeInactive);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    /// Changes whenever an object or a component comes, goes, moves in the hierarchy or is switched on or off.
    std::uint64_t structureVersion() const { return _structureVersion; }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;
    friend class Transform;

    struct PendingOperation {
        std::shared_ptr<SceneOperation> operation;
        Delegate<bool()> work;
    };

    std::shared_ptr<SceneOperation> Schedule(Delegate<bool()> work);
    bool Unload(std::string_view name);
    void RunOperations();
    void AnnounceQuit() const;
    void DestroyEverything();
    void RunDestruction();
    void End(Object& doomed);
    void Free(Object& doomed);

    /// Calls `hook` on the components of `root` and all below it, whatever the hook does to the hierarchy.
    void ForEachComponent(SceneObject& root, void (*hook)(Component&));

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _keptScene{"KeptAcrossLoads", true};
    Ref<Scene> _activeScene;
    std::vector<PendingOperation> _operations;
    std::vector<Ref<Object>> _doomed;
    std::vector<std::unique_ptr<Component>> _replacedTransforms;
    std::vector<Ref<Component>> _visitStack;
    std::uint64_t _structureVersion = 0;
};

} // namespace Engine
