#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;

/// The 32 layers by which cameras and physics queries select objects. A name gets its number when first used.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;       ///< "Default"
inline constexpr int kIgnoreRaycast = 1; ///< "Ignore Raycast"
inline constexpr int kUI = 2;            ///< "UI"
inline constexpr LayerMask kAll = ~LayerMask{0};

int Index(std::string_view name);  ///< Throws when all layers are taken.
std::vector<std::string>& names(); ///< The running engine's, by number.
LayerMask Mask(std::initializer_list<std::string_view> names);

constexpr bool Contains(LayerMask mask, int layer) { return ((mask >> layer) & 1U) != 0; }

} // namespace Layers

} // namespace Engine
