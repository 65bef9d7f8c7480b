#pragma once

#include "engine/scene/Scene.h"
#include "framework/kernel/events/RecordEventArgs.h"

namespace QV {

/// Travels on the event bus, under `EventId`, when the scene module has made another scene the active one.
class SceneActiveChangedEventArgs final : public RecordEventArgs<SceneActiveChangedEventArgs, Ref<Scene>, Ref<Scene>> {
public:
    const Ref<Scene>& LastActiveScene() const { return field<0>(); }
    const Ref<Scene>& ActiveScene() const { return field<1>(); }

    static constexpr std::string_view EventId = "QV.SceneActiveChangedEventArgs";
    std::string_view Id() const override { return EventId; }
};

} // namespace QV
