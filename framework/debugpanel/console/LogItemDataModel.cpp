#include "framework/debugpanel/console/LogItemDataModel.h"

#include "framework/kernel/pools/ReferencePool.h"

namespace QV::DebugPanel {

std::shared_ptr<LogItemDataModel> LogItemDataModel::Create(const LogNode& node) {
    Pooled<LogItemDataModel> data = ReferencePool::Acquire<LogItemDataModel>();
    data->LogTime = node.LogTime();
    data->LogFrameCount = node.LogFrameCount();
    data->LogType = node.LogType();
    data->LogMessage = node.LogMessage();
    data->StackTrack = node.StackTrack();
    return data;
}

void LogItemDataModel::Clear() {
    LogMessage.clear();
    StackTrack.clear();
}

} // namespace QV::DebugPanel
