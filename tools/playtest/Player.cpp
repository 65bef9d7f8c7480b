/*
 * Runs the game frame by frame on a clock that moves by a fixed step. The input methods send
 * events to the virtual display and then run a frame in which the game can take them. Time passes
 * through RunFrame, which also writes the digest and throws on a logged error or when the game
 * exits. Start has to come before anything that runs a frame, because the session exists from
 * there until Quit.
 */
#include "tools/playtest/Player.h"

#include "tools/playtest/StateHash.h"

#include "engine/storage/SqliteStore.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "game/state/LocalKey.h"

#include <fmt/format.h>

namespace Playtest {

using namespace Engine;

namespace {

constexpr double kStartUpSeconds = 10;

std::string FullKey(std::string_view key) { return fmt::format("{}_{}", Desktop::kAppName, key); }

std::unique_ptr<KeyValueStore> OpenStore(const Desktop::Options& options) {
    return options.dataFolder.empty() ? std::make_unique<KeyValueStore>()
                                      : std::make_unique<SqliteStore>(options.SavePath());
}

} // namespace

Player::Player(const Settings& settings)
    : _options(settings.game), _assetFolders(settings.assetFolders), _store(OpenStore(_options)),
      _display(_options.size, VirtualDisplay::WithSideBars{}) {
    // The values go in before a session exists, so the game can find them at its first start; a
    // restart does not set them again.
    for (const auto& [key, text] : settings.storedValues) {
        _store->Set(FullKey(key), text);
    }
    if (!settings.hashFile.empty()) {
        _hashes.open(settings.hashFile);
        if (!_hashes) {
            throw Error(settings.hashFile + " cannot be written");
        }
    }
}

void Player::Start() {
    Quit();
    // The clock, store and display belong to the player and outlive the session, so a restart goes
    // on with the same save and the same running time.
    _session.emplace(_options, Desktop::GameSession::Devices{_clock, *_store, &_display, nullptr, _assetFolders});
    const auto isUp = [] { return qv::bInitComplete && qv::window().GetShowWindow(LocalKey::Window::LayerMain); };
    if (!WaitUntil(isUp, kStartUpSeconds)) {
        throw Error("the start-up did not end");
    }
    RunFrame(); // The views that woke early have waited for this frame.
}

void Player::RunFrame() {
    ++_frameCount;
    _clock.Advance(kFrameTime);
    _session->runtime().RunFrame();
    // The digest comes before the checks, so a frame that fails still leaves its line when one is
    // due.
    WriteHash();
    _log.Check();
    if (const auto status = _session->runtime().exitStatus()) {
        throw Error(fmt::format("the game quit with status {}", *status));
    }
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const Delegate<bool()>& condition, double seconds) {
    // Half a frame is taken off so that rounding in the summed frame times cannot add or drop a
    // frame: 0.5 seconds end at 29.5 frames, which gives 30. With 0 seconds the condition is
    // tested once and no frame runs.
    const double end = _clock.MonotonicSeconds() + seconds - kFrameTime / 2;
    while (!condition()) {
        if (_clock.MonotonicSeconds() >= end) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Player::Press(Vec2 position) { SendPointer(InputEvent::Kind::PointerDown, position); }

void Player::Move(Vec2 position) { SendPointer(InputEvent::Kind::PointerMove, position); }

void Player::Release() { SendPointer(InputEvent::Kind::PointerUp, _pointer); }

void Player::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Player::Wheel(Vec2 position, float notches) {
    _display.Send({.kind = InputEvent::Kind::Wheel, .position = position, .wheel = notches});
    RunFrame();
}

void Player::Type(const std::string& text) {
    const Ref<SceneObject> focus = EventSystem::focus();
    const InputField* field = focus ? focus->FindComponent<InputField>() : nullptr;
    if (!field) {
        throw Error("no field has the focus");
    }
    // The caret goes to the end so that the Backspaces can clear the old text from there. The
    // whole sequence is sent before a single frame runs.
    _display.Send({.kind = InputEvent::Kind::Key, .key = Key::End});
    for (std::size_t left = field->text().size(); left > 0; --left) {
        _display.Send({.kind = InputEvent::Kind::Key, .key = Key::Backspace});
    }
    _display.Send({.kind = InputEvent::Kind::Text, .text = text});
    _display.Send({.kind = InputEvent::Kind::Key, .key = Key::Submit});
    RunFrame();
}

void Player::SendNative(const std::string& method, const std::string& json) {
    _session->runtime().PostMessage("C_QVManager", method, json);
    RunFrame();
}

void Player::Shoot(const std::string& path) {
    _display.Capture();
    RunFrame();
    _display.picture().SavePng(path);
}

std::string Player::Stored(std::string_view key) const {
    const std::string* text = _store->Find(FullKey(key));
    return text ? *text : "";
}

void Player::WriteHash() {
    // Frame 60 writes second 1 and frame 120 second 2. The count runs on over restarts, so no
    // second comes twice, and the flush keeps the lines if the play breaks off.
    if (_hashes.is_open() && _frameCount % kFramesASecond == 0) {
        _hashes << fmt::format("{} {:016x}\n", _frameCount / kFramesASecond, StateHash()) << std::flush;
    }
}

void Player::SendPointer(InputEvent::Kind kind, Vec2 position) {
    // Kept for Release, which lifts the pointer where it last was.
    _pointer = position;
    _display.Send({.kind = kind, .position = position});
    RunFrame();
}

} // namespace Playtest
