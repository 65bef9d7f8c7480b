#pragma once

#include "framework/kernel/tasks/ITaskAgent.h"
#include "framework/presentation/load/ILoadCommonHelper.h"
#include "framework/presentation/load/LoadTaskBase.h"

namespace QV {

class LoadCommon;
class ResourceObject;

/// Serves a load task from the asset pool, or else has its helper load it. What a task's callback throws is logged
/// and costs neither the agent nor the other tasks anything.
class LoadCommonAgent final : public Object, public ITaskAgent<LoadTaskBase> {
public:
    LoadCommonAgent(const Ref<ILoadCommonHelper>& helper, LoadCommon& loadCommon);

    LoadTaskBase* Task() const override { return _task; }
    void Initialize() override;
    void Update(float, float) override {}
    void Shutdown() override;
    StartTaskStatus Start(LoadTaskBase& task) override;
    void Reset() override;

    /// Whether any agent has an engine request for that name running.
    bool IsAssetLoading(const std::string& assetName) const;

private:
    void OnUpdate(const LoadUpdateEventArgs& e);
    void OnLoadComplete(const LoadCompleteEventArgs& e);
    void OnError(const LoadErrorEventArgs& e);
    void OnAssetObjectReady(ResourceObject& record);
    void EndRequest();

    Ref<ILoadCommonHelper> _helper;
    LoadCommon& _loadCommon;
    LoadTaskBase* _task = nullptr;
    bool _hasRequest = false;
};

} // namespace QV
