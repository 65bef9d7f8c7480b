#pragma once

#include <sys/resource.h>

#include <ctime>

namespace Benchmark {

// Shared with the floor, which links nothing of the game's.

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

inline double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The same in every process.
inline double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }

/// Of all the process's threads, the rasteriser's included.
inline double CpuMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace Benchmark
