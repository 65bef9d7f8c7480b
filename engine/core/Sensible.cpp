/*
 * Turns a refused number into one line of the error log and changes nothing itself.
 */
#include "engine/core/Sensible.h"

#include "engine/core/Log.h"

namespace Engine {

void RefuseNumber(std::string_view where, std::string_view name, std::string_view value, std::string_view outcome) {
    Log::Error(fmt::format("{}.{} = {} makes no sense: {}", where, name, value, outcome));
}

} // namespace Engine
