#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/kernel/log/IGameLog.h"

namespace QV {

/// Writes the framework's lines to the engine's log, each behind its level's tag.
class GameLog final : public ModuleAbstract, public IGameLog {
public:
    GameLog() { bInitEnd = true; }

    int iPriority() const override { return 99; }

private:
    bool isDevLogOn() const override;
    void Write(LevelType level, LogText text) override;

    REFLECTED
};

} // namespace QV
