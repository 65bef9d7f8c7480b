/*
 * Keeps one log entry as a pooled object that outside code can only read; the time and frame count
 * are not arguments of Create, unlike the type and the texts.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/pools/IReference.h"

#include <cstdint>
#include <string>

namespace QV::DebugPanel {

/// One kept line of the log.
class LogNode final : public IReference {
public:
    static Pooled<LogNode> Create(Engine::LogType logType, std::string_view logMessage, std::string_view stackTrack);

    std::int64_t LogTime() const { return m_LogTime; } ///< Local time, in milliseconds since the epoch.
    int LogFrameCount() const { return m_LogFrameCount; }
    Engine::LogType LogType() const { return m_LogType; }
    // Both strings are returned by reference into the node, so copy one that must outlive it.
    const std::string& LogMessage() const { return m_LogMessage; }
    const std::string& StackTrack() const { return m_StackTrack; }

    void Clear() override;

private:
    std::int64_t m_LogTime = 0;
    int m_LogFrameCount = 0;
    Engine::LogType m_LogType{};
    std::string m_LogMessage;
    std::string m_StackTrack;
};

} // namespace QV::DebugPanel
