#pragma once

#include <array>
#include <chrono>

namespace Engine {

/// The parts of a frame that can be timed, in their order. Those from `Scene` to `Present` lie inside `Drawing`.
enum class FramePart {
    Loading,     ///< Asset and scene requests, and native messages.
    Input,       ///< Pointer and key events.
    Physics,     ///< The fixed steps and the interpolation of bodies.
    Updates,     ///< Start hooks and updates.
    Routines,    ///< Routines and delayed calls.
    Agents,      ///< Navigation agents.
    Animation,   ///< Animators and particles.
    Tweens,      ///< Tweens.
    LateUpdates, ///< Late updates.
    Layout,      ///< The UI's layout.
    Drawing,     ///< All that the renderer does.
    Scene,       ///< The main camera's view, into the multisampled target.
    Resolve,     ///< The samples brought down to the window's pixels.
    Overlay,     ///< The UI's shapes gathered.
    Flush,       ///< The UI's shapes drawn.
    Present,     ///< The picture handed to the display, which may wait for the driver to finish it.
    EndOfFrame,  ///< End-of-frame routines and the destruction of objects.
    Commit,      ///< The frame's stored values.
};

inline constexpr std::size_t kFramePartCount = std::size_t(FramePart::Commit) + 1;

/// Adds the wall time of its scope to a part of the frame while timing is on; off, it costs the test of a flag.
/// Its flag and totals are shared by all threads, without a lock, so only the main thread times.
class ScopedTimer {
public:
    using Clock = std::chrono::steady_clock;
    /// Milliseconds in each part, summed since timing was last turned on or cleared.
    using Totals = std::array<double, kFramePartCount>;

    explicit ScopedTimer(FramePart part) : _part(part) {
        if (_isOn) {
            _start = Clock::now();
        }
    }
    ~ScopedTimer() {
        if (_isOn && _start != Clock::time_point{}) {
            _totals[std::size_t(_part)] += std::chrono::duration<double, std::milli>(Clock::now() - _start).count();
        }
    }
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;

    /// Turns timing on or off, clearing the totals.
    static void isOn(bool value) {
        _isOn = value;
        Clear();
    }
    static bool isOn() { return _isOn; }
    static const Totals& totals() { return _totals; }
    static void Clear() { _totals = {}; }

private:
    static inline bool _isOn = false;
    static inline Totals _totals{};

    FramePart _part;
    Clock::time_point _start{};
};

} // namespace Engine
