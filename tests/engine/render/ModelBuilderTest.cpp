/*
 * Builds models from short JSON parts and checks the meshes by their volume, their colour or the
 * error they raise. Build wraps one part in a model, and VolumeOf turns the mesh into a single
 * number that depends on every triangle and on its winding.
 */
#include "engine/render/model/ModelBuilder.h"
#include "tests/support/EngineTest.h"

namespace Testing {

namespace {

class ModelBuilderTest : public EngineTest {
protected:
    static Mesh Build(const std::string& part) { return BuildModel(Json::Parse(R"({"parts": [)" + part + "]}")); }

    /// Negative when the faces point inward, and wrong when some are missing.
    static float VolumeOf(const Mesh& mesh) {
        float volume = 0;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t offset) { return mesh.vertices.at(mesh.triangles[i + offset]); };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelBuilderTest, SolidsAreClosedAndFaceOutward) {
    // The box rounded by 1 is a sphere of radius 1. The capsule has radius 1 and full height 3: a
    // cylinder of π and a sphere of 4π/3 give 7π/3. The last case makes 2 * 3 * 2 = 12 unit boxes,
    // and a mirrored copy with unturned faces would count as negative.
    const std::pair<const char*, float> cases[]{
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 1, "sides": 64})", 4 * kPi / 3},
        {R"({"sphere": [2, 4, 2], "sides": 64})", 8 * kPi / 3},
        {R"({"capsule": [1, 3], "sides": 64})", 7 * kPi / 3},
        {R"({"cylinder": [1, 3], "top": 0, "sides": 64})", kPi},
        {R"({"extrude": [[0, 0], [0, 2], [2, 0]], "depth": 3})", 6},
        {R"({"box": 1, "at": [2, 0, 1], "mirror": true, "around": 3, "repeat": [2, 0, 2, 0]})", 12}};
    for (const auto& [part, volume] : cases) {
        // Flat sides make round solids slightly too small, so one percent is allowed.
        EXPECT_NEAR(VolumeOf(Build(part)), volume, volume / 100) << part;
    }
}

TEST_F(ModelBuilderTest, AnIncludedModelIsTintedOverItsOwnPalette) {
    WriteAsset("brick.model.json", R"({"palette": {"clay": "#ff0"}, "parts": [{"box": 1, "color": "clay"}]})");
    // The colours are multiplied: yellow (1, 1, 0) times cyan (0, 1, 1) leaves green (0, 1, 0).
    EXPECT_EQ(Build(R"({"model": "brick", "color": "#0ff"})").colors.at(0), (Color{0, 1, 0}));
}

TEST_F(ModelBuilderTest, AFaultyPartIsRefused) {
    for (const char* part :
         {R"({"at": 1})", R"({"cube": 1})", R"({"box": 1, "color": "mauve"})", R"({"model": "none"})",
          R"({"box": 1, "around": 0})", R"({"sphere": 1, "sides": 128, "around": 128})"}) {
        EXPECT_THROW(Build(part), Error) << part;
    }
}

} // namespace

} // namespace Testing
