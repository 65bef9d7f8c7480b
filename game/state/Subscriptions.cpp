/*
 * Records each handler beside its id while registering it, so that OffAll can later take off
 * exactly those handlers.
 */
#include "game/state/Subscriptions.h"

#include "framework/kernel/qv.h"

void Subscriptions::On(std::string_view id, const QV::IEventCommon::Handler& handler) {
    qv::events().On(id, handler);
    _handlers.emplace_back(id, handler);
}

void Subscriptions::OffAll() {
    for (const auto& [id, handler] : _handlers) {
        qv::events().Off(id, handler);
    }
    _handlers.clear();
}
