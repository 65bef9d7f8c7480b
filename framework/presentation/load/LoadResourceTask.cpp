#include "framework/presentation/load/LoadResourceTask.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/kernel/qv.h"

namespace QV {

namespace {

constexpr int kPriority = 1;

/// A game need not have settings of its own.
constexpr std::string_view kOptionalAsset = "config/SDKConfig";

} // namespace

Pooled<LoadResourceTask> LoadResourceTask::Create(int serialId, std::string_view assetName, const Type& assetType,
                                                  const LoadCallbacks& callbacks, bool bDirectory,
                                                  const Value& userData, bool bCanRelease) {
    auto task = ReferencePool::Acquire<LoadResourceTask>();
    task->Initialize(serialId, "", kPriority, userData);
    task->SetRequest(assetName, assetType, bDirectory, bCanRelease);
    task->_callbacks = callbacks;
    return task;
}

void LoadResourceTask::OnLoadAssetSuccess(const std::shared_ptr<Asset>& asset, float duration) {
    _callbacks->LoadAssetSuccessCallback()(AssetName(), asset, duration, UserData());
}

void LoadResourceTask::OnLoadAssetFailure(Enums::LoadStatus status, const std::string& errorMessage) {
    const bool isOptional = AssetName() == kOptionalAsset;
    _callbacks->LoadAssetFailureCallback()(AssetName(), status, errorMessage, UserData());
    if (isOptional) {
        qv::log().Warning(errorMessage);
    } else {
        qv::log().Error(errorMessage);
    }
}

void LoadResourceTask::OnLoadAssetUpdate(float progress) {
    _callbacks->LoadAssetUpdateCallback()(AssetName(), progress, UserData());
}

void LoadResourceTask::Clear() {
    LoadTaskBase::Clear();
    _callbacks.reset();
}

} // namespace QV
