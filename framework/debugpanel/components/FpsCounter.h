#pragma once

#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Frames divided by the real time they took, worked out once in every interval.
class FpsCounter {
public:
    explicit FpsCounter(float updateInterval);

    float CurrentFps() const { return m_CurrentFps; }
    void Update(float elapseSeconds, float realElapseSeconds);
    void Reset();

private:
    float m_UpdateInterval = 0;
    float m_CurrentFps = 0;
    int m_Frames = 0;
    float m_Accumulator = 0;
    float m_TimeLeft = 0;
};

} // namespace QV::DebugPanel
