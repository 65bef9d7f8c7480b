#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

namespace Testing {

/// A canvas of 750 by 1624 units, one to a pixel, that hears the pointer.
class UiTest : public EngineTest {
protected:
    void Configure(Platform& platform) override { platform.display = &ui.display; }

    /// Makes the canvas, with the given nodes as its children, and runs a frame.
    void Build(const std::string& nodes) {
        const std::string root = R"({"components": {"Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {},
                                                    "EventSystem": {}}, "children": [)";
        canvas = Template("Canvas", Json::Parse(root + nodes + "]}")).Instantiate();
        RunFrames();
    }

    SceneObject& Node(std::string_view path) const { return canvas->transform().Find(path)->sceneObject(); }
    template <class T> T& Get(std::string_view path) const { return *Node(path).GetComponent<T>(); }

    /// Left, bottom, width and height on the screen, to the nearest pixel.
    std::array<int, 4> Box(std::string_view path) const {
        const Rect box = Get<RectTransform>(path).screenRect();
        const glm::ivec4 rounded = glm::round(Vec4(box.min, box.size));
        return {rounded.x, rounded.y, rounded.z, rounded.w};
    }

    UiDriver ui{[this] { RunFrames(); }};
    Ref<SceneObject> canvas;
};

} // namespace Testing
