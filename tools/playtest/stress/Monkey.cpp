/*
 * Feeds the game a seeded stream of random input and checks at intervals that it still responds.
 * Play alternates stretches of Act with RequireInput, which retries ClickButton until a button
 * hears its own tap. The choices made here draw on one random source, so adding, dropping or
 * reordering a draw changes the rest of the run. Before each action the log is told whether errors
 * are excused at the moment.
 */
#include "tools/playtest/stress/Monkey.h"

#include "engine/core/Error.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "tools/playtest/Nodes.h"
#include "tools/playtest/Player.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr std::int64_t kFramesBetweenChecks = 5000;
/// Longer than a match, which may show no button until it ends.
constexpr std::int64_t kLongestBlockFrames = 12000;

constexpr auto kCallbacks = std::to_array<const char*>({
    R"(["AdsCommon", "onVideoCompleted", [true]])",
    R"(["AdsCommon", "onVideoCompleted", [false]])",
    R"(["AdsCommon", "onFullscreenAdsCompleted", [true]])",
    R"(["AdsCommon", "onFullscreenAdsCompleted", [false]])",
    R"(["PayCommon", "onPayCompleted", ["0", "unknown"]])",
    R"(["PayCommon", "onPayCompleted", ["4", ""]])",
    R"(["PayCommon", "SetGold", [0]])",
    R"(["PayCommon", "SetGold", [50000]])",
    R"(["PayCommon", "Nothing", []])",
    R"(["Nobody", "home", []])",
});

constexpr const char* kAdHasEnded = R"(["Ads_Play_State_Change", false])";

constexpr auto kEvents = std::to_array<const char*>({
    R"(["Ads_Play_State_Change", true])",
    kAdHasEnded,
    R"(["Resolution_Change"])",
    R"(["Global_Event_NewDay"])",
    R"(["Unheard_Of", 1, "two", [3]])",
});

constexpr auto kTexts = std::to_array<const char*>({"", "0", "7", "-1", "1e30", "true", "gold", "<b>{0}", "金币"});

Vec2 MiddleOf(const Component& control) {
    return control.sceneObject().FindComponent<RectTransform>()->screenRect().center();
}

/// The usable controls that a press at their centre would hit.
template <class Control> std::vector<Ref<Control>> ControlsInReach() {
    std::vector<Ref<Control>> controls;
    for (const Ref<SceneObject>& root : SceneManager::Get().roots()) {
        root->Walk(false, [&](SceneObject& node) {
            const Ref<Control> control = node.GetComponent<Control>();
            if (!control || !node.activeInHierarchy() || !control->isUsable()) {
                return;
            }
            // The raycast finds what a tap would really hit. Searching upwards from there lets a
            // label or icon count as its button, while a control covered by something else is left
            // out.
            const Ref<SceneObject> hit = EventSystem::Raycast(MiddleOf(*control));
            if (hit && hit->GetComponentInParent<Control>() == control) {
                controls.push_back(control);
            }
        });
    }
    return controls;
}

} // namespace

// The frame count is part of the seed, so monkeys made at different frames of one run play
// differently, yet a repeated run repeats them.
Monkey::Monkey(Player& player) : _player(player), _random(player.seed() + std::uint64_t(player.frameCount())) {}

void Monkey::Play(std::int64_t frames) {
    const std::int64_t end = _player.frameCount() + frames;
    // For 12000 frames, a check follows the first 5000, roughly the next 5000 and the rest; frames
    // spent on checking count too. The loop tests at its end, so even 0 frames get one check.
    do {
        const std::int64_t nextCheck = std::min(end, _player.frameCount() + kFramesBetweenChecks);
        while (_player.frameCount() < nextCheck) {
            Act();
        }
        RequireInput();
    } while (_player.frameCount() < end);
    // The last action may have left errors excused; what follows the monkey must not inherit that.
    _player.log().Excuse(false);
}

void Monkey::Act() {
    ExcuseMethodCaller();
    // Out of 100: 50 taps on controls, 12 taps anywhere, 12 drags, 4 wheel turns, 4 for typing, 8
    // native messages and 10 waits of up to a second.
    const int percent = _random.Range(0, 100);
    if (percent < 50) {
        TapControl();
    } else if (percent < 62) {
        _player.Tap(AnyPoint());
    } else if (percent < 74) {
        Drag();
    } else if (percent < 78) {
        _player.Wheel(AnyPoint(), _random.Range(-5.0f, 5.0f));
    } else if (percent < 82) {
        Type();
    } else if (percent < 90) {
        SendNativeMessage();
    } else {
        _player.Wait(_random.value());
    }
}

void Monkey::TapControl() {
    const auto controls = ControlsInReach<Selectable>();
    _player.Tap(controls.empty() ? AnyPoint() : MiddleOf(*AnyOf(controls)));
}

void Monkey::Drag() {
    _player.Press(AnyPoint());
    for (int moves = _random.Range(1, 6); moves > 0; --moves) {
        // Shares of 0 to 1 become -0.1 to 1.1: on a screen 1000 wide, x runs from -100 to 1100.
        _player.Move(AnyPoint() * 1.2f - Vec2(Screen::size()) * 0.1f); // Also beyond the edges.
        _player.Wait(_random.Range(0.0f, 0.4f));
    }
    _player.Release();
}

void Monkey::Type() {
    // Without a focused input field the turn is given up; no frame has passed, and Play simply
    // acts again.
    if (const Ref<SceneObject> focus = EventSystem::focus(); focus && focus->FindComponent<InputField>()) {
        _player.Type(AnyOf(kTexts));
    }
}

void Monkey::SendNativeMessage() {
    if (_random.value() < 0.6f) {
        _player.SendNative("PlatformCallBack", AnyOf(kCallbacks));
    } else {
        _player.SendNative("PlatformEventMessage", AnyOf(kEvents));
    }
}

void Monkey::RequireInput() {
    _player.SendNative("PlatformEventMessage", kAdHasEnded); // An ad that never ends rightly pauses the game.
    const std::int64_t end = _player.frameCount() + kLongestBlockFrames;
    // One tap that goes unheard is no failure, as a button may move or be covered meanwhile. The
    // error comes when none was heard for 12000 frames, with a try about every half second.
    while (!ClickButton()) {
        if (_player.frameCount() > end) {
            throw Error("no tap gets through to a button any more");
        }
        _player.Wait(0.5);
    }
}

bool Monkey::ClickButton() {
    ExcuseMethodCaller();
    const auto buttons = ControlsInReach<Button>();
    if (buttons.empty()) {
        return false;
    }
    const Ref<Button> button = AnyOf(buttons);
    const auto isHeard = std::make_shared<bool>(false); // The button outlives this call.
    button->onClick.Add([isHeard] { *isHeard = true; });
    _player.Tap(MiddleOf(*button));
    // Read as soon as Tap returns, so the click must be delivered within that call to count.
    return *isHeard;
}

// Works both ways: the excuse is withdrawn once the node is gone, so errors count again from the
// next action on.
void Monkey::ExcuseMethodCaller() { _player.log().Excuse(bool(FindNode("SubPage_Test"))); }

Vec2 Monkey::AnyPoint() { return Vec2{_random.value(), _random.value()} * Vec2(Screen::size()); }

} // namespace Playtest
