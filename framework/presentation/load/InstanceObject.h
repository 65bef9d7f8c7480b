#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IObjectPool.h"

namespace Engine {
class Asset;
}

namespace QV {

/// An instance pool's record of one copy of a template, named by the template's path. It has a hold on the template.
class InstanceObject final : public ObjectBase {
public:
    struct PoolLimits {
        float seconds; ///< Both the time to expire and the time between release passes.
        int capacity;
    };

    /// A single-spawn pool. Developer logging selects the second limits, tight ones that show faults of pooling early.
    static IObjectPool<InstanceObject> CreatePool(std::string_view name, PoolLimits limits, PoolLimits developerLimits);

    static Pooled<InstanceObject> Create(std::string_view name, std::shared_ptr<Asset> prefabAsset,
                                         const Ref<SceneObject>& instance);

    /// Takes an idle instance of that path, if there is one, and drops those that were destroyed while they waited.
    static Ref<SceneObject> Spawn(const IObjectPool<InstanceObject>& pool, std::string_view path);

    void Clear() override;

private:
    void Release(bool isShutdown) override;

    std::shared_ptr<Asset> _prefabAsset;

    REFLECTED
};

} // namespace QV
