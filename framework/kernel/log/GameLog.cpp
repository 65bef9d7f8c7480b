/*
 * Maps the framework's six levels onto three calls of the engine's log, passing on the place that
 * wrote each line. A warning "low ammo" comes out as "[qv.warn] low ammo".
 */
#include "framework/kernel/log/GameLog.h"

#include "engine/reflect/Reflect.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

namespace QV {

REFLECT(GameLog, ModuleAbstract, Debug, Dev, Info, Warning, Error, Fatal)

bool GameLog::isDevLogOn() const {
    // Without a manager, developer logging counts as off.
    const Ref<QVManager> manager = qv::instance();
    return manager && manager->bDevLog;
}

void GameLog::Write(LevelType level, LogText text) {
    switch (level) {
    case LevelType::Debug: Log::Info(fmt::format("<color=#888888>[qv.debug] {}</color>", text.text), text.where); break;
    case LevelType::Info: Log::Info(fmt::format("[qv.info] {}", text.text), text.where); break;
    case LevelType::Warning: Log::Warning(fmt::format("[qv.warn] {}", text.text), text.where); break;
    case LevelType::Error:
    // Shares the error tag, so a fatal text can't be told from an error in the log.
    case LevelType::Fatal: Log::Error(fmt::format("[qv.error] {}", text.text), text.where); break;
    case LevelType::Dev: Log::Info(fmt::format("<color=#0064FF>[qv.dev] {}</color>", text.text), text.where); break;
    }
}

} // namespace QV
