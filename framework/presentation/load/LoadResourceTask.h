#pragma once

#include "framework/presentation/load/LoadTaskBase.h"

namespace QV {

/// The load of one asset or of a folder.
class LoadResourceTask final : public LoadTaskBase {
public:
    static Pooled<LoadResourceTask> Create(int serialId, std::string_view assetName, const Type& assetType,
                                           const LoadCallbacks& callbacks, bool bDirectory, const Value& userData,
                                           bool bCanRelease);

    bool IsScene() const override { return false; }
    void OnLoadAssetSuccess(const std::shared_ptr<Asset>& asset, float duration) override;
    void OnLoadAssetFailure(Enums::LoadStatus status, const std::string& errorMessage) override;
    void OnLoadAssetUpdate(float progress) override;
    void Clear() override;

private:
    std::optional<LoadCallbacks> _callbacks;
};

} // namespace QV
