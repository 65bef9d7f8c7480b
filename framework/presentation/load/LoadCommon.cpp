/*
 * Loads assets, folders and scenes and pools them by path. Immediate loads look in the pool first
 * and register what they read; queued ones become tasks for a fixed set of agents, driven by
 * Update(). Each asset registered here also goes into a set of pointers, which UnloadAsset()
 * consults before it gives a hold back. A loaded scene has a marker asset in the pool, so
 * unloading the scene gives back a record as well.
 */
#include "framework/presentation/load/LoadCommon.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/load/LoadCommonAgent.h"
#include "framework/presentation/load/LoadResourceTask.h"
#include "framework/presentation/load/LoadSceneTask.h"
#include "framework/presentation/load/ResourceAgentHelper.h"

#include <fmt/format.h>

namespace QV {

REFLECT(LoadCommon, ModuleAbstract, AssetPool_Capacity, AssetPool_AutoReleaseInterval, LoadAssetAsync,
        LoadAssetAllAsync, UnloadAsset, LoadSceneAsync, UnloadScene, GetSceneAddress, GetSceneName)

namespace {

// Each agent's helper runs one request at a time, so this bounds how many queued loads run
// together.
constexpr int kAgentCount = 5;
constexpr int kPoolCapacity = 50;
constexpr float kPoolAutoReleaseInterval = 120;
constexpr std::string_view kSceneExtension = ".prefab.json";

IObjectPoolManager& Pools() { return ModuleEntry::GetModule<IObjectPoolManager>(); }

} // namespace

ILoadCommon& qv::load() { return ModuleEntry::GetModule<ILoadCommon>(); }

LoadCommon::LoadCommon() : _assetPool(Pools().CreateMultiSpawnObjectPool<ResourceObject>("Asset Pool")) {
    _assetPool->Capacity(kPoolCapacity);
    _assetPool->AutoReleaseInterval(kPoolAutoReleaseInterval);
    // The agents' helpers live on objects below the manager, so without one no agents are added.
    if (const auto manager = qv::manager()) {
        manager->StartRoutine(EndInitialisation(this));
        for (int i = 0; i < kAgentCount; ++i) {
            const auto object = SceneObject::Create(fmt::format("ResourceLoadAgent{}", i), manager->transform());
            _taskPool.AddAgent(std::make_unique<LoadCommonAgent>(object->AddComponent<ResourceAgentHelper>(), *this));
        }
    }
}

void LoadCommon::LoadAssetAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                                const Value& userData, bool bCanRelease) {
    // An empty path is only logged: no task is made and no callback runs.
    if (path.empty()) {
        qv::log().Error("QV.load LoadAssetAsync path ::{null}");
        return;
    }
    _taskPool.AddTask(
        LoadResourceTask::Create(++_lastSerialId, path, assetType, callbacks, false, userData, bCanRelease));
}

void LoadCommon::LoadAssetAllAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                                   bool bCanRelease, const Value& userData) {
    _taskPool.AddTask(
        LoadResourceTask::Create(++_lastSerialId, path, assetType, callbacks, true, userData, bCanRelease));
}

void LoadCommon::UnloadAsset(const std::shared_ptr<Asset>& asset) {
    if (!asset) {
        throw Error("Asset is invalid.");
    }
    // An asset that was never registered is only noted in the developer log, whereas null throws.
    if (_pooledAssets.contains(asset.get())) {
        _assetPool->Unspawn(asset.get());
    } else {
        qv::log().Dev("UnloadAsset Fail --- asset:{0} no in _dAssetPool", asset->ToString());
    }
}

void LoadCommon::LoadSceneAsync(std::string_view sceneName, const LoadSceneCallbacks& callbacks,
                                const Value& userData) {
    _taskPool.AddTask(LoadSceneTask::Create(++_lastSerialId, GetSceneAddress(sceneName), callbacks, userData));
}

void LoadCommon::UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                             const Value& userData) {
    // Taking the marker out at once makes a second unload of the scene throw while the first is
    // still running.
    const auto marker = _sceneToAsset.extract(sceneAssetName);
    if (!marker) {
        throw Error(fmt::format("Can not find asset of scene '{}'.", sceneAssetName));
    }
    _assetPool->UnspawnStrong(marker.mapped().get());
    const auto operation = SceneManager::Get().UnloadAsync(GetSceneName(sceneAssetName));
    operation->completed.Add({this, [=, this, outcome = operation.get()] {
                                  if (outcome->succeeded) {
                                      callbacks.UnloadSceneSuccessCallback()(sceneAssetName, userData);
                                  } else {
                                      // The scene was not unloaded, so it gets a new marker and
                                      // can be unloaded again later.
                                      RegisterScene(sceneAssetName);
                                      callbacks.UnloadSceneFailureCallback()(sceneAssetName, userData);
                                  }
                              }});
}

std::string LoadCommon::GetSceneName(std::string_view sSceneAddress) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole address is the name.
    const std::string_view name = sSceneAddress.substr(sSceneAddress.rfind('/') + 1);
    if (name.empty()) {
        qv::log().Error(sSceneAddress.empty() ? "Scene asset name is invalid."
                                              : fmt::format("Scene asset name '{}' is invalid.", sSceneAddress));
    }
    // "a/b/Main.prefab.json" becomes "Main". A name without the extension stays whole, as does one
    // that consists of nothing else.
    const std::size_t extension = name.rfind(kSceneExtension);
    return std::string(extension == 0 ? name : name.substr(0, extension));
}

void LoadCommon::Update(float elapseSeconds, float realElapseSeconds) {
    _taskPool.Update(elapseSeconds, realElapseSeconds);
}

void LoadCommon::Shutdown() {
    // Tasks stop before the pool goes, since the agents refer back to this module.
    _taskPool.Shutdown();
    _sceneToAsset.clear();
    Pools().DestroyObjectPool(_assetPool);
}

// The reference is tested after the wait, as the module may be gone a frame later.
Routine LoadCommon::EndInitialisation(Ref<LoadCommon> module) {
    co_await NextFrame{};
    if (module) {
        module->bInitEnd = true;
    }
}

std::shared_ptr<Asset> LoadCommon::LoadOne(std::string_view path, const Type& type, bool bCanRelease) {
    if (const ResourceObject* pooled = _assetPool.Spawn(path)) {
        const std::shared_ptr<Asset> asset = pooled->asset();
        if (!asset->GetType().IsA(type)) {
            // Spawn has already added a hold, which must go back before the throw. The local
            // pointer keeps the asset alive for the message.
            UnloadAsset(asset);
            throw Error(fmt::format("The asset '{}' is a {}, not a {}.", path, asset->GetType().name(), type.name()));
        }
        return asset;
    }
    // A failed load is not remembered, so the next call tries again. The bCanRelease flag counts
    // only here: an asset found in the pool keeps the setting it was registered with.
    const std::shared_ptr<Asset> asset = Resources::Get().Load(path, type);
    return asset ? Register(path, asset, bCanRelease).asset() : nullptr;
}

std::shared_ptr<Asset> LoadCommon::LoadNamed(std::string_view path, const Type& type, std::string_view subName) {
    const std::shared_ptr<AssetList> folder = LoadFolder(path, type);
    for (const auto& asset : folder->assets()) {
        // The type is tested again because a pooled folder list may have been loaded for another
        // type.
        if (asset->name() == subName && asset->GetType().IsA(type)) {
            return asset;
        }
    }
    qv::log().Error(
        fmt::format("LoadCommon LoadAsset Fail --- T:{} subName:{}-- path:{}", type.fullName(), subName, path));
    return nullptr;
}

std::shared_ptr<AssetList> LoadCommon::LoadFolder(std::string_view path, const Type& type) {
    if (const ResourceObject* pooled = _assetPool.Spawn(path)) {
        if (auto list = std::dynamic_pointer_cast<AssetList>(pooled->asset())) {
            return list;
        }
        // The path is pooled as a single asset, so the hold just taken goes back and the folder is
        // loaded afresh.
        _assetPool->Unspawn(pooled->Target());
    }
    auto list = std::make_shared<AssetList>(Resources::Get().LoadAll(path, type));
    Register(path, list, true);
    return list;
}

ResourceObject& LoadCommon::Register(std::string_view name, const std::shared_ptr<Asset>& asset, bool bCanRelease) {
    Pooled<ResourceObject> owned = ResourceObject::Create(name, asset, this, bCanRelease);
    // Taken before the move; the reference stays valid because the pool then owns the record.
    ResourceObject& record = *owned;
    _assetPool.Register(std::move(owned), true);
    // Without this entry UnloadAsset() would not find the asset, and its hold would stay.
    _pooledAssets.insert(asset.get());
    return record;
}

// Gives a loaded scene its marker in the pool, unless it has one already or there is no pool.
void LoadCommon::RegisterScene(const std::string& sceneAssetName) {
    if (_assetPool && !_sceneToAsset.contains(sceneAssetName)) {
        _sceneToAsset.emplace(sceneAssetName, Register(sceneAssetName, std::make_shared<SceneAsset>(), true).asset());
    }
}

} // namespace QV
