/*
 * Fills the suffix table that `Resources` searches with loaders for plain text and for reflected
 * JSON. The constants at the end register them as they are constructed.
 */
#include "engine/resources/Asset.h"

#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

namespace Engine {

REFLECT(Asset, Object, name, path)
REFLECT(TextAsset, Asset, text)

namespace {

std::shared_ptr<Asset> LoadText(AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->text = std::move(file.bytes);
    return asset;
}

std::shared_ptr<Asset> LoadReflected(AssetFile& file) {
    const Json json = Json::Parse(file.bytes);
    const Type* type = Type::FindByAnyName(json.At("type").AsText());
    if (!type || !type->IsA(Asset::StaticType())) {
        throw Error(fmt::format("type: {} is no asset class", json.At("type").Dump()));
    }
    // "type" picks the class and is not one of its members, so it is dropped before the rest is
    // read into the asset.
    Json::Members members = json.members();
    std::erase_if(members, [](const auto& member) { return member.first == "type"; });

    auto asset = std::static_pointer_cast<Asset>(std::shared_ptr<Object>(type->Create()));
    AssetLinks links;
    ReadJson(*asset, Json(std::move(members)), &links);
    return asset;
}

const AssetLoader kJsonLoader(".json", &TextAsset::StaticType, &LoadText);
const AssetLoader kTextLoader(".txt", &TextAsset::StaticType, &LoadText);
// Declared with the base class, so this loader is tried for whichever asset class is wanted; the
// class really made is checked after loading.
const AssetLoader kReflectedLoader(".asset.json", &Asset::StaticType, &LoadReflected);

} // namespace

std::string Asset::ToString() const { return fmt::format("{} ({})", name(), GetType().fullName()); }

} // namespace Engine
