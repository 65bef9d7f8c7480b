/*
 * Runs the framework against a test display, so that a test can build interface trees from JSON,
 * ask what a press would hit and save pictures. Starting also adds the event system that hit
 * queries go through, and the engine stops before the base tears down.
 */
#include "tests/framework/presentation/ScreenTest.h"

#include "engine/ui/canvas/Canvas.h"

#include <cstdlib>

namespace Testing {

void ScreenTest::TearDown() {
    StopEngine(); // While its display is still there.
    FrameworkTest::TearDown();
}

void ScreenTest::Configure(Platform& platform) {
    FrameworkTest::Configure(platform);
    platform.display = &ui.display;
}

void ScreenTest::Start() {
    StartFramework();
    const Ref<SceneObject> events = SceneObject::Create("Events");
    events->AddComponent<EventSystem>();
    events->KeepAcrossLoads();
}

Ref<SceneObject> ScreenTest::Build(std::string_view description, const Ref<Transform>& parent) {
    const Ref<SceneObject> copy = Template("View", Json::Parse(description)).Instantiate(parent);
    RunFrames();
    return copy;
}

std::string ScreenTest::HitAt(Vec2 point) {
    // Layout changes since the last frame have to be applied first, or the point would be tested
    // against old places.
    Canvas::ForceUpdateCanvases();
    const auto hit = EventSystem::Raycast(point);
    return hit ? hit->name() : "";
}

void ScreenTest::Photograph(const std::string& name) {
    if (const char* folder = std::getenv("SCREENSHOTS")) { // NOLINT(concurrency-mt-unsafe)
        ui.display.Capture();
        RunFrames();
        ui.display.picture().SavePng(std::string(folder) + "/" + name + ".png");
    }
}

} // namespace Testing
