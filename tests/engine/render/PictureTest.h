#pragma once

#include "engine/platform/VirtualDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// Draws frames off screen and reads their pixels back.
class PictureTest : public EngineTest {
protected:
    static constexpr int kSide = 128;
    static constexpr Pixel kRedPixel{255, 0, 0, 255};
    static constexpr Pixel kGreenPixel{0, 255, 0, 255};
    static constexpr Pixel kBlackPixel{0, 0, 0, 255};

    void Configure(Platform& platform) override { platform.display = &display; }

    static Ref<SceneObject> Spawn(const std::string& node) { return Template("Node", Json::Parse(node)).Instantiate(); }

    const DrawCounts& Draw() {
        display.Capture();
        RunFrames();
        return Renderer::Get().counts();
    }

    /// Of the last picture, in screen pixels with y up.
    Pixel At(Vec2 point) const { return display.picture().At(int(point.x), kSide - 1 - int(point.y)); }

    VirtualDisplay display{glm::ivec2(kSide)};
};

/// Each channel is within rounding of the colour's.
MATCHER_P(LooksLike, color, "") {
    *result_listener << "it is " << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 2;
}

} // namespace Testing
