/*
 * Checks where interface elements stand on the screen, which of them a pointer hits and what is
 * drawn. Elements are built from JSON on a canvas whose scale is 1 at 750 by 1624, then measured
 * in pixels, hit by point or read from a captured picture. A test that resizes the display after
 * building, or destroys a node, runs a frame before it looks.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/flat/Sprite.h"
#include "engine/render/solid/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {

namespace {

using testing::ElementsAre;

class CanvasTest : public UiTest {
protected:
    static std::string NameAt(Vec2 point) {
        const Ref<SceneObject> hit = EventSystem::Raycast(point);
        return hit ? hit->name() : "";
    }
};

constexpr Vec2 kCentre{375, 812};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Build(R"({"name": "panel", "components": {"RectTransform": {"stretch": [10, 20, 30, 40]}}, "children": [
        {"name": "badge", "components": {"RectTransform": {"anchor": 1, "pivot": 1, "sizeDelta": [100, 50]}}}]})");
    // The margins are left, bottom, right and top: 750 - 10 - 30 = 710 and 1624 - 20 - 40 = 1564.
    // The badge's top right corner sits on the panel's, at 720, 1584.
    EXPECT_THAT(Box("panel"), ElementsAre(10, 20, 710, 1564));
    EXPECT_THAT(Box("panel/badge"), ElementsAre(620, 1534, 100, 50));

    ui.display.Resize({600, 812});
    RunFrames();
    // The smaller ratio counts: 600 / 750 is 0.8, 812 / 1624 is 0.5.
    EXPECT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f);
    EXPECT_THAT(Box("panel/badge"), ElementsAre(535, 767, 50, 25));

    auto& badge = Get<RectTransform>("panel/badge");
    // A position is in pixels and an anchored one in canvas units, so 50 pixels at scale 0.5 are
    // 100 units.
    badge.position(badge.position() - Vec3(50, 0, 0));
    EXPECT_EQ(badge.anchoredPosition(), Vec2(-100, 0));
    badge.SetParent(canvas->transform());
    EXPECT_THAT(Box("badge"), ElementsAre(485, 767, 50, 25));
}

TEST_F(CanvasTest, ARootCanvasGetsItsOwnRectangleBackOnceItIsNested) {
    ui.display.Resize({1500, 3248});
    Build("");
    const auto window = Template("window", Json::Parse(R"({"components": {"RectTransform": {"sizeDelta": [200, 100]},
        "Canvas": {}, "CanvasScaler": {}}})"))
                            .Instantiate();
    // As a root the canvas fills the screen; nested, its own 200 by 100 return, doubled by the
    // scale of 2.
    EXPECT_EQ(RectTransform::Of(*window).screenRect().size, Vec2(1500, 3248));
    window->transform().SetParent(canvas->transform(), false);
    EXPECT_THAT(Box("window(Clone)"), ElementsAre(550, 1524, 400, 200));
}

TEST_F(CanvasTest, TheTopmostGraphicIsHit) {
    Build(R"({"name": "nested", "components": {"Canvas": {"sortingOrder": 5}, "Image": {}}},
        {"name": "first", "components": {"Image": {}}},
        {"name": "clear", "components": {"Image": {"color": "#0000"}, "CanvasGroup": {"alpha": 0}}},
        {"name": "decoration", "components": {"Image": {"raycastTarget": false}}})");
    // Later siblings lie on top. The last takes no hits, and the one below it is hit though
    // nothing of it shows.
    EXPECT_EQ(NameAt(kCentre), "clear");
    EXPECT_EQ(NameAt(kCentre + 60.0f), "");
    Get<CanvasGroup>("clear").blocksRaycasts(false);
    // The sorting order of 5 has no effect until overrideSorting is set, so nested is still the
    // lowest.
    EXPECT_EQ(NameAt(kCentre), "first");
    Get<Canvas>("nested").overrideSorting(true);
    EXPECT_EQ(NameAt(kCentre), "nested");
    Node("nested").Destroy();
    RunFrames();
    Node("first").transform().localScale({2, 2, 0});
    EXPECT_EQ(NameAt(kCentre + 60.0f), "first");
    Node("first").transform().localScale(Vec3(0));
    EXPECT_EQ(NameAt(kCentre), "");
}

TEST_F(CanvasTest, MasksAndTransparentPixelsLetThePointerPass) {
    WriteAsset("disc.svg", R"(<svg width="100" height="100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
    Build(R"({"name": "mask", "components": {"RectTransform": {"sizeDelta": [400, 180]}, "Mask": {}}, "children": [
        {"name": "disc", "components": {"RectTransform": {"sizeDelta": 200},
                                        "Image": {"sprite": "disc", "alphaHitTestMinimumThreshold": 1}}}]})");
    // The mask reaches 90 up and down, the disc 100 around: 85 up is inside both, 95 is outside
    // the mask, and 85 both across and up is about 120 from the centre, outside the disc.
    EXPECT_EQ(NameAt(kCentre + Vec2(0, 85)), "disc");
    EXPECT_EQ(NameAt(kCentre + Vec2(0, 95)), "");
    EXPECT_EQ(NameAt(kCentre + Vec2(85, 85)), "");
}

TEST_F(CanvasTest, ACameraCanvasStandsBeforeItsCameraAndUnderTheOverlays) {
    Build(R"({"name": "overlay", "components": {"Image": {}}})");
    Template("scene", Json::Parse(R"({"children": [
        {"name": "eye", "position": [3, 9, -4], "rotation": [40, 20, 0], "components": {"Camera": {}}},
        {"components": {"Canvas": {"renderMode": "ScreenSpaceCamera", "worldCamera": "../eye", "sortingOrder": 9},
                        "GraphicRaycaster": {}},
         "children": [{"name": "card", "components": {"RectTransform": {"anchoredPosition": [80, 0]}, "Image": {}}}]}]})"))
        .Instantiate();
    // The overlay covers -50 to 50 and the card 30 to 130, so both contain 40; the overlay wins
    // despite the camera canvas's order of 9.
    EXPECT_EQ(NameAt(kCentre + Vec2(40, 0)), "overlay");
    EXPECT_EQ(NameAt(kCentre + Vec2(100, 0)), "card");
    EXPECT_NEAR(Camera::main()->WorldToScreenPoint(SceneObject::Find("card")->transform().position()).x, 455, 0.5);
}

TEST_F(CanvasTest, DrawsFillsFadesAndMasks) {
    Build(R"({"components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#000"}}},
        {"components": {"Image": {"color": "#f00", "fillMethod": "Radial360", "fillAmount": 0.25}}},
        {"components": {"RectTransform": {"anchoredPosition": [200, 0]}, "CanvasGroup": {"alpha": 0.2},
                        "Image": {}, "Mask": {"showMaskGraphic": false}},
         "children": [{"components": {"RectTransform": {"sizeDelta": 300}, "Image": {"color": "#0f0", "fillAmount": 0.5}}}]})");
    ui.display.Capture();
    RunFrames();
    const auto at = [&](int x, int y) { return ui.display.picture().At(375 + x, 812 - y); };
    EXPECT_EQ(at(30, 30).r, 255);
    EXPECT_EQ(at(-30, 30).r + at(30, -30).r, 0);
    // The mask spans 150 to 250 and the green image's filled left half 50 to 200, so 180 is in
    // both, and an alpha of 0.2 gives 255 * 0.2 = 51. At 220 the fill has ended, and 70 up is
    // above the mask.
    EXPECT_NEAR(at(180, 0).g, 51, 1);
    EXPECT_EQ(at(220, 0).g + at(180, 70).g, 0);
}

} // namespace

} // namespace Testing
