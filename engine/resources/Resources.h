#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/resources/Asset.h"

#include <optional>

namespace Engine {

/// A file of the assets folder, handed to its loader.
struct AssetFile {
    std::string name; ///< Relative to the folder, with its suffix.
    std::string bytes;
};

/// Makes the files with one suffix loadable. Define one as a constant in the asset class's source file.
/// The function throws for a faulty file; the error is logged under the file's name.
struct AssetLoader {
    using Function = std::shared_ptr<Asset> (*)(AssetFile& file);

    /// `suffix` is all from the first dot on, as in ".prefab.json"; `type` is the class it gives, or a base of that.
    AssetLoader(std::string_view suffix, TypeGetter type, Function load);
};

/// A load that happens at the start of the next frame.
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<Asset> asset; ///< Null when there is none to load.

    float progress() const { return isDone ? 1.0f : 0.0f; }
};

/// Loads assets by their path without suffix, as in "config/table/tbshop", and keeps them until they are unloaded.
/// A missing asset gives null; a faulty one, or a path that would leave the assets folder, also logs an error.
class Resources {
public:
    /// Earlier folders hide files of the same name in later ones.
    explicit Resources(std::vector<std::string> folders);

    /// That of the running engine.
    static Resources& Get();

    std::shared_ptr<Asset> Load(std::string_view path, const Type& type = Asset::StaticType());
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, T::StaticType()));
    }

    /// Like `Load`, but throws when there is no such asset.
    std::shared_ptr<Asset> Require(std::string_view path, const Type& type);
    template <class T> std::shared_ptr<T> Require(std::string_view path) {
        return std::static_pointer_cast<T>(Require(path, T::StaticType()));
    }

    std::shared_ptr<ResourceRequest> LoadAsync(std::string path, const Type& type = Asset::StaticType());

    /// Every asset of the type in a folder and its subfolders, ordered by path. "" is the whole assets folder.
    std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, const Type& type = Asset::StaticType());

    /// Where a file, named with its suffix, lies on disk: for readers that stream or map it.
    std::optional<std::string> Locate(std::string_view fileName) const;

    /// The files that were there but could not be loaded, in the order they were met.
    const std::vector<std::string>& faultyFiles() const { return _faultyFiles; }

    /// Forgets an asset; it is freed when its last holder lets go.
    void Unload(const Asset& asset);
    /// Frees every asset that nobody else holds.
    void UnloadUnused();

private:
    friend class Runtime;

    struct PendingRequest {
        std::shared_ptr<ResourceRequest> request;
        std::string path;
        const Type* type;
    };

    std::shared_ptr<Asset> LoadFile(std::string_view path, const std::string& fileName, AssetLoader::Function load);
    void RunRequests();

    std::vector<std::string> _folders;
    TextMap<std::shared_ptr<Asset>> _loaded; // By file name.
    std::vector<std::string> _loading;
    std::vector<std::string> _faultyFiles;
    std::vector<PendingRequest> _requests;
};

/// Links for content files: a text where an asset is expected is that asset's path.
class AssetLinks : public JsonLinks {
public:
    virtual ~AssetLinks() = default;

    Object* FindObject(std::string_view path, const Type& type) override;
    std::shared_ptr<Object> LoadAsset(std::string_view path, const Type& type) override;
};

} // namespace Engine
