/*
 * Draws overlays through the painter and reads single pixels back, then checks the sprites,
 * pictures and font that feed it. Paint runs a test's function within one frame, where the
 * function asks the atlas for an entry and puts it on the screen as a quad. Entries are asked for
 * anew in each frame, since the atlas may start afresh in between. The later tests draw nothing
 * and check which files load, with which errors, and how glyphs are measured.
 */
#include "engine/render/flat/Painter.h"
#include "engine/render/flat/Font.h"
#include "engine/render/flat/Sprite.h"
#include "engine/resources/Resources.h"
#include "tests/engine/render/PictureTest.h"

namespace Testing {

namespace {

/// Red above, and below a green left half and a clear right half.
constexpr auto kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8" data-border="1 2 3 4">
    <rect width="16" height="4" fill="#f00"/><rect y="4" width="8" height="4" fill="#0f0"/></svg>)";

const Rect kScreen{Vec2(0), Vec2(128)};

/// The text in UTF-16, low byte first, as an editor may save it; `text` is ASCII.
std::string Utf16(std::string_view text, bool withMark) {
    std::string wide = withMark ? "\xFF\xFE" : "";
    for (const char byte : text) {
        // An ASCII character has a high byte of 0, so A becomes 0x41 0x00.
        wide += {byte, '\0'};
    }
    return wide;
}

class PainterTest : public PictureTest {
protected:
    /// Draws one frame with this overlay, on black.
    DrawCounts Paint(const std::function<void(Painter&)>& paint) {
        // The old function is empty only on the first call, so the camera and the overlay are
        // added once. Later calls merely swap the function that the overlay runs; adding another
        // overlay each time would draw the frame repeatedly. Tests pass lambdas that refer to
        // their own locals, so the function is good only for the Draw in this call.
        if (!std::exchange(_paint, paint)) {
            Spawn(R"({"components": {"Camera": {}}})");
            Renderer::Get().overlay.Add([this](Painter& painter) {
                // Sets a known state first, as a test may leave another clip area and opacity
                // behind.
                painter.Set(Mat4(1), kScreen, 1);
                _paint(painter);
            });
        }
        return Draw();
    }

    static void Show(Painter& painter, const Atlas::Entry& entry, const Rect& area = kScreen) {
        painter.Quad(area, entry.uv, entry.page, kWhite);
    }

    const Sprite flag{kFlag};

private:
    std::function<void(Painter&)> _paint;
};

TEST_F(PainterTest, DrawsASpriteUprightAndSharpAtAnySize) {
    // At scale 8 the flag is 128 pixels wide, as wide as the screen, so its edge at x = 64 stays
    // sharp.
    Paint([&](Painter& painter) { Show(painter, painter.atlas().Get(flag, 8)); });
    // Positions count from the lower left: the top of the flag is red, and the clear quarter at
    // the lower right shows the black behind.
    EXPECT_THAT(At({127, 127}), LooksLike(kRedPixel));
    EXPECT_THAT(At({0, 0}), LooksLike(kGreenPixel));
    EXPECT_THAT(At({62, 30}), LooksLike(kGreenPixel));
    EXPECT_THAT(At({65, 30}), LooksLike(kBlackPixel));
}

TEST_F(PainterTest, ClearPixelsLendNoColourToTheirNeighbours) {
    Bitmap bitmap({2, 1});
    // A clear pixel that still carries green, as picture files may.
    bitmap.pixels = {kRedPixel, {0, 255, 0, 0}};
    const Sprite sprite(bitmap);
    Paint([&](Painter& painter) { Show(painter, painter.atlas().Get(sprite, 1)); });
    // Halfway between the two pixels, red at half opacity on black gives 127. Blending colour and
    // alpha separately would give about 64 of red and 64 of green instead.
    EXPECT_NEAR(At({64, 64}).r, 127, 4);
    EXPECT_EQ(At({64, 64}).g, 0);
}

TEST_F(PainterTest, ClipsAndFadesWhatFollows) {
    const DrawCounts counts = Paint([](Painter& painter) {
        painter.Fill(kScreen, {1, 0, 0});
        // A corner and a size: the clip area covers x from 10 to 39 and y from 20 to 59.
        painter.Set(Mat4(1), {{10, 20}, {30, 40}}, 0.5f);
        painter.Fill(kScreen, {0, 1, 0});
    });
    // The change of clip area or opacity ends the first draw, so each fill is a draw of its own.
    EXPECT_EQ(counts.drawCalls, 2);
    for (const Vec2& inside : {Vec2(10, 20), Vec2(39, 59)}) {
        // Green at half opacity over red leaves about half of each.
        EXPECT_THAT(At(inside), LooksLike(Pixel{127, 128, 0}));
    }
    for (const Vec2& outside : {Vec2(9, 20), Vec2(10, 19), Vec2(40, 59), Vec2(39, 60)}) {
        EXPECT_THAT(At(outside), LooksLike(kRedPixel));
    }
}

TEST_F(PainterTest, ColoursSpritesAndGlyphsShareOneDraw) {
    const DrawCounts counts = Paint([&](Painter& painter) {
        for (const char32_t character : std::u32string_view(U"Aş字한▽")) {
            painter.Fill(kScreen, kBlack);
            Show(painter, painter.atlas().Get(flag, 1));
            Show(painter, painter.atlas().Get(character, 40, false, 2));
        }
    });
    // Fifteen quads of three kinds, in turn: they fit in one draw only if plain colour, sprites
    // and glyphs need no change of state between them.
    EXPECT_EQ(counts.drawCalls, 1);
}

TEST_F(PainterTest, StaysRightWhileTheAtlasOverflowsAndStartsAfresh) {
    int lastPage = 0;
    for (int frame = 0; frame < 12; ++frame) {
        Bitmap bitmap({700, 700});
        // Each frame has a colour of its own, so a picture left over from an earlier frame would
        // be noticed. The largest value is 20 * 11 = 220, which fits the byte.
        const Pixel color{std::uint8_t(20 * frame), 0, 255, 255};
        std::ranges::fill(bitmap.pixels, color);
        const Sprite large(std::move(bitmap));
        Paint([&](Painter& painter) {
            const Atlas::Entry entry = painter.atlas().Get(large, 1);
            lastPage = std::max(lastPage, entry.page);
            Show(painter, entry);
            // Asked for after the large picture, which may have made the atlas start afresh in the
            // same frame. Both must still be right, and the large one shows through the flag's
            // clear quarter.
            Show(painter, painter.atlas().Get(flag, 8));
        });
        EXPECT_THAT(At({100, 30}), LooksLike(color));
        EXPECT_THAT(At({30, 30}), LooksLike(kGreenPixel));
    }
    // At least 1 shows that a second page was needed, and at most 3 that the pages do not grow
    // with each new picture.
    EXPECT_THAT(lastPage, testing::AllOf(testing::Ge(1), testing::Le(3)));
}

TEST_F(PainterTest, DrawsAPictureLargerThanAnAtlasPage) {
    Bitmap photo({3000, 40});
    // Rows run from the top, so the first 20 of 40 make the upper half red; the rest stays clear.
    std::fill_n(photo.pixels.begin(), 3000 * 20, kRedPixel);
    const Sprite sprite(std::move(photo));
    Paint([&](Painter& painter) { Show(painter, painter.atlas().Get(sprite, 1)); });
    EXPECT_THAT(At({64, 100}), LooksLike(kRedPixel));
    EXPECT_THAT(At({64, 20}), LooksLike(kBlackPixel));
}

TEST_F(PainterTest, ASpriteKnowsItsMeasuresAndWhereItIsClear) {
    EXPECT_EQ(flag.size(), Vec2(16, 8));
    // Comes from the data-border attribute of the flag.
    EXPECT_EQ(flag.border(), Vec4(1, 2, 3, 4));
    EXPECT_EQ(flag.AlphaAt({0.9f, 0.9f}), 1);
    EXPECT_EQ(flag.AlphaAt({0.9f, 0.1f}), 0);
    // Positions outside the picture are clamped to its edge, here to the green lower left corner.
    EXPECT_EQ(flag.AlphaAt({-5, -5}), 1);
}

TEST_F(PainterTest, FaultyPicturesAreRefused) {
    // A hundred characters end inside the first rect tag, after the size has been read.
    const std::string cut = std::string(kFlag).substr(0, 100);
    for (const std::string svg : {"", "<svg>", R"(<svg width="8">)", R"(<svg width="8" height="1e9">)",
                                  R"(<svg width="8" height="8"><rect></svg>)", R"(<svg width="8" height="8"/><svg/>)",
                                  R"(<html width="8" height="8"/>)"}) {
        EXPECT_THROW(Sprite{svg}, Error) << svg;
    }
    // Not XML, though a lenient reader would draw them; each is refused naming its file.
    const std::vector<std::pair<std::string, std::string>> malformed = {
        {"cut", cut},
        {"twice", R"(<svg width="8" height="8" width="9"/>)"},
        {"twice-inside", R"(<svg width="8" height="8"><rect fill="#f00" fill="#0f0"/></svg>)"},
        {"bare", R"(<svg width="8" height="8"><title>Salt & pepper</title></svg>)"},
        {"bare-attribute", R"(<svg width="8" height="8" id="a&b"/>)"},
        {"unknown", R"(<svg width="8" height="8"><title>&nbsp;</title></svg>)"},
        {"unknown-attribute", R"(<svg width="8" height="8" id="&copy;"/>)"},
        {"no-character", R"(<svg width="8" height="8" id="&#0;"/>)"},
        {"unended", R"(<svg width="8" height="8" id="&amp"/>)"},
        {"less-than", R"(<svg width="8" height="8" id="a<b"/>)"},
        {"text-before", R"(hello<svg width="8" height="8"/>)"},
        {"text-after", R"(<svg width="8" height="8"/>bye)"},
        {"dashes", R"(<svg width="8" height="8"><!-- a -- b --></svg>)"},
        {"dash-last", R"(<svg width="8" height="8"><!-- a ---></svg>)"},
        {"one-namespace", R"(<svg width="8" height="8" xmlns:a="urn:x" xmlns:b="urn:x" a:id="1" b:id="2"/>)"},
        {"undeclared", R"(<svg width="8" height="8"><use xlink:href="#a"/></svg>)"},
        {"late-declaration", R"(<svg width="8" height="8"><?xml version="1.0"?></svg>)"},
        {"section-end", R"(<svg width="8" height="8"><title>a]]>b</title></svg>)"},
        {"control", "<svg width=\"8\" height=\"8\"><title>\x01</title></svg>"},
        {"utf-16", Utf16(kFlag, true)},
        {"utf-16-bare", Utf16(kFlag, false)},
        {"latin", R"(<?xml version="1.0" encoding="ISO-8859-1"?><svg width="8" height="8"/>)"},
        {"no-declaration", R"(<!DOCTYPE svg [ <svg/> ]><svg width="8" height="8"/>)"},
    };
    for (const auto& [name, svg] : malformed) {
        WriteAsset(name + ".svg", svg);
        // Loading through Resources raises nothing: a faulty file gives an empty result and an
        // entry in the log.
        EXPECT_FALSE(Resources::Get().Load<Sprite>(name)) << name;
        // Exactly one error is expected for each file, with none left from the round before.
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::StartsWith(name + ".svg: the SVG is not well formed")));
    }
    // Well formed, though more than a drawing needs: each still loads.
    for (const std::string svg : {
             "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n<!-- by hand -->\n"
             R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)"
             "\n<svg width=\"8\" height=\"8\"/>\n<!-- end --><?done?>\n",
             R"(<!DOCTYPE svg [ <!ENTITY a "]"> <!-- ] --> ]><svg width='8' height='8'><?note x?></svg>)",
             R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="8")"
             R"( height="8"><g xmlns:a="urn:x"><use a:href="#x" xlink:href="#x" xml:space="preserve"/></g>)"
             R"(<a:b xmlns:a="urn:y" a:href="#x"/></svg>)",
             R"(<svg width="8" height="8"><title>x > y ]] &#x4E2D; 中</title><!----></svg  >)",
         }) {
        EXPECT_NO_THROW(Sprite{svg}) << svg;
    }
    // Well formed too, but the rasteriser would lose the size after it: refused with the rest, not drawn blank later.
    EXPECT_THAT([] { Sprite{R"(<svg id="a>b" width="8" height="8"/>)"}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("a > stands in a value")));
    // What XML itself names stands, in text, in attributes and in raw sections.
    const Sprite named(R"(<svg width="8" height="8" id="&lt;&#65;&#x42;&amp;&quot;&apos;&gt;">)"
                       R"(<title>&amp; &#x4E2D;</title><style><![CDATA[a & b]]></style></svg>)");
    // The size is still read right after an id full of character references.
    EXPECT_EQ(named.size(), Vec2(8));
    EXPECT_THROW(Bitmap::Decode(""), Error);
    // The right first bytes alone do not make a picture.
    EXPECT_THROW(Bitmap::Decode("\x89PNG\r\n\x1a\n and no more"), Error);
    EXPECT_THROW(Bitmap::Decode(kFlag), Error); // A drawing is read only as a drawing.
}

TEST_F(PainterTest, TheFontFallsBackOverEveryScriptAndGrowsByItsOutline) {
    Font& font = Font::Get();
    for (const char32_t character : std::u32string_view(U"Aßşệ简繁あ한▷")) {
        EXPECT_TRUE(font.HasGlyph(character)) << int(character);
        // An outline of 3 adds 3 pixels on each side, so both measures grow by 6; the tolerance of
        // 1 allows for rounding to whole pixels.
        const glm::ivec2 growth =
            font.Rasterize(character, 40, false, 3).bitmap.size - font.Rasterize(character, 40, false, 0).bitmap.size;
        EXPECT_NEAR(growth.x, 6, 1) << int(character);
        EXPECT_NEAR(growth.y, 6, 1) << int(character);
    }
    // A code point for private use, for which the fonts have no glyph, so the fallback must end
    // with a plain no.
    EXPECT_FALSE(font.HasGlyph(0x10FFF0));
}

} // namespace

} // namespace Testing
