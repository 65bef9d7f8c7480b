#pragma once

#include "desktop/GameSession.h"
#include "engine/platform/Clock.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/storage/KeyValueStore.h"
#include "tools/playtest/LogWatch.h"
#include "tools/playtest/Settings.h"

#include <fstream>

namespace Playtest {

/// Sits in front of the real game: lets time pass, works the mouse and the keyboard, and takes pictures.
/// Whatever runs frames throws as soon as the log has an error that was not announced.
class Player {
public:
    static constexpr int kFramesASecond = 60;
    static constexpr double kFrameTime = 1.0 / kFramesASecond;

    explicit Player(const Settings& settings);

    /// Starts the game, after quitting a running one, and waits for the end of its start-up.
    void Start();
    /// Makes the next start another game.
    void NextSeed() { _options.seed = _options.seed.value_or(0) + 1; }
    /// The orderly quit.
    void Quit() { _session.reset(); }

    void ShowOn(Engine::Display& window) { _display.ShowOn(window); }

    std::uint64_t seed() const { return _options.seed.value_or(0); }
    /// Over all starts.
    std::int64_t frameCount() const { return _frameCount; }

    void RunFrame();
    void Wait(double seconds);
    /// Tells whether the condition came true in time.
    bool WaitUntil(const Engine::Delegate<bool()>& condition, double seconds);

    /// Each takes a frame. Positions are screen pixels.
    void Press(Engine::Vec2 position);
    void Move(Engine::Vec2 position);
    void Release();
    void Tap(Engine::Vec2 position);
    void Wheel(Engine::Vec2 position, float notches);
    /// Replaces the text of the focused field and submits it.
    void Type(const std::string& text);

    /// A message from the native side to the manager.
    void SendNative(const std::string& method, const std::string& json);

    /// Draws the next frame into a PNG file.
    void Shoot(const std::string& path);

    /// The text stored under a key of the app's; empty when there is none.
    std::string Stored(std::string_view key) const;

    LogWatch& log() { return _log; }

private:
    void SendPointer(Engine::InputEvent::Kind kind, Engine::Vec2 position);
    /// Writes the digest of the state at each whole second of play.
    void WriteHash();

    Desktop::Options _options;
    std::vector<std::string> _assetFolders;
    LogWatch _log;
    Engine::ManualClock _clock;
    std::unique_ptr<Engine::KeyValueStore> _store;
    Engine::VirtualDisplay _display;
    Engine::Vec2 _pointer{0};
    std::int64_t _frameCount = 0;
    std::ofstream _hashes;
    std::optional<Desktop::GameSession> _session;
};

} // namespace Playtest
