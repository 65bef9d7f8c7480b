#pragma once

#include "framework/presentation/load/LoadSceneCallbacks.h"
#include "framework/presentation/load/LoadTaskBase.h"

namespace QV {

class LoadSceneTask final : public LoadTaskBase {
public:
    static Pooled<LoadSceneTask> Create(int serialId, std::string_view assetName, const LoadSceneCallbacks& callbacks,
                                        const Value& userData);

    bool IsScene() const override { return true; }
    void OnLoadAssetSuccess(const std::shared_ptr<Asset>& asset, float duration) override;
    void OnLoadAssetFailure(Enums::LoadStatus status, const std::string& errorMessage) override;
    void OnLoadAssetUpdate(float progress) override;
    void Clear() override;

private:
    std::optional<LoadSceneCallbacks> _callbacks;
};

} // namespace QV
