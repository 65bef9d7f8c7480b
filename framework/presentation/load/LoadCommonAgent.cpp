#include "framework/presentation/load/LoadCommonAgent.h"

#include "engine/platform/Clock.h"
#include "framework/presentation/load/LoadCommon.h"

namespace QV {

LoadCommonAgent::LoadCommonAgent(const Ref<ILoadCommonHelper>& helper, LoadCommon& loadCommon)
    : _helper(helper), _loadCommon(loadCommon) {
    if (!helper) {
        throw Error("Load resource agent helper is invalid.");
    }
}

void LoadCommonAgent::Initialize() {
    _helper->LoadResourceAgentHelperUpdate.Add({this, &LoadCommonAgent::OnUpdate});
    _helper->LoadResourceAgentHelperLoadComplete.Add({this, &LoadCommonAgent::OnLoadComplete});
    _helper->LoadResourceAgentHelperError.Add({this, &LoadCommonAgent::OnError});
}

void LoadCommonAgent::Shutdown() {
    Reset();
    if (_helper) {
        _helper->LoadResourceAgentHelperUpdate.Remove({this, &LoadCommonAgent::OnUpdate});
        _helper->LoadResourceAgentHelperLoadComplete.Remove({this, &LoadCommonAgent::OnLoadComplete});
        _helper->LoadResourceAgentHelperError.Remove({this, &LoadCommonAgent::OnError});
    }
}

StartTaskStatus LoadCommonAgent::Start(LoadTaskBase& task) {
    const std::string& name = task.AssetName();
    if (IsAssetLoading(name)) {
        return StartTaskStatus::HasToWait;
    }
    _task = &task;
    task.StartTime(Clock::Get().MonotonicSeconds());
    if (ResourceObject* pooled = task.IsScene() ? nullptr : _loadCommon._assetPool.Spawn(name)) {
        OnAssetObjectReady(*pooled);
        return StartTaskStatus::Done;
    }
    _loadCommon._loadingAssetNames.insert(name);
    _hasRequest = true;
    if (task.IsScene()) {
        _helper->LoadSceneAsync(name);
    } else if (task.IsDirectory()) {
        _helper->LoadAssetAllAsync(name, task.AssetType());
    } else {
        _helper->LoadAssetAsync(name, task.AssetType());
    }
    return StartTaskStatus::CanResume;
}

void LoadCommonAgent::Reset() {
    EndRequest();
    if (_helper) {
        _helper->Reset();
    }
    _task = nullptr;
}

bool LoadCommonAgent::IsAssetLoading(const std::string& assetName) const {
    return _loadCommon._loadingAssetNames.contains(assetName);
}

void LoadCommonAgent::OnUpdate(const LoadUpdateEventArgs& e) {
    Guard([&] { _task->OnLoadAssetUpdate(e.Progress()); });
}

void LoadCommonAgent::OnLoadComplete(const LoadCompleteEventArgs& e) {
    EndRequest();
    _task->Done(true);
    // An immediate load may have pooled the asset meanwhile.
    ResourceObject* pooled = _loadCommon._assetPool.Spawn(_task->AssetName());
    OnAssetObjectReady(pooled ? *pooled : _loadCommon.Register(_task->AssetName(), e.Asset(), true));
}

void LoadCommonAgent::OnError(const LoadErrorEventArgs& e) {
    EndRequest();
    _task->Done(true);
    Guard([&] { _task->OnLoadAssetFailure(e.Status(), e.ErrorMessage()); });
}

void LoadCommonAgent::OnAssetObjectReady(ResourceObject& record) {
    // Copied, as the callback may have the record released.
    const std::shared_ptr<Asset> asset = record.asset();
    if (_task->IsScene()) {
        _loadCommon._sceneToAsset.emplace(_task->AssetName(), asset);
    }
    record.CustomCanReleaseFlag(_task->CanRelease());
    Guard([&] { _task->OnLoadAssetSuccess(asset, float(Clock::Get().MonotonicSeconds() - _task->StartTime())); });
}

void LoadCommonAgent::EndRequest() {
    if (std::exchange(_hasRequest, false)) {
        _loadCommon._loadingAssetNames.erase(_task->AssetName());
    }
}

} // namespace QV
