/*
 * Declares the scene module, which tracks scenes by address in three lists and picks the active
 * one from a fourth, ordered by age. The loader's callbacks move addresses between the lists, so
 * the private handlers are where the state changes once a request is under way.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/containers/LinkedListed.h"
#include "framework/presentation/load/LoadCallbacks.h"
#include "framework/presentation/scene/ISceneCommon.h"

namespace QV {

/// The scene module. Only the active scene has a working event system and audio listener.
class SceneCommon final : public ModuleAbstract, public ISceneCommon {
public:
    SceneCommon();

    void LoadScene(const std::string& sceneAssetName, const Value& userData = {}) override;
    void UnloadScene(const std::string& sceneAssetName, const Value& userData = {}) override;
    LoadSceneMode LoadMode() const override { return _loadMode; }
    // Takes effect at the next change of the active scene; scenes that are already open stay open
    // until then.
    void LoadMode(LoadSceneMode value) override { _loadMode = value; }

    // These three queries throw on an empty name.
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    bool SceneIsUnloading(const std::string& sceneAssetName) const;

    int iPriority() const override { return 4; }
    void Shutdown() override;

private:
    void CheckAtRest(const std::string& name) const;
    void OnLoadSuccess(const std::string& name, float duration, const Value& userData);
    void OnLoadFailure(const std::string& name, Enums::LoadStatus status, const std::string& error,
                       const Value& userData);
    void OnLoadUpdate(const std::string& name, float progress, const Value& userData);
    void OnUnloadSuccess(const std::string& name, const Value& userData);
    void OnUnloadFailure(const std::string& name, const Value& userData);
    void OnActiveSceneChanged(TEventArgs& e);
    void RefreshSceneOrder();
    void SetActiveScene(const Ref<Scene>& scene);

    std::vector<std::string> _loaded;
    std::vector<std::string> _loading;
    // Addresses in here are in `_loaded` as well until the unloading succeeds.
    std::vector<std::string> _unloading;
    LinkedListed<std::string> _sceneOrder; // Newest first.
    // The scene at index 0 when the module was created; the fallback when the order is empty.
    Ref<Scene> _firstScene;
    Ref<Scene> _announcedScene; // Differs from the active one when the engine had to replace an unloaded scene.
    LoadSceneMode _loadMode = LoadSceneMode::Single;

    REFLECTED
};

} // namespace QV
