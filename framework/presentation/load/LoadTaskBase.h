#pragma once

#include "framework/kernel/tasks/TaskBase.h"
#include "framework/presentation/load/LoadCallbacks.h"

namespace QV {

/// One queued load, which reports its outcome to whoever asked for it.
class LoadTaskBase : public TaskBase {
public:
    const std::string& AssetName() const { return _assetName; }
    const Type& AssetType() const { return *_assetType; }
    bool IsDirectory() const { return _isDirectory; }
    bool CanRelease() const { return _canRelease; }
    virtual bool IsScene() const = 0;

    /// When an agent took the task, in the clock's monotonic seconds; 0 while it waits.
    double StartTime() const { return _startTime; }
    void StartTime(double value) { _startTime = value; }

    virtual void OnLoadAssetSuccess(const std::shared_ptr<Asset>& asset, float duration) = 0;
    virtual void OnLoadAssetFailure(Enums::LoadStatus status, const std::string& errorMessage) = 0;
    virtual void OnLoadAssetUpdate(float progress) = 0;

    std::string Description() const override { return _assetName; }

    void Clear() override {
        TaskBase::Clear();
        SetRequest("", Asset::StaticType(), false, false);
    }

protected:
    void SetRequest(std::string_view assetName, const Type& assetType, bool bDirectory, bool bCanRelease) {
        _assetName = assetName;
        _assetType = &assetType;
        _isDirectory = bDirectory;
        _canRelease = bCanRelease;
        _startTime = 0;
    }

private:
    std::string _assetName;
    const Type* _assetType = &Asset::StaticType();
    bool _isDirectory = false;
    bool _canRelease = false;
    double _startTime = 0;
};

} // namespace QV
