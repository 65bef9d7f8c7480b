#include "tools/playtest/stress/Soak.h"

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/pools/IObjectPoolManager.h"
#include "tools/playtest/Player.h"
#include "tools/playtest/bot/Bot.h"

#include <fmt/format.h>
#include <malloc.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double kAllowedGrowth = 1.02;
/// Long enough for the last match's effects and flying coins to end.
constexpr double kSettlingSeconds = 5;

struct Census {
    std::size_t objects;   ///< Without those idle in pools, whose number is that of the busiest match so far.
    std::size_t heapBytes; ///< With the pools. Zero under a sanitizer, which has an allocator of its own.
};

Census PlayAndCount(Player& player, int matches) {
    for (; matches > 0; --matches) {
        Bot(player).Autoplay();
    }
    player.Wait(kSettlingSeconds);
    const auto heap = mallinfo2();
    const std::size_t withIdle = Object::liveCount();
    QV::ModuleEntry::GetModule<QV::IObjectPoolManager>().ReleaseAllUnused();
    player.Wait(kSettlingSeconds);
    const Census census{Object::liveCount(), heap.uordblks + heap.hblkhd};
    fmt::print("objects={} pooled={} heap={}\n", census.objects, withIdle - std::min(withIdle, census.objects),
               census.heapBytes);
    return census;
}

void RequireSteady(std::string_view what, std::size_t before, std::size_t after) {
    if (double(after) > double(before) * kAllowedGrowth) {
        throw Error(fmt::format("{} grew from {} to {}", what, before, after));
    }
}

} // namespace

void Soak(Player& player, int warmUp, int matches) {
    const Census before = PlayAndCount(player, warmUp);
    const Census after = PlayAndCount(player, matches);
    RequireSteady("the number of objects", before.objects, after.objects);
    RequireSteady("the heap", before.heapBytes, after.heapBytes);
}

} // namespace Playtest
