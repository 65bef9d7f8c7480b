#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/UiDriver.h"

namespace Testing {

/// The framework on a phone's screen that takes pointer events.
class ScreenTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
    void TearDown() override;
    void Configure(Platform& platform) override;

    /// Starts, or starts anew, with an event system.
    void Start();
    /// A copy of the template with that description.
    Ref<SceneObject> Build(std::string_view description, const Ref<Transform>& parent = nullptr);
    /// The name of what a press there would hit, or "".
    static std::string HitAt(Vec2 point);
    /// Saves the next frame in the folder that SCREENSHOTS names, if it names one.
    void Photograph(const std::string& name);

    UiDriver ui{[this] { RunFrames(); }};
};

} // namespace Testing
