#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/presentation/load/ILoadCommonHelper.h"

namespace QV {

/// Starts the engine's requests and polls them every frame.
class ResourceAgentHelper final : public ILoadCommonHelper {
public:
    void LoadAssetAsync(const std::string& assetName, const Type& assetType) override;
    void LoadSceneAsync(const std::string& sceneName) override;
    void LoadAssetAllAsync(const std::string& path, const Type& assetType) override;
    void Reset() override;

private:
    void Update() override;

    template <class F> bool TryStart(const std::string& assetName, F start);
    void PollAsset();
    void PollScene();
    /// Ends the request; null stands for a failure.
    void Finish(const std::shared_ptr<Asset>& asset);
    void Fail(const std::string& errorMessage);

    std::string _assetName;
    std::shared_ptr<ResourceRequest> _resourceRequest;
    std::shared_ptr<SceneOperation> _sceneRequest;

    REFLECTED
};

} // namespace QV
