#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/kernel/pools/ObjectBase.h"

namespace Engine {
class Asset;
}

namespace QV {

/// The instance pool's record of one instance, named by its template's path. It has a hold on the template.
class EntityInstanceObject final : public ObjectBase {
public:
    static Pooled<EntityInstanceObject> Create(std::string_view name, std::shared_ptr<Asset> prefabAsset,
                                               const Ref<SceneObject>& instance);

    /// Empty when the instance has been destroyed.
    Ref<SceneObject> instance() const { return Target().As<SceneObject>(); }

    void Clear() override;

private:
    void Release(bool isShutdown) override;

    std::shared_ptr<Asset> _prefabAsset;

    REFLECTED
};

} // namespace QV
