/*
 * Builds the engine, runs its frames and takes it down. `RunFrame` measures the elapsed time, then
 * loads, reads input, catches physics up, updates, draws, destroys and commits, in that fixed
 * order. The global pointer is set while the constructor runs and cleared at the end of the
 * destructor, so systems can reach the engine during both. Other threads are expected only in
 * `PostMessage`, whose queue has a mutex.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/ScopedTimer.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/reflect/Value.h"
#include "engine/runtime/Core.h"
#include "engine/runtime/Input.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace Engine {

namespace {

Runtime* theRuntime = nullptr;

void Advance(FrameTimes& times, double clockReading) {
    // The reading is stored unclamped, so time cut off by the clamp below is dropped rather than
    // made up in later frames.
    const double elapsed = clockReading - std::exchange(times.lastClockReading, clockReading);
    const double real = std::clamp<double>(elapsed, 0, Time::kMaxDeltaTime);
    const double scaled = real * times.timeScale;
    times.unscaledDeltaTime = float(real);
    times.unscaledTime += real;
    times.deltaTime = float(scaled);
    times.time += scaled;
    // Below zero, physics is behind by that much; `RunFixedSteps` brings it up again.
    times.physicsLead -= scaled;
    ++times.frameCount;
}

template <class F> void Timed(FramePart part, const F& run) {
    const ScopedTimer timer(part);
    run();
}

} // namespace

Runtime::Runtime(Platform platform) : _platform(std::move(platform)), _core(std::make_unique<Core>(_platform)) {
    if (theRuntime || !_platform.clock || !_platform.store) {
        throw Error(theRuntime ? "An engine runs already." : "The engine needs a clock and a store.");
    }
    // Otherwise the first frame would measure from a reading of 0.
    _core->times.lastClockReading = _platform.clock->MonotonicSeconds();
    // Must come before the systems are made, because `Use` goes through `Get`.
    theRuntime = this;
    Use<Input>();
    for (void (*make)() : SystemsMadeAtStart()) {
        make();
    }
}

Runtime::~Runtime() {
    Guard([this] { Shutdown(); });
    // Assets may hold on to a system's resources, and systems to assets; both can still reach the engine.
    _core->resources._loaded.clear();
    // The newest system goes first. Its slot is cleared while it still lives, so its destructor
    // cannot be handed the dying system; if that brings in a new one, the loop destroys it too.
    while (!_systems.empty()) {
        const auto last = std::move(_systems.back());
        _systems.pop_back();
        std::ranges::replace(_slots, last.get(), nullptr);
    }
    theRuntime = nullptr;
}

Runtime& Runtime::Get() {
    if (!theRuntime) {
        throw Error("No engine is running.");
    }
    return *theRuntime;
}

bool Runtime::isRunning() { return theRuntime != nullptr; }

void Runtime::RunFrame() {
    Scheduler& scheduler = _core->scheduler;
    Advance(_core->times, _platform.clock->MonotonicSeconds());
    Timed(FramePart::Loading, [&] {
        // Requested assets arrive first, so scene operations and messages of the same frame can
        // already use them.
        _core->resources.RunRequests();
        _core->scenes.RunOperations();
        DeliverMessages();
    });
    Timed(FramePart::Input, [&] { RunPhase(Phase::Input); });
    Timed(FramePart::Physics, [&] {
        RunFixedSteps();
        RunPhase(Phase::Interpolate);
    });
    Timed(FramePart::Updates, [&] {
        scheduler.RunStarts();
        scheduler.Run(Scheduler::Hook::Update);
    });
    Timed(FramePart::Routines, [&] {
        scheduler.RunRoutines();
        scheduler.RunCalls();
    });
    Timed(FramePart::Agents, [&] { RunPhase(Phase::Agents); });
    Timed(FramePart::Animation, [&] { RunPhase(Phase::Animation); });
    Timed(FramePart::Tweens, [&] { RunPhase(Phase::Tweens); });
    Timed(FramePart::LateUpdates, [&] { scheduler.Run(Scheduler::Hook::LateUpdate); });
    Timed(FramePart::Layout, [&] { RunPhase(Phase::Layout); });
    Timed(FramePart::Drawing, [&] { RunPhase(Phase::Draw); });
    Timed(FramePart::EndOfFrame, [&] {
        scheduler.RunEndOfFrameRoutines();
        _core->scenes.RunDestruction();
    });
    // Last, so that it covers what the earlier steps of this frame stored.
    Timed(FramePart::Commit, [&] { _platform.store->Commit(); });
}

void Runtime::PostMessage(std::string objectName, std::string method, std::string text) {
    const std::scoped_lock lock(_core->messageMutex);
    _core->messages.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Runtime::Quit(int status) {
    // A status of 0 can still be replaced: `Quit(0)`, `Quit(3)`, `Quit(5)` leaves 3.
    if (_exitStatus.value_or(0) == 0) {
        _exitStatus = status;
    }
}

void Runtime::CancelQuit() {
    // False when no quit is pending; a failure, or a quit after shutdown, cannot be withdrawn.
    if (_exitStatus == 0 && !_hasShutDown) {
        _exitStatus.reset();
    }
}

void Runtime::Shutdown() {
    // Marked before the work starts, so a nested call, or the destructor's later one, returns at
    // once.
    if (std::exchange(_hasShutDown, true)) {
        return;
    }
    Quit();
    _core->scenes.AnnounceQuit();
    RunFrame();
    _core->scenes.DestroyEverything();
    _core->scheduler = {};
    // Destroying the objects may have stored more since the last frame's commit.
    _platform.store->Commit();
}

std::size_t Runtime::NewSystemSlot() {
    // Counted per process, not per engine: `Use` keeps its slot number in a static, which a later
    // engine uses again.
    static std::size_t count = 0;
    return count++;
}

std::vector<void (*)()>& Runtime::SystemsMadeAtStart() {
    static std::vector<void (*)()> makers;
    return makers;
}

System& Runtime::AddSystem(std::size_t slot, std::unique_ptr<System> system) {
    // Only grows: slot 4 with two slots present makes five, and the gaps stay null until their
    // systems are made.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = system.get();
    return *_systems.emplace_back(std::move(system));
}

void Runtime::RunPhase(Phase phase) {
    for (std::size_t i = 0; i < _systems.size(); ++i) { // NOLINT(*-loop-convert): a system may bring another
        Guard([&] { _systems[i]->Run(phase); });
    }
}

void Runtime::RunFixedSteps() {
    // Physics runs until it has caught up with the frame, so interpolation shows the present and adds no lag.
    constexpr double kStep = 1.0 / 60;
    static_assert(float(kStep) == Time::kFixedDeltaTime);
    FrameTimes& times = _core->times;
    times.isInFixedStep = true;
    // With a lead of 0 and a frame of 0.040 s, the lead starts at -0.040. Three steps of about
    // 0.0167 raise it to 0.010, which the next frame uses up first.
    for (; !Scheduler::HasCome(0, times.physicsLead); times.physicsLead += kStep) {
        _core->scheduler.Run(Scheduler::Hook::FixedUpdate);
        RunPhase(Phase::FixedStep);
    }
    times.isInFixedStep = false;
}

void Runtime::DeliverMessages() {
    std::vector<Core::Message> messages;
    {
        const std::scoped_lock lock(_core->messageMutex);
        // Taken out under the lock but delivered without it, so a receiver can post again without
        // a deadlock; that message waits for the next frame.
        messages.swap(_core->messages);
    }
    for (const auto& [objectName, method, text] : messages) {
        const Ref<SceneObject> receiver = SceneObject::Find(objectName);
        if (!receiver || !receiver->SendMessage(method, text)) {
            Log::Warning(fmt::format("The message {} for \"{}\" has no receiver.", method, objectName));
        }
    }
}

} // namespace Engine
