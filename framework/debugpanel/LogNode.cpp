/*
 * Fills a pooled record with a log line, its local time and its frame number; Clear empties it so
 * that no old text stays in a reused one.
 */
#include "framework/debugpanel/LogNode.h"

#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "framework/kernel/pools/ReferencePool.h"

namespace QV::DebugPanel {

Pooled<LogNode> LogNode::Create(Engine::LogType logType, std::string_view logMessage, std::string_view stackTrack) {
    constexpr std::int64_t kSecond = 1000;
    const Clock& clock = Clock::Get();
    const std::int64_t now = clock.UnixMilliseconds();
    Pooled<LogNode> node = ReferencePool::Acquire<LogNode>();
    // Shifts UTC to local time in milliseconds: an offset of 3600 s adds 3600000. The offset is
    // looked up for this very moment, in seconds.
    node->m_LogTime = now + clock.UtcOffsetSeconds(now / kSecond) * kSecond;
    node->m_LogFrameCount = int(Time::frameCount());
    node->m_LogType = logType;
    node->m_LogMessage = logMessage;
    node->m_StackTrack = stackTrack;
    return node;
}

void LogNode::Clear() {
    m_LogTime = 0;
    m_LogFrameCount = 0;
    m_LogType = {};
    m_LogMessage.clear();
    m_StackTrack.clear();
}

} // namespace QV::DebugPanel
