/*
 * Checks how a command line becomes options and how a locale name becomes a language code. Good
 * lines are compared field by field, and bad ones must throw an Engine::Error whose message a user
 * can read on one line.
 */
#include "desktop/Options.h"
#include "desktop/Languages.h"
#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace Desktop;
using namespace testing;

using Arguments = std::vector<const char*>;

TEST(OptionsTest, ReadsEveryOption) {
    // The seed is 2^64 - 1, the largest 64-bit value, which a signed or narrower type on the way
    // would spoil. The language is given in lower case and must come out as FR.
    Options options = Options::Parse(Arguments{"--lang", "fr", "--data-dir", "saves", "--size", "375x812", "--seed",
                                               "18446744073709551615", "--debug"});
    EXPECT_EQ(options.language, "FR");
    EXPECT_EQ(options.size, glm::ivec2(375, 812));
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_TRUE(options.debug && !options.simulate && !options.help && !options.version);
    EXPECT_EQ(options.SavePath(), "saves/save.db");

    options = Options::Parse(Arguments{"--simulate", "--help", "--version", "--data-dir", "saves"});
    EXPECT_TRUE(!options.debug && options.help && options.version);
    // A simulation has a save of its own in the same folder and so leaves the player's progress
    // alone.
    EXPECT_EQ(options.SavePath(), "saves/simulation.db");
}

TEST(OptionsTest, NamesWhatIsWrongInOneLine) {
    // Besides unknown words and missing values, these cover an option taken for a value, sizes
    // that are incomplete, out of range or too long, and seeds that are negative or fractional.
    for (const Arguments& arguments : std::vector<Arguments>{{"--fast"},
                                                             {"stray"},
                                                             {"--lang"},
                                                             {"--lang", "XX"},
                                                             {"--data-dir", ""},
                                                             {"--data-dir", "--debug"},
                                                             {"--size", "750"},
                                                             {"--size", "0x0"},
                                                             {"--size", "750x99999"},
                                                             {"--size", "750x812x3"},
                                                             {"--seed", "-1"},
                                                             {"--seed", "1.5"}}) {
        // The message must name the first argument, the option, even where its value is at fault.
        EXPECT_THAT([&] { Options::Parse(arguments); },
                    ThrowsMessage<Engine::Error>(AllOf(HasSubstr(arguments.front()), Not(HasSubstr("\n")))));
    }
}

TEST(LanguagesTest, ALocaleGivesItsLanguageOrEnglish) {
    // What follows a dot or an @ is ignored. The territory matters for Chinese, where HK gives TW,
    // but not for en_DE or es_US. The name kok_IN begins like Korean's ko and must not be taken
    // for it.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"de_AT.UTF-8", "DE"}, {"pt_PT", "BR"},  {"zh_CN.UTF-8", "CN"}, {"zh_HK.UTF-8", "TW"}, {"en_DE", "US"},
        {"es_US", "ES"},       {"kok_IN", "US"}, {"fr@euro", "FR"},     {"C.UTF-8", "US"},     {"", "US"}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), code) << locale;
    }
}

} // namespace

} // namespace Testing
