/*
 * Provides the fixture for tests that work the debug panel as a user would. SetUp opens the panel,
 * the lookups find objects by name or by the text they show, and the tap helpers turn a found
 * label into pointer events at its screen position. Lookups start at mainCanGo, so they see just
 * what lies below it.
 */
#pragma once

#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/debugpanel/DebugModule.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/qv.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

/// Opens the main panel, and works it through the pointer and the keyboard.
class PagesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        RunFrames(2);
        debug().onTogglePanel();
        RunFrames(2);
    }

    static DebugModule& debug() { return ModuleEntry::GetModuleInternal<DebugModule>(); }

    /// The `T` on the last active object of that name.
    template <class T> static T& Named(std::string_view name) {
        const auto all = debug().mainCanGo->GetComponentsInChildren<T>();
        // The search runs backwards because later objects lie on top: an overlay's object wins
        // over one of the same name in the page below.
        const auto found =
            std::find_if(all.rbegin(), all.rend(), [&](const auto& each) { return each->name() == name; });
        return found != all.rend() ? **found : throw Error(fmt::format("Nothing is named '{}'.", name));
    }

    /// What is shown below the object of that name, in order.
    static std::vector<std::string> TextsOf(std::string_view name) {
        std::vector<std::string> texts;
        for (const auto& text : Named<Transform>(name).sceneObject().GetComponentsInChildren<Text>()) {
            texts.push_back(text->text());
        }
        return texts;
    }

    /// The topmost label that reads so.
    static Ref<Text> Shown(std::string_view label) {
        const auto all = debug().mainCanGo->GetComponentsInChildren<Text>();
        const auto found =
            std::find_if(all.rbegin(), all.rend(), [&](const auto& each) { return each->text() == label; });
        return found != all.rend() ? *found : nullptr;
    }

    void Tap(std::string_view label) {
        // A failed assertion returns from this helper alone; the calling test goes on with its
        // next line.
        ASSERT_TRUE(Shown(label)) << label;
        TapOn(*Shown(label));
    }

    void TapOn(const UiComponent& target) {
        // Taken once, so press and release hit the same point even if the press moves the layout.
        // The events carry a position and no target, so what lies at that point decides who
        // receives them.
        const Vec2 centre = target.rectTransform().screenRect().center();
        display.Send({.kind = InputEvent::Kind::PointerDown, .position = centre});
        RunFrames();
        display.Send({.kind = InputEvent::Kind::PointerUp, .position = centre});
        RunFrames(3);
    }
};

} // namespace Testing
