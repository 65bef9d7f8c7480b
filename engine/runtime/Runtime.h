#pragma once

#include "engine/platform/Platform.h"
#include "engine/runtime/System.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine {

inline constexpr std::string_view kEngineName = "Tiptoe engine";
inline constexpr std::string_view kEngineVersion = "1.0.0";

/// The running engine: it owns scenes, assets and systems and runs the frame. A process has one at a time.
/// Pacing is the front end's business:
///
///     Runtime runtime(platform);
///     SceneManager::Get().Load("Main");
///     while (!runtime.exitStatus()) { runtime.RunFrame(); ... }
///     runtime.Shutdown();
class Runtime {
public:
    explicit Runtime(Platform platform);
    ~Runtime(); ///< Shuts down, unless that has been done.
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get(); ///< Throws when no engine runs.
    static bool isRunning();

    /// The running engine's one `T`, made on first use.
    template <std::derived_from<System> T> static T& Use() {
        static const std::size_t slot = NewSystemSlot();
        Runtime& runtime = Get();
        System* system = runtime.FindSystem(slot);
        return static_cast<T&>(system ? *system : runtime.AddSystem(slot, std::make_unique<T>()));
    }

    /// Has every engine make a `T` at its start, for a system that runs each frame before anything asks for it. Meant
    /// to initialise a constant of the system's source file; the systems are made in the order they were given.
    template <std::derived_from<System> T> static bool MakeAtStart() {
        SystemsMadeAtStart().push_back([] { Use<T>(); });
        return true;
    }

    const Platform& platform() const { return _platform; }

    /// Runs one frame over the time that the clock has advanced since the last.
    void RunFrame();

    /// From any thread: at the start of the next frame, calls `method` with `text` on the active object of that name.
    void PostMessage(std::string objectName, std::string method, std::string text);

    int targetFrameRate() const { return _targetFrameRate; }
    void targetFrameRate(int value) { _targetFrameRate = value; }

    /// Asks the front end to stop after this frame. The first status other than 0 stands.
    void Quit(int status = 0);
    std::optional<int> exitStatus() const { return _exitStatus; }
    /// Withdraws a quit with status 0 that the front end holds back, so that the next one is heard.
    void CancelQuit();

    /// The orderly quit: `OnApplicationQuit`, one last frame, then the destruction of all objects and a last commit.
    void Shutdown();

    /// The parts behind `SceneManager::Get` and its like.
    struct Core;
    Core& core() const { return *_core; }

private:
    static std::size_t NewSystemSlot();
    static std::vector<void (*)()>& SystemsMadeAtStart();
    System* FindSystem(std::size_t slot) const { return slot < _slots.size() ? _slots[slot] : nullptr; }
    System& AddSystem(std::size_t slot, std::unique_ptr<System> system);
    void RunPhase(Phase phase);
    void RunFixedSteps();
    void DeliverMessages();

    Platform _platform;
    std::unique_ptr<Core> _core;
    std::vector<std::unique_ptr<System>> _systems; // In the order they were made.
    std::vector<System*> _slots;
    int _targetFrameRate = 60;
    std::optional<int> _exitStatus;
    bool _hasShutDown = false;
};

} // namespace Engine
