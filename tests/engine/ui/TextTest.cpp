/*
 * Checks how text is parsed, wrapped, fitted to its box and matched to fonts. Parsing turns a
 * string into styled characters and needs no engine. Wrapping and fitting measure with the fonts,
 * so those tests run in the UI fixture. The font tests write broken files in place of the shipped
 * ones and then start the engine again, so that the fonts are loaded anew. The fonts are tried in
 * a fixed order, and a character goes to the next one when a font cannot supply it.
 */
#include "engine/ui/text/Text.h"
#include "engine/render/flat/Font.h"
#include "engine/resources/Resources.h"
#include "tests/engine/ui/UiTest.h"

#include <fstream>

namespace Testing {

namespace {

using testing::ElementsAre;

using TextTest = UiTest;

// Drops colour and weight and keeps the code points, so that results compare with a plain literal.
std::u32string Codes(std::span<const StyledCharacter> characters) {
    std::u32string codes;
    std::ranges::transform(characters, std::back_inserter(codes), &StyledCharacter::code);
    return codes;
}

/// The lines of a text in a width of that many ems.
std::vector<std::u32string> Wrapped(std::string_view text, float width) {
    // The lines are ranges into one shared character array. A space at a break stays at the end of
    // its line, while a newline belongs to no line.
    TextLines lines;
    lines.Parse(text, true);
    lines.Break(width);
    std::vector<std::u32string> result;
    for (const TextLines::Line& line : lines.lines()) {
        result.push_back(Codes(lines.characters().subspan(line.begin, line.end - line.begin)));
    }
    return result;
}

TEST(RichTextTest, FaultyInputIsShownHarmlessly) {
    // An opened tag works even if it is never closed, but a closing tag without an opening one, a
    // bad colour or an unknown tag stays as typed. Each byte of a faulty UTF-8 sequence becomes
    // one replacement character: two for the overlong zero, three for the encoded surrogate.
    const std::vector<std::pair<std::string_view, std::u32string>> cases{{"a<b>b", U"ab"},
                                                                         {"a</b></color>", U"a</b></color>"},
                                                                         {"<color=#12>a<", U"<color=#12>a<"},
                                                                         {"List<int>", U"List<int>"},
                                                                         {"\xff!", U"\ufffd!"},
                                                                         {"\xe4\xb8", U"\ufffd\ufffd"},
                                                                         {"\xc0\x80", U"\ufffd\ufffd"},
                                                                         {"\xed\xa0\x80", U"\ufffd\ufffd\ufffd"},
                                                                         {"ğ中😀", U"ğ中😀"}};
    // The same vector serves all the cases, so ParseText has to replace its contents and not
    // append to them.
    std::vector<StyledCharacter> characters;
    for (const auto& [text, shown] : cases) {
        ParseText(text, true, characters);
        EXPECT_EQ(Codes(characters), shown) << text;
    }
}

TEST(RichTextTest, TagsNest) {
    std::vector<StyledCharacter> parsed;
    ParseText("<color=#f00>a<b><color=#0000ff80>b</color>c</b></color>d", true, parsed);
    // Stops here on a mismatch, as the checks below index four characters.
    ASSERT_EQ(Codes(parsed), U"abcd");
    EXPECT_EQ(parsed[1].color, Color::Parse("#0000ff80"));
    // Closing the inner colour brings back the outer one, not the default. After the last closing
    // tag the character has no colour of its own.
    EXPECT_EQ(parsed[2].color, Color::Parse("#f00"));
    EXPECT_TRUE(!parsed[0].isBold && parsed[2].isBold && !parsed[3].isBold && !parsed[3].color);
}

TEST_F(TextTest, WrapsWhereEachScriptAllows) {
    EXPECT_THAT(Wrapped("one two three", 4.5f), ElementsAre(U"one two ", U"three"));
    // A no-break space holds its two words together, so both move down although "two" alone would
    // have fitted.
    EXPECT_THAT(Wrapped("one two\u00a0six", 4.5f), ElementsAre(U"one ", U"two\u00a0six"));
    // The full stop may not begin a line, so the character before it goes down with it and the
    // second line stays one short.
    EXPECT_THAT(Wrapped("一二三四五六。七", 3.1f), ElementsAre(U"一二三", U"四五", U"六。七"));
    // A newline at the end opens one more, empty line.
    EXPECT_THAT(Wrapped("a\n\nb\n", 9), ElementsAre(U"a", U"", U"b", U""));
    // A line takes at least one character however narrow the width, so breaking always gets on.
    EXPECT_THAT(Wrapped("abc", -1), ElementsAre(U"a", U"b", U"c"));
    EXPECT_THAT(Wrapped("in /saves/old/1/2", 4.5), ElementsAre(U"in ", U"/saves/", U"old/1/2"));
}

TEST_F(TextTest, BestFitShrinksUntilEveryWordIsWhole) {
    Build(R"({"name": "label", "components": {"RectTransform": {"sizeDelta": [200, 200]},
                                              "Text": {"text": "Geschwindigkeit", "fontSize": 48}}})");
    Text& label = Get<Text>("label");
    EXPECT_TRUE(label.overflows());
    label.bestFit(true);
    EXPECT_FALSE(label.overflows());
    EXPECT_EQ(label.lineCount(), 1);
    // The preferred width is that at the set size of 48, even while a smaller one is shown. A word
    // 400 wide would be shown at 48 * 200 / 400 = 24.
    EXPECT_EQ(label.shownFontSize(), int(48 * 200 / label.preferredWidth()));
    label.text("Go");
    // The size only shrinks from the one set, so a short word does not grow to fill the box.
    EXPECT_EQ(label.shownFontSize(), 48);
    label.rectTransform().sizeDelta({200, 5});
    // Shrinking has a lower limit, so a box 5 high is still overflowed.
    EXPECT_TRUE(label.overflows());
}

TEST_F(TextTest, TheFontCoversEveryScript) {
    Build(R"({"name": "label", "components": {"Text": {"text": "Işık ğ\tTiếng Việt 简体 繁體 かなカナ 한국어 ▽▷"}}})");
    EXPECT_TRUE(Get<Text>("label").hasAllGlyphs());
    // A private-use code point, which the fonts have no glyph for.
    Get<Text>("label").text("\U0010fffd");
    EXPECT_FALSE(Get<Text>("label").hasAllGlyphs());
}

TEST_F(TextTest, AFaultyFontLeavesItsTextToTheNext) {
    WriteAsset("fonts/Quicksand-Bold.ttf", "not a font");
    WriteAsset("fonts/DroidSansFallback.ttf", "");
    StartEngine();
    EXPECT_THAT(Wrapped("one two 一二三", 4.5f), ElementsAre(U"one two ", U"一二三"));
    Build(R"({"name": "label", "components": {"Text": {"text": "Tiptoe"}}})");
    EXPECT_TRUE(Get<Text>("label").hasAllGlyphs());
    // Each faulty file is reported once, in the order the fonts are tried.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("fonts/Quicksand-Bold.ttf is missing or faulty"),
                                              testing::HasSubstr("fonts/DroidSansFallback.ttf is missing or faulty")));
}

TEST_F(TextTest, AFontCutShortLeavesItsGlyphsToTheNext) {
    // The shipped file is read before the shortened one is written under the same name.
    std::ifstream shipped(Resources::Get().Locate("fonts/DroidSansFallback.ttf").value(), std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(shipped), {}};
    WriteAsset("fonts/DroidSansFallback.ttf", std::string_view(font).substr(0, font.size() / 2));
    StartEngine();
    // The font still opens, but its outlines lie past the cut. No other font has these characters, so they are drawn
    // as the first font's mark for what it lacks, not left blank.
    for (const char32_t character : std::u32string_view(U"中文日本語")) {
        EXPECT_FALSE(Font::Get().Rasterize(character, 32, false, 0).bitmap.pixels.empty()) << int(character);
    }
    Build(R"({"name": "label", "components": {"Text": {"text": "简体中文"}}})");
    // A drawn mark does not count as a glyph, so the text still says that it lacks some.
    EXPECT_FALSE(Get<Text>("label").hasAllGlyphs());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("fonts/DroidSansFallback.ttf is missing or faulty")));
}

TEST_F(TextTest, WithoutAnyFontTheFontNamesItsFiles) {
    for (const char* file : {"fonts/Quicksand-Bold.ttf", "fonts/DroidSansFallback.ttf", "fonts/DejaVuSans.ttf"}) {
        WriteAsset(file, "");
    }
    // Starting without fonts succeeds. The error comes with the first use of the font.
    StartEngine();
    EXPECT_THAT([] { Font::Get(); }, testing::ThrowsMessage<Error>(
                                         testing::HasSubstr("fonts/Quicksand-Bold.ttf, fonts/DroidSansFallback.ttf, "
                                                            "fonts/DejaVuSans.ttf are all missing or faulty")));
}

} // namespace

} // namespace Testing
