#pragma once

#include "framework/presentation/load/AssetList.h"
#include "framework/presentation/load/LoadCallbacks.h"

namespace QV {

/// Loads assets by path, at once or queued. Loads of one path share one pooled asset: each that is served adds a hold
/// on it, `UnloadAsset` gives one back, and the pool unloads assets without holds when it is over its capacity.
class ILoadCommon {
public:
    virtual ~ILoadCommon() = default;

    virtual int AssetPool_Capacity() const = 0;
    virtual void AssetPool_Capacity(int value) = 0;
    virtual float AssetPool_AutoReleaseInterval() const = 0;
    virtual void AssetPool_AutoReleaseInterval(float value) = 0;

    /// Queues a load; its callbacks run in a later update. Without `bCanRelease` the asset stays pooled for good.
    virtual void LoadAssetAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                                const Value& userData, bool bCanRelease) = 0;
    void LoadAssetAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                        const Value& userData = {}) {
        LoadAssetAsync(path, assetType, callbacks, userData, true);
    }
    template <class T = Asset>
    void LoadAssetAsync(std::string_view path, const LoadCallbacks& callbacks, const Value& userData = {}) {
        LoadAssetAsync(path, T::StaticType(), callbacks, userData);
    }
    template <class T = Asset>
    void LoadAssetAsync(std::string_view path, const LoadSuccessCallback& successCallback, const Value& userData = {}) {
        LoadAssetAsync<T>(path, LoadCallbacks(successCallback), userData);
    }

    /// Queues the load of every asset of the type under a folder. The success callback gets an `AssetList`.
    virtual void LoadAssetAllAsync(std::string_view path, const Type& assetType, const LoadCallbacks& callbacks,
                                   bool bCanRelease, const Value& userData) = 0;
    template <class T = Asset>
    void LoadAssetAllAsync(std::string_view path, const LoadCallbacks& callbacks, bool bCanRelease = true,
                           const Value& userData = {}) {
        LoadAssetAllAsync(path, T::StaticType(), callbacks, bCanRelease, userData);
    }

    /// Null when there is no such asset. Throws when the path is pooled as an asset of another type.
    template <class T = Asset, std::same_as<bool> Flag = bool>
    std::shared_ptr<T> LoadAsset(std::string_view path, Flag bCanRelease = true) {
        return std::static_pointer_cast<T>(LoadOne(path, T::StaticType(), bCanRelease));
    }

    /// The asset of that name out of a folder; null, with an error in the log, when there is none.
    template <class T> std::shared_ptr<T> LoadAsset(std::string_view path, std::string_view subName) {
        return std::static_pointer_cast<T>(LoadNamed(path, T::StaticType(), subName));
    }

    /// Every `T` under a folder.
    template <class T> std::vector<std::shared_ptr<T>> LoadAssets(std::string_view path) {
        return LoadFolder(path, T::StaticType())->template As<T>();
    }

    /// Gives one hold back.
    virtual void UnloadAsset(const std::shared_ptr<Asset>& asset) = 0;

private:
    virtual std::shared_ptr<Asset> LoadOne(std::string_view path, const Type& type, bool bCanRelease) = 0;
    virtual std::shared_ptr<Asset> LoadNamed(std::string_view path, const Type& type, std::string_view subName) = 0;
    virtual std::shared_ptr<AssetList> LoadFolder(std::string_view path, const Type& type) = 0;
};

} // namespace QV
