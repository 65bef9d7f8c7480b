/*
 * Maps a configuration type to its asset paths and loads it, trying the current path before the
 * old one.
 */
#include "framework/kernel/config/BaseConfigAsset.h"

#include "framework/kernel/qv.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV {

std::string ConfigAssets::PathOf(const Type& type) { return "config/" + type.name(); }

// "ShopConfig" gives "config/module/shop/ShopConfig"; a name without the suffix, such as "Shop",
// gives "config/module/shop/Shop".
std::string ConfigAssets::OldPathOf(const Type& type) {
    constexpr std::string_view kSuffix = "Config";
    if (type.name() == "SDKConfig" || type.name() == "AdKeyConfig") {
        return PathOf(type);
    }
    std::string folder =
        type.name().substr(0, type.name().size() - (type.name().ends_with(kSuffix) ? kSuffix.size() : 0));
    folder[0] = char(std::tolower(folder[0]));
    return "config/module/" + folder + "/" + type.name();
}

std::shared_ptr<Asset> ConfigAssets::Load(const Type& type) {
    for (const std::string& path : {PathOf(type), OldPathOf(type)}) {
        // An asset of another type is passed over, which the unchecked cast in
        // `BaseConfigAsset::instance` relies on.
        if (auto asset = qv::load().LoadAsset(path, false); asset && asset->GetType().IsA(type)) {
            return asset;
        }
    }
    return nullptr;
}

} // namespace QV
