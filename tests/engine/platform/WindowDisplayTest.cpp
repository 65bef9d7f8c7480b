/*
 * Drives a real window with SDL events and checks what the engine hears from it. Send queues an
 * event and runs frames, and the listener added in SetUp collects the resulting input events in
 * heard. The tests compare that list, or the state of Input and the runtime, with what was sent.
 */
#include "engine/platform/WindowDisplay.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Screen.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

#include <csignal>

namespace Testing {

namespace {

using Kind = InputEvent::Kind;

/// The real window, on SDL's off-screen driver: 400 by 200, so the game is 150 wide between bars of 125.
class WindowDisplayTest : public EngineTest {
protected:
    // The driver has to be chosen before the window is created, and the window has to exist before
    // Configure takes its address.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        window.emplace("Test", glm::ivec2(400, 200));
        EngineTest::SetUp();
        Input::Get().received.Add([this](const InputEvent& event) { heard.push_back(event); });
    }

    void Configure(Platform& platform) override { platform.display = &*window; }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames();
    }

    std::optional<WindowDisplay> window;
    std::vector<InputEvent> heard;
};

TEST_F(WindowDisplayTest, GivesPointersInTheGamesPixelsBetweenTheBars) {
    EXPECT_EQ(Screen::size(), glm::ivec2(150, 200));
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 135, .y = 20}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.75f}});
    // Two events from three sent: the right button is not passed on.
    ASSERT_EQ(heard.size(), 2);
    // The left bar takes 125 from x, so 135 becomes 10. Here y counts from the bottom: 200 - 20 =
    // 180 is the upper edge of pixel row 179.
    EXPECT_EQ(glm::floor(heard[0].position), Vec2(10, 179));
    // A finger comes in fractions of the window: 0.5 * 400 - 125 = 75, and (1 - 0.75) * 200 = 50.
    EXPECT_EQ(heard[1].position, Vec2(75, 50));
    EXPECT_EQ(Input::Get().touchCount(), 1);

    Send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});
    // The mouse button is up, but the finger still holds the press.
    EXPECT_TRUE(Input::Get().isPressed());
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = 7}});
    EXPECT_FALSE(Input::Get().isPressed());
}

TEST_F(WindowDisplayTest, PastesOnlyWithTheControlKey) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].kind, Kind::Key);
    EXPECT_EQ(heard[0].key, Key::Paste);
}

TEST_F(WindowDisplayTest, ClosingAndSignalsAskForTheOrderlyQuit) {
    // Here 0 stands for closing the window without a signal; quitSignal must then be 0 again,
    // although the rounds before it ended by signals.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, 0}) {
        StartEngine();
        RunFrames();
        ASSERT_FALSE(runtime->exitStatus()) << signal;
        if (signal != 0) {
            std::raise(signal);
        }
        Send({.type = signal != 0 ? SDL_USEREVENT : SDL_QUIT});
        EXPECT_EQ(runtime->exitStatus(), 0) << signal;
        EXPECT_EQ(window->quitSignal(), signal);
    }
}

TEST_F(WindowDisplayTest, SaysSoWhenThereIsNoDisplay) {
    // The platform was given the window's address, so the engine stops before the window is
    // destroyed.
    StopEngine();
    window.reset();
    SDL_setenv("SDL_VIDEODRIVER", "none-such", 1);
    EXPECT_THAT([] { WindowDisplay("Test", {}); },
                testing::ThrowsMessage<Error>(testing::StartsWith("There is no display")));
}

} // namespace

} // namespace Testing
