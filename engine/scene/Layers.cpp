/*
 * Numbers layers by their position in the running engine's list of names and builds masks from
 * those numbers.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace Engine::Layers {

int Index(std::string_view name) {
    std::vector<std::string>& names = Layers::names();
    const auto index = int(std::ranges::find(names, name) - names.begin());
    // An unknown name yields the list's size, so 32 is reached only when all layers are taken.
    if (index == kCount) {
        throw Error("There is no free layer for \"" + std::string(name) + "\".");
    }
    if (index == std::ssize(names)) {
        names.emplace_back(name);
    }
    return index;
}

LayerMask Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (const std::string_view name : names) {
        mask |= 1U << Index(name);
    }
    return mask;
}

} // namespace Engine::Layers
