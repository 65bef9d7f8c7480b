#pragma once

#include <cstdint>

namespace Engine {

/// Grows whenever any transform changes, so that a cache of many poses can tell at once that it is still good.
std::uint64_t TransformChanges();

} // namespace Engine
