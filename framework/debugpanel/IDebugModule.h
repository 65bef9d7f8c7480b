#pragma once

#include "engine/core/Log.h"
#include "framework/kernel/Prelude.h"

#include <string_view>

namespace QV {

/// Keeps the latest log lines and shows the debug panel.
class IDebugModule {
public:
    virtual ~IDebugModule() = default;

    /// Whether the panel is shown at all.
    virtual bool ActiveWindow() const = 0;
    virtual void ActiveWindow(bool value) = 0;
    /// Main thread only.
    virtual void OnLogMessageReceived(const std::string& logMessage, const std::string& stackTrace,
                                      LogType logType) = 0;
};

} // namespace QV
