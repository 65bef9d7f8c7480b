#pragma once

#include "framework/kernel/events/RecordEventArgs.h"
#include "framework/presentation/load/LoadCallbacks.h"

namespace QV {

class LoadCompleteEventArgs final : public RecordEventArgs<LoadCompleteEventArgs, std::shared_ptr<Engine::Asset>> {
public:
    const std::shared_ptr<Engine::Asset>& Asset() const { return field<0>(); }
};

class LoadErrorEventArgs final : public RecordEventArgs<LoadErrorEventArgs, Enums::LoadStatus, std::string> {
public:
    Enums::LoadStatus Status() const { return field<0>(); }
    const std::string& ErrorMessage() const { return field<1>(); }
};

class LoadUpdateEventArgs final : public RecordEventArgs<LoadUpdateEventArgs, float> {
public:
    float Progress() const { return field<0>(); }
};

} // namespace QV
