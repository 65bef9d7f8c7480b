#include "framework/presentation/load/ResourceObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "framework/kernel/pools/ReferencePool.h"
#include "framework/presentation/load/LoadCommon.h"

namespace QV {

REFLECT(SceneAsset, Asset)
REFLECT(ResourceObject, ObjectBase, asset)

namespace {

/// Templates stay with the engine, and so does all that follows one in a folder.
void UnloadUpToTemplate(std::span<const std::shared_ptr<Asset>> assets) {
    for (const auto& asset : assets) {
        if (dynamic_cast<const Template*>(asset.get())) {
            return;
        }
        Resources::Get().Unload(*asset);
    }
}

} // namespace

Pooled<ResourceObject> ResourceObject::Create(std::string_view name, std::shared_ptr<Asset> target,
                                              const Ref<LoadCommon>& resourceLoader, bool bCustomCanReleaseFlag) {
    if (!resourceLoader) {
        throw Error("Resource loader is invalid.");
    }
    auto record = ReferencePool::Acquire<ResourceObject>();
    record->Initialize(name, target.get());
    record->_asset = std::move(target);
    record->_loadCommon = resourceLoader;
    record->_canRelease = bCustomCanReleaseFlag;
    return record;
}

void ResourceObject::Clear() {
    ObjectBase::Clear();
    _asset = nullptr;
    _loadCommon = nullptr;
    _canRelease = true;
}

void ResourceObject::Release(bool) {
    if (_loadCommon) {
        _loadCommon->_pooledAssets.erase(_asset.get());
    }
    if (const auto* list = dynamic_cast<const AssetList*>(_asset.get())) {
        UnloadUpToTemplate(list->assets());
    } else {
        UnloadUpToTemplate({&_asset, 1});
    }
}

} // namespace QV
