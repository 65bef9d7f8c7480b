/*
 * Spawns small scenes from JSON under a camera that looks straight down, draws them off screen and
 * checks single pixels or the draw counts. SetUp writes the models and the camera that the tests
 * share, and Node builds the JSON for one mesh, which goes either to Spawn or into a static batch.
 * Over projects a world point through the main camera to pick the pixel to read, so it is
 * meaningful after Draw.
 */
#include "engine/render/solid/Camera.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/PictureTest.h"

#include <fmt/format.h>

namespace Testing {

namespace {

/// A camera that looks down on 20 by 20 units of black ground, with z up the screen.
class ScenePassTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        WriteAsset("tile.model.json", R"({"parts": [{"quad": [2, 2]}]})");
        WriteAsset("floor.model.json", R"({"parts": [{"quad": [20, 20]}]})");
        WriteAsset("block.model.json", R"({"parts": [{"box": [2, 2, 2], "at": [0, 1, 0]}]})");
        Spawn(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {"fieldOfView": 90}}})");
    }

    // Doubled braces come out of the format as single ones. The material is spliced in as bare key
    // and value text, so an empty one leaves an empty object.
    static std::string Node(std::string_view model, Vec3 at, std::string_view material = "") {
        return fmt::format(R"({{"name": "{0}{1}", "position": [{1}, {2}, {3}], "components":
                              {{"MeshFilter": {{"mesh": "{0}"}}, "MeshRenderer": {{"material": {{{4}}}}}}}}})",
                           model, at.x, at.y, at.z, material);
    }

    static Ref<SceneObject> SpawnBatch(const std::vector<std::string>& nodes) {
        return Spawn(
            fmt::format(R"({{"components": {{"StaticBatch": {{}}}}, "children": [{}]}})", fmt::join(nodes, ",")));
    }

    /// It shines toward +x, 45 degrees down.
    static void SpawnSun() { Spawn(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})"); }

    Pixel Over(Vec3 point) const { return At(Camera::main()->WorldToScreenPoint(point)); }

    static constexpr auto kRedPaint = R"("color": "#ff0000", "lit": false)";
    static constexpr auto kGreenPaint = R"("color": "#00ff00", "lit": false)";
};

TEST_F(ScenePassTest, DrawsAMeshWhereTheCameraProjectsIt) {
    Spawn(Node("tile", {5, 0, 5}, kRedPaint));
    Draw();
    // At height 10 a 90 degree view reaches 10 units to each side, so 64 pixels cover 10 units and
    // x 5 lands at 64 + 32 = 96.
    EXPECT_EQ(glm::round(Camera::main()->WorldToScreenPoint({5, 0, 5})), Vec2(96, 96));
    EXPECT_THAT(At({96, 96}), LooksLike(kRedPixel));
    EXPECT_THAT(At({32, 96}), LooksLike(kBlackPixel));
    EXPECT_THAT(At({96, 32}), LooksLike(kBlackPixel));
}

TEST_F(ScenePassTest, HidesWhatIsBehindAndBlendsWhatIsTranslucent) {
    constexpr auto kGlass = R"("color": "#00ff0080", "lit": false, "translucent": true)";
    // The glass is spawned before the opaque meshes, so blending in order of spawning would give
    // the wrong colours.
    Spawn(Node("tile", {-4, 1, 0}, kGlass));
    Spawn(Node("tile", {4, 1, 0}, kGlass));
    Spawn(Node("block", {4, 0, 0}, kGreenPaint));
    Spawn(Node("floor", {0, 0, 0}, kRedPaint));
    Draw();
    // The block reaches up to y 2 and so covers the tile at y 1.
    EXPECT_THAT(Over({4, 2, 0}), LooksLike(kGreenPixel));
    // Alpha 0x80 is 128 of 255, which leaves 127 of the floor's red and adds 128 of green.
    EXPECT_THAT(Over({-4, 1, 0}), LooksLike(Pixel{127, 128, 0}));
}

TEST_F(ScenePassTest, DrawsAnOverlayOverWhatStandsInFrontOfIt) {
    Spawn(Node("block", {4, 0, 0}, kGreenPaint));
    Spawn(Node("tile", {4, 0, 0}, R"("color": "#ff000080", "lit": false, "overlay": true)"));
    Spawn(Node("floor", {0, 0, 0}, kRedPaint));
    Draw();
    // The pixel over the tile's centre is at x 89, and the block's top, nearer to the camera,
    // spans 88 to 104. Without the overlay flag the block would hide the tile there.
    EXPECT_THAT(Over({4, 0, 0}), LooksLike(Pixel{128, 127, 0}));
}

TEST_F(ScenePassTest, SmoothsSlantedEdges) {
    Spawn(Node("tile", {0, 0, 0}, kRedPaint))->transform().eulerAngles({0, 20, 0});
    Draw();
    // Without smoothing, a pixel would be either full red or black, and none would fall between 30
    // and 225.
    EXPECT_GT(std::ranges::count_if(display.picture().pixels, [](Pixel p) { return p.r > 30 && p.r < 225; }), 15);
}

TEST_F(ScenePassTest, LightsTheSideThatFacesTheSun) {
    SpawnSun();
    Spawn(Node("block", {6, 0, 0}));
    Spawn(Node("block", {-6, 0, 0}));
    Draw();
    // Both points lie on the block sides that face the middle of the picture. The one at x 5 faces
    // -x, against the light, and the one at x -5 is turned away from it.
    EXPECT_GT(Over({5, 1, 0}).r, Over({-5, 1, 0}).r + 20);
}

TEST_F(ScenePassTest, DrawsAllMovingMeshesAtOnceAndSkipsThoseOutOfView) {
    // The view ends at x 10. The tile at 10.5 spans 9.5 to 11.5 and still counts as seen, while
    // the one at 40 does not. With the tile above the camera and the inactive one left out, three
    // tiles of two triangles remain.
    for (const float x : {-6.0f, 0.0f, 10.5f, 40.0f}) {
        Spawn(Node("tile", {x, 0, 0}));
    }
    Spawn(Node("tile", {0, 20, 0}));
    Spawn(Node("tile", {3, 0, 0}))->SetActive(false);
    const DrawCounts counts = Draw();
    EXPECT_EQ(counts.drawCalls, 1);
    EXPECT_EQ(counts.triangles, 3 * 2);
}

TEST_F(ScenePassTest, FollowsAMeshThatIsRewritten) {
    const auto mesh = std::make_shared<Mesh>();
    Spawn(Node("tile", {0, 0, 0}, kRedPaint))->GetComponent<MeshFilter>()->mesh = mesh;
    for (const float side : {1.0f, -1.0f}) {
        mesh->Clear();
        // Negating both x and z turns the triangle half round instead of mirroring it, so its
        // winding stays the same and it faces the camera both times.
        mesh->vertices = {{0, 0, -8 * side}, {0, 0, 8 * side}, {8 * side, 0, 0}};
        mesh->triangles = {0, 1, 2};
        Draw();
        EXPECT_THAT(Over({3 * side, 0, 0}), LooksLike(kRedPixel));
        EXPECT_THAT(Over({-3 * side, 0, 0}), LooksLike(kBlackPixel));
    }
}

TEST_F(ScenePassTest, AStaticBatchDrawsItsPiecesOnceEachAndOnlyInView) {
    // The piece out of view stands between the two visible ones, so the batch has to leave out a
    // piece from its middle.
    const auto batch = SpawnBatch(
        {Node("tile", {-4, 0, 0}, kRedPaint), Node("block", {40, 0, 0}), Node("tile", {4, 0, 0}, kGreenPaint)});
    // The second round shows that hiding a batch and showing it again neither loses its pieces nor
    // draws them twice.
    for (int showing = 0; showing < 2; ++showing) {
        batch->SetActive(true);
        EXPECT_EQ(Draw().triangles, 2 * 2);
        EXPECT_THAT(Over({-4, 0, 0}), LooksLike(kRedPixel));
        EXPECT_THAT(Over({4, 0, 0}), LooksLike(kGreenPixel));
        batch->SetActive(false);
        EXPECT_EQ(Draw().drawCalls, 0);
    }
}

TEST_F(ScenePassTest, AStaticBatchCastsSoftShadowsAwayFromTheSun) {
    SpawnSun();
    SpawnBatch({Node("floor", {0, 0, 0}, R"("color": "#c0c0c0")"), Node("block", {0, 0, 0})});
    Draw();
    const int open = Over({-6, 0, 0}).r;
    // The block is 2 high and ends at x 1, so light falling at 45 degrees puts the shadow's edge
    // at x 3. Hence 2 is shaded, 4 is open and 3 lies in the soft edge, between both values.
    const int shaded = Over({2, 0, 0}).r;
    EXPECT_LT(shaded, open - 30);
    EXPECT_NEAR(Over({-2, 0, 0}).r, open, 2);
    EXPECT_NEAR(Over({4, 0, 0}).r, open, 2);
    EXPECT_THAT(Over({3, 0, 0}).r, testing::AllOf(testing::Gt(shaded + 3), testing::Lt(open - 3)));
}

TEST_F(ScenePassTest, DrawsNothingUnlessAPictureIsAskedFor) {
    Spawn(Node("tile", {0, 0, 0}));
    // Draw is avoided here because it asks for a picture through Capture.
    RunFrames(3);
    EXPECT_EQ(Renderer::Get().counts().drawCalls, 0);
    EXPECT_TRUE(display.picture().pixels.empty());
}

} // namespace

} // namespace Testing
