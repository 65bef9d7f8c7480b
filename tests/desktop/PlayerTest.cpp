#include "tools/playtest/Player.h"
#include "engine/runtime/Screen.h"
#include "tests/support/TempFolder.h"
#include "tools/playtest/Nodes.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace Testing {

namespace {

using namespace Playtest;

/// The menu as a window of that size shows it, and the pixels it leaves to the game.
std::pair<Engine::Bitmap, glm::ivec2> MenuIn(const char* size, const std::string& picture) {
    Player player(Settings::Parse(std::vector<const char*>{"--size", size, "-"}));
    player.Start();
    player.Tap(CentreOf(RequireNode("btn_setting")));
    player.Wait(1);
    player.Shoot(picture);
    std::ostringstream bytes;
    bytes << std::ifstream(picture, std::ios::binary).rdbuf();
    return {Engine::Bitmap::Decode(bytes.str()), {Engine::Screen::width(), Engine::Screen::height()}};
}

TEST(PlayerTest, AWideWindowIsLaidOutAsTheRealOneWithBarsAtItsSides) {
    const TempFolder folder;
    const auto [narrow, narrowGame] = MenuIn("675x900", folder.path() + "/narrow.png");
    const auto [wide, wideGame] = MenuIn("1600x900", folder.path() + "/wide.png");
    EXPECT_EQ(wideGame, glm::ivec2(675, 900));
    ASSERT_EQ(wide.size, glm::ivec2(1600, 900));

    // The game's pixels are those of a window that it fills, but for the rasteriser's rounding at a few edges.
    const int bar = (1600 - 675) / 2;
    const auto near = [](Engine::Pixel a, Engine::Pixel b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    int different = 0;
    for (int y = 0; y < 900; ++y) {
        for (int x = 0; x < 675; ++x) {
            different += near(wide.At(bar + x, y), narrow.At(x, y)) ? 0 : 1;
        }
    }
    EXPECT_LT(different, 675 * 900 / 10'000);
    EXPECT_EQ(wide.At(0, 450), wide.At(1599, 450));
    EXPECT_NE(wide.At(0, 450), narrow.At(0, 450));
}

} // namespace

} // namespace Testing
