#pragma once

#include "engine/core/Signal.h"
#include "framework/presentation/scene/SceneEventArgs.h"

namespace QV {

enum class LoadSceneMode {
    Single,   ///< The scene that was active before is unloaded.
    Additive, ///< It stays.
};

/// Loads and unloads scenes, and keeps the one loaded last active.
class ISceneCommon {
public:
    virtual ~ISceneCommon() = default;

    /// A failure that nobody listens to is thrown.
    Signal<const LoadSceneSuccessEventArgs&> LoadSceneSuccess;
    Signal<const LoadSceneFailureEventArgs&> LoadSceneFailure;
    Signal<const LoadSceneUpdateEventArgs&> LoadSceneUpdate;
    Signal<const UnloadSceneSuccessEventArgs&> UnloadSceneSuccess;
    Signal<const UnloadSceneFailureEventArgs&> UnloadSceneFailure;

    /// Both throw while the scene is loading or unloading, and when there is nothing to do.
    virtual void LoadScene(const std::string& sceneAssetName, const Value& userData = {}) = 0;
    virtual void UnloadScene(const std::string& sceneAssetName, const Value& userData = {}) = 0;

    virtual LoadSceneMode LoadMode() const = 0;
    virtual void LoadMode(LoadSceneMode value) = 0;
};

} // namespace QV
