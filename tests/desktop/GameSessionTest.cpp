/*
 * Starts a whole player for each command line and checks the language it ends up with. One given
 * by --lang wins over the simulation's CN, whether it stands before or after --simulate.
 */
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "tools/playtest/Nodes.h"
#include "tools/playtest/Player.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace Playtest;
using QV::qv;

TEST(GameSessionTest, AnExplicitLanguageWinsOverThatOfTheSimulation) {
    const std::vector<std::pair<std::vector<const char*>, const char*>> cases{
        {{"--simulate", "--lang", "US"}, "US"},
        {{"--lang", "DE", "--simulate"}, "DE"},
        {{"--simulate"}, "CN"},
        {{"--lang", "FR"}, "FR"},
    };
    for (const auto& [arguments, language] : cases) {
        std::vector<const char*> line = arguments;
        line.push_back("-");
        Player player(Settings::Parse(line));
        player.Start();
        EXPECT_EQ(qv::language().GetCustomLanguage(), language) << arguments.front();
        // Shows that the language has reached the drawn text and not just the setting.
        EXPECT_EQ(TextOf(RequireNode("text_level")), qv::language().Get("LEVEL ") + "1") << language;
        player.Quit();
    }
}

} // namespace

} // namespace Testing
