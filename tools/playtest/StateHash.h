#pragma once

#include <cstdint>

namespace Playtest {

/// A digest of the running game: the name, activity, number of children and local transform of every object of every
/// scene, inactive ones too, in the order of the hierarchy; where the engine's random source stands; and the stored
/// values. What lies only inside a component is not in it until it moves an object or stores a value. Two runs that
/// went the same way have the same one, to the last bit of every number.
std::uint64_t StateHash();

} // namespace Playtest
