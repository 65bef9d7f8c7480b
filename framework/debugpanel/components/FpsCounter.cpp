#include "framework/debugpanel/components/FpsCounter.h"

#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

namespace QV::DebugPanel {

FpsCounter::FpsCounter(float updateInterval) {
    if (updateInterval > 0) {
        m_UpdateInterval = updateInterval;
    } else {
        qv::log().Error("Update interval is invalid.");
    }
}

void FpsCounter::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft <= 0) {
        m_CurrentFps = m_Accumulator > 0 ? float(m_Frames) / m_Accumulator : 0;
        m_Frames = 0;
        m_Accumulator = 0;
        m_TimeLeft += m_UpdateInterval;
    }
}

void FpsCounter::Reset() {
    m_CurrentFps = m_Accumulator = m_TimeLeft = 0;
    m_Frames = 0;
}

} // namespace QV::DebugPanel
