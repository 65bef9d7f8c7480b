#pragma once

#include <cstdint>

namespace Playtest {

/// A digest of the running game's whole state: every object's place in the hierarchy and transform, the random
/// source and the stored values. Two runs that went the same way have the same one, to the last bit of every number.
std::uint64_t StateHash();

} // namespace Playtest
