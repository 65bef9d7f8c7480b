#pragma once

#include "engine/scene/Routine.h"
#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "framework/kernel/tasks/TaskPool.h"
#include "framework/presentation/load/ILoadCommon.h"
#include "framework/presentation/load/LoadSceneCallbacks.h"
#include "framework/presentation/load/LoadTaskBase.h"
#include "framework/presentation/load/ResourceObject.h"

#include <set>

namespace QV {

/// The load module: five agents work its queued tasks off, and the "Asset Pool" keeps what has been loaded.
class LoadCommon final : public ModuleAbstract, public ILoadCommon {
public:
    LoadCommon();

    using ILoadCommon::LoadAssetAllAsync;
    using ILoadCommon::LoadAssetAsync;

    int AssetPool_Capacity() const override { return _assetPool->Capacity(); }
    void AssetPool_Capacity(int value) override { _assetPool->Capacity(value); }
    float AssetPool_AutoReleaseInterval() const override { return _assetPool->AutoReleaseInterval(); }
    void AssetPool_AutoReleaseInterval(float value) override { _assetPool->AutoReleaseInterval(value); }

    void LoadAssetAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                        const Value& userData, bool bCanRelease) override;
    void LoadAssetAllAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                           bool bCanRelease, const Value& userData) override;
    void UnloadAsset(const std::shared_ptr<Asset>& asset) override;

    /// Adds a scene to the loaded ones. It waits behind all queued asset loads.
    void LoadSceneAsync(std::string_view sceneName, const LoadSceneCallbacks& callbacks, const Value& userData = {});
    /// Throws for a scene that was not loaded through this module.
    void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                     const Value& userData = {});

    /// The asset name that a scene is loaded by. There is no catalogue of addresses, so that is its name.
    static std::string GetSceneAddress(std::string_view sceneName) { return std::string(sceneName); }
    /// The bare name in a scene's address; empty, with an error in the log, when there is none.
    static std::string GetSceneName(std::string_view sSceneAddress);

    int iPriority() const override { return 5; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    friend class LoadCommonAgent;
    friend class ResourceObject;

    static Routine EndInitialisation(Ref<LoadCommon> module);

    std::shared_ptr<Asset> LoadOne(std::string_view path, const Type& type, bool bCanRelease) override;
    std::shared_ptr<Asset> LoadNamed(std::string_view path, const Type& type, std::string_view subName) override;
    std::shared_ptr<AssetList> LoadFolder(std::string_view path, const Type& type) override;

    /// Pools a loaded asset and gives its record, with one more hold.
    ResourceObject& Register(std::string_view name, const std::shared_ptr<Asset>& asset, bool bCanRelease);
    void RegisterScene(const std::string& sceneAssetName);

    IObjectPool<ResourceObject> _assetPool;
    std::set<const Asset*> _pooledAssets;
    TextMap<std::shared_ptr<Asset>> _sceneToAsset;
    std::set<std::string> _loadingAssetNames; // Those whose engine request is running.
    int _lastSerialId = 0;
    TaskPool<LoadTaskBase> _taskPool;

    REFLECTED
};

} // namespace QV
