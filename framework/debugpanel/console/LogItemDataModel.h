#pragma once

#include "framework/debugpanel/LogNode.h"
#include "framework/kernel/Prelude.h"
#include "framework/tables/DataBase.h"

#include <memory>

namespace QV::DebugPanel {

/// A row of the console: a copy of a log line, which outlives the module's own record.
class LogItemDataModel final : public cfg::DataBase {
public:
    static std::shared_ptr<LogItemDataModel> Create(const LogNode& node);

    std::int64_t LogTime = 0;
    int LogFrameCount = 0;
    Engine::LogType LogType{};
    std::string LogMessage;
    std::string StackTrack;

    void Clear() override;
};

} // namespace QV::DebugPanel
