#include "framework/presentation/load/ResourceAgentHelper.h"

#include "engine/reflect/Reflect.h"
#include "framework/presentation/load/LoadCommon.h"

#include <fmt/format.h>

namespace QV {

REFLECT(ResourceAgentHelper, Component)

template <class F> bool ResourceAgentHelper::TryStart(const std::string& assetName, F start) {
    _assetName = assetName;
    try {
        start();
        return true;
    } catch (const std::exception& error) {
        Fail(fmt::format("Can not load asset '{}' fail {}", assetName, error.what()));
        return false;
    }
}

void ResourceAgentHelper::LoadAssetAsync(const std::string& assetName, const Type& assetType) {
    TryStart(assetName, [&] { _resourceRequest = Resources::Get().LoadAsync(assetName, assetType); });
}

void ResourceAgentHelper::LoadSceneAsync(const std::string& sceneName) {
    if (TryStart(sceneName,
                 [&] { _sceneRequest = SceneManager::Get().LoadAsync(LoadCommon::GetSceneName(sceneName)); })) {
        _sceneRequest->completed.Add({this, &ResourceAgentHelper::PollScene});
    }
}

void ResourceAgentHelper::LoadAssetAllAsync(const std::string& path, const Type& assetType) {
    std::shared_ptr<Asset> list;
    if (TryStart(path, [&] { list = std::make_shared<AssetList>(Resources::Get().LoadAll(path, assetType)); })) {
        Finish(list);
    }
}

void ResourceAgentHelper::Reset() {
    _assetName.clear();
    _resourceRequest = nullptr;
    _sceneRequest = nullptr;
}

void ResourceAgentHelper::Update() {
    PollAsset();
    PollScene();
}

void ResourceAgentHelper::PollAsset() {
    if (const auto request = _resourceRequest; request && request->isDone) {
        Finish(request->asset);
    } else if (request) {
        LoadResourceAgentHelperUpdate.Invoke(*LoadUpdateEventArgs::Create(request->progress()));
    }
}

void ResourceAgentHelper::PollScene() {
    if (_sceneRequest && _sceneRequest->isDone) {
        Finish(_sceneRequest->succeeded ? std::make_shared<SceneAsset>() : nullptr);
    } else if (_sceneRequest) {
        LoadResourceAgentHelperUpdate.Invoke(*LoadUpdateEventArgs::Create(_sceneRequest->progress()));
    }
}

void ResourceAgentHelper::Finish(const std::shared_ptr<Asset>& asset) {
    if (!asset) {
        Fail(fmt::format("Can not load asset '{}' from asset bundle which is not exist.", _assetName));
        return;
    }
    Reset();
    LoadResourceAgentHelperLoadComplete.Invoke(*LoadCompleteEventArgs::Create(asset));
}

void ResourceAgentHelper::Fail(const std::string& errorMessage) {
    Reset();
    LoadResourceAgentHelperError.Invoke(*LoadErrorEventArgs::Create(Enums::LoadStatus::AssetError, errorMessage));
}

} // namespace QV
