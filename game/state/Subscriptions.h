#pragma once

#include "framework/kernel/events/IEventCommon.h"
#include "game/Prelude.h"

#include <vector>

/// The events that an entity listens to from its show to its hide.
class Subscriptions {
public:
    /// `id` must outlive the subscription, as the keys of `LocalKey` do.
    void On(std::string_view id, const QV::IEventCommon::Handler& handler);
    void OffAll();

private:
    std::vector<std::pair<std::string_view, QV::IEventCommon::Handler>> _handlers;
};
