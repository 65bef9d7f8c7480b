#pragma once

#include "engine/resources/Asset.h"
#include "framework/kernel/pools/ObjectBase.h"

namespace QV {

class LoadCommon;

/// Stands for a loaded scene in the asset pool.
class SceneAsset final : public Asset {
    REFLECTED
};

/// The asset pool's record of one loaded asset, named by the path it was loaded by.
class ResourceObject final : public ObjectBase {
public:
    static Pooled<ResourceObject> Create(std::string_view name, std::shared_ptr<Asset> target,
                                         const Ref<LoadCommon>& resourceLoader, bool bCustomCanReleaseFlag);

    const std::shared_ptr<Asset>& asset() const { return _asset; }

    bool CustomCanReleaseFlag() const override { return _canRelease; }
    void CustomCanReleaseFlag(bool value) { _canRelease = value; }

    void Clear() override;

private:
    void Release(bool isShutdown) override;

    std::shared_ptr<Asset> _asset;
    Ref<LoadCommon> _loadCommon;
    bool _canRelease = true;

    REFLECTED
};

} // namespace QV
