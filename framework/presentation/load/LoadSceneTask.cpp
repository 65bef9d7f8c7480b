#include "framework/presentation/load/LoadSceneTask.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"

namespace QV {

Pooled<LoadSceneTask> LoadSceneTask::Create(int serialId, std::string_view assetName,
                                            const LoadSceneCallbacks& callbacks, const Value& userData) {
    auto task = ReferencePool::Acquire<LoadSceneTask>();
    task->Initialize(serialId, "", 0, userData);
    task->SetRequest(assetName, Asset::StaticType(), false, true);
    task->_callbacks = callbacks;
    return task;
}

void LoadSceneTask::OnLoadAssetSuccess(const std::shared_ptr<Asset>&, float duration) {
    _callbacks->LoadSceneSuccessCallback()(AssetName(), duration, UserData());
}

void LoadSceneTask::OnLoadAssetFailure(Enums::LoadStatus status, const std::string& errorMessage) {
    _callbacks->LoadSceneFailureCallback()(AssetName(), status, errorMessage, UserData());
    qv::log().Error(errorMessage);
}

void LoadSceneTask::OnLoadAssetUpdate(float progress) {
    _callbacks->LoadSceneUpdateCallback()(AssetName(), progress, UserData());
}

void LoadSceneTask::Clear() {
    LoadTaskBase::Clear();
    _callbacks.reset();
}

} // namespace QV
