/*
 * Defines the arguments of the show and hide events as typed records. Each accessor reads a field
 * by its index, so the type list of the base, the indices and the argument order of `Create` must
 * change together.
 */
#pragma once

#include "framework/kernel/events/RecordEventArgs.h"
#include "framework/presentation/entity/IEntity.h"

namespace QV {

class ShowPrefabSuccessEventArgs final
    : public RecordEventArgs<ShowPrefabSuccessEventArgs, Ref<IEntity>, float, Value> {
public:
    const Ref<IEntity>& Entity() const { return field<0>(); }
    // Zero for an instance from the pool and for a synchronous show.
    float Duration() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

class ShowPrefabFailureEventArgs final
    : public RecordEventArgs<ShowPrefabFailureEventArgs, int, std::string, std::string, Value> {
public:
    int EntityId() const { return field<0>(); }
    // Holds the asset path when the load failed, but the prefab id when the show itself failed.
    const std::string& PrefabPath() const { return field<1>(); }
    const std::string& ErrorMessage() const { return field<2>(); }
    const Value& UserData() const { return field<3>(); }
};

class ShowPrefabUpdateEventArgs final
    : public RecordEventArgs<ShowPrefabUpdateEventArgs, int, std::string, float, Value> {
public:
    int EntityId() const { return field<0>(); }
    const std::string& PrefabPath() const { return field<1>(); }
    // A synchronous show reports 1 once, after its asset has loaded.
    float Progress() const { return field<2>(); }
    const Value& UserData() const { return field<3>(); }
};

class HidePrefabCompleteEventArgs final : public RecordEventArgs<HidePrefabCompleteEventArgs, int, std::string, Value> {
public:
    int EntityId() const { return field<0>(); }
    const std::string& PrefabId() const { return field<1>(); }
    const Value& UserData() const { return field<2>(); }
};

} // namespace QV
