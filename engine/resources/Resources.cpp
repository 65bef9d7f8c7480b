/*
 * Turns resource paths into shared assets. `Load` tries the registered suffixes one by one and
 * `LoadAll` walks the folders, but both end in `LoadFile`, which owns the cache, the list of
 * faulty files and the stack of files being loaded. A loader may come back in through `AssetLinks`
 * for the assets that its file refers to, so loads nest. Nothing here takes a lock.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Engine {

namespace {

namespace fs = std::filesystem;

struct LoaderEntry {
    TypeGetter type;
    AssetLoader::Function load;

    // Either direction counts: a loader declared for a base may still give the wanted class. With
    // `TextAsset` wanted, one declared for `Asset` passes, so callers must check the class of the
    // result.
    bool MayGive(const Type& wanted) const { return type().IsA(wanted) || wanted.IsA(type()); }
};

/// By suffix, so that the order of trying them does not depend on the order of linking.
std::map<std::string_view, LoaderEntry>& Loaders() {
    // Built on the first call, so loader constants in other source files can register in whatever
    // order they are initialised. The keys are views: the suffix text must outlive the map.
    static std::map<std::string_view, LoaderEntry> loaders;
    return loaders;
}

bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    // Only whole parts count: "a..b" passes, while "a/../b" is refused although it would end up
    // inside.
    if (parts.is_absolute() || path.find('\0') != std::string_view::npos || std::ranges::count(parts, "..") > 0) {
        Log::Error(fmt::format("The resource path \"{}\" leaves the assets folder.", path));
        return false;
    }
    return true;
}

std::string ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::string bytes(fs::file_size(path), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw Error("the file cannot be read");
    }
    return bytes;
}

} // namespace

AssetLoader::AssetLoader(std::string_view suffix, TypeGetter type, Function load) {
    // The first loader registered for a suffix stays; `emplace` ignores a later one.
    Loaders().emplace(suffix, LoaderEntry{type, load});
}

Resources::Resources(std::vector<std::string> folders) : _folders(std::move(folders)) {}

std::shared_ptr<Asset> Resources::Load(std::string_view path, const Type& type) {
    if (!StaysInside(path)) {
        return nullptr;
    }
    for (const auto& [suffix, loader] : Loaders()) {
        if (loader.MayGive(type)) {
            auto asset = LoadFile(path, std::string(path).append(suffix), loader.load);
            // An asset of another class does not end the search. "shop.asset.json" is tried before
            // "shop.json", and if its class does not fit, the next suffix gets its turn.
            if (asset && asset->GetType().IsA(type)) {
                return asset;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> Resources::Require(std::string_view path, const Type& type) {
    auto asset = Load(path, type);
    if (!asset) {
        throw Error(fmt::format("the {} \"{}\" is missing or faulty", type.name(), path));
    }
    return asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string path, const Type& type) {
    // Only the address of the type is kept, so the type must outlive the request.
    _requests.push_back({std::make_shared<ResourceRequest>(), std::move(path), &type});
    return _requests.back().request;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder, const Type& type) {
    if (!StaysInside(folder)) {
        return {};
    }
    // The set sorts the names and merges a name found under several roots; `Locate` later picks
    // the file of the earliest root.
    std::set<std::string> fileNames;
    for (const std::string& root : _folders) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
            fileNames.insert(entry.path().lexically_relative(root));
        }
    }
    std::vector<std::shared_ptr<Asset>> assets;
    for (const std::string& fileName : fileNames) {
        // The suffix starts at the first dot after the last slash: "ui/shop.prefab.json" splits at
        // 7 into "ui/shop" and ".prefab.json". A name without a dot is cut at its end.
        const std::size_t dot = std::min(fileName.find('.', fileName.rfind('/') + 1), fileName.size());
        const auto loader = Loaders().find(fileName.substr(dot));
        if (loader != Loaders().end() && loader->second.MayGive(type)) {
            auto asset = LoadFile(fileName.substr(0, dot), fileName, loader->second.load);
            if (asset && asset->GetType().IsA(type)) {
                assets.push_back(std::move(asset));
            }
        }
    }
    return assets;
}

std::optional<std::string> Resources::Locate(std::string_view fileName) const {
    if (StaysInside(fileName)) {
        for (const std::string& root : _folders) {
            std::error_code absent;
            if (const fs::path file = fs::path(root) / fileName; fs::is_regular_file(file, absent)) {
                return file.string();
            }
        }
    }
    return std::nullopt;
}

void Resources::Unload(const Asset& asset) {
    // Searched by address, since the asset's own path lacks the suffix that is part of the key.
    const auto found = std::ranges::find_if(_loaded, [&](const auto& entry) { return entry.second.get() == &asset; });
    if (found != _loaded.end()) {
        _loaded.erase(found);
    }
}

// A use count of 1 means that only the cache holds the asset. One pass can visit an asset before
// its last holder is erased, so passes repeat until one erases nothing.
void Resources::UnloadUnused() {
    // Freeing a template lets go of the assets that it holds.
    while (std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<Asset> Resources::LoadFile(std::string_view path, const std::string& fileName,
                                           AssetLoader::Function load) {
    if (const auto known = _loaded.find(fileName); known != _loaded.end()) {
        return known->second;
    }
    // Its error has been logged once; files do not change while the game runs.
    if (std::ranges::count(_faultyFiles, fileName) > 0) {
        return nullptr;
    }
    const auto location = Locate(fileName);
    if (!location) {
        // A missing file is not noted as faulty, so the next call looks for it again.
        return nullptr;
    }
    // Compared as files, since many paths can spell the same one.
    if (std::ranges::any_of(_loading, [&](const std::string& outer) { return fs::equivalent(outer, *location); })) {
        // Thrown outside the `try` below, so it reaches the load that asked for this file. If a
        // needs b and b needs a, b is logged as faulty, and then a, whose `Require` of b throws.
        throw Error(fileName + " depends on itself");
    }
    std::shared_ptr<Asset> asset;
    _loading.push_back(*location);
    try {
        AssetFile file{fileName, ReadFile(*location)};
        asset = load(file);
        asset->_path = path;
        // Cached only once loading has succeeded. A throw from the reader or the loader leaves
        // `asset` null.
        _loaded.emplace(fileName, asset);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", fileName, error.what()));
        _faultyFiles.push_back(fileName);
    }
    _loading.pop_back();
    return asset;
}

void Resources::RunRequests() {
    // The queue is emptied before the loads run, so a request made during one goes into the new
    // queue and waits for the next call instead of disturbing this loop.
    for (const PendingRequest& pending : std::exchange(_requests, {})) {
        pending.request->asset = Load(pending.path, *pending.type);
        pending.request->isDone = true;
    }
}

Object* AssetLinks::FindObject(std::string_view path, const Type&) {
    throw Error(fmt::format("an asset cannot refer to the object \"{}\"", path));
}

std::shared_ptr<Object> AssetLinks::LoadAsset(std::string_view path, const Type& type) {
    // `Require` throws for a missing asset, which makes the file that refers to it fail to load
    // too.
    return Resources::Get().Require(path, type);
}

} // namespace Engine
