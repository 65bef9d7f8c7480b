#include "engine/runtime/QuitGuard.h"

#include "engine/platform/Clock.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

namespace Engine {

QuitGuard::QuitGuard(Runtime& runtime, Asker ask)
    : _runtime(runtime), _store(*runtime.platform().store), _ask(std::move(ask)) {}

bool QuitGuard::MayStop(int quitSignal) {
    const std::optional<int> status = _runtime.exitStatus();
    if (status && *status != 0) {
        return true; // The game failed: nothing it would say could help.
    }
    if (_stage == Stage::Playing) {
        if (!status || !_store.isFailing()) {
            return status.has_value();
        }
        _isBySignal = quitSignal != 0;
        TryAgain();
        return false;
    }
    if (!_store.isFailing() || _stage == Stage::Giving) {
        return Stop();
    }
    if (status) {
        // Asked to quit again: while the player is asked, that is the answer.
        _runtime.CancelQuit();
        _isBySignal = _isBySignal || quitSignal != 0;
        if (_stage == Stage::Asking) {
            return Stop();
        }
    }
    if (_stage == Stage::Waiting && now() >= _giveUpAt) {
        // Nobody may be there to answer a signal.
        if (_isBySignal || !Ask()) {
            return Stop();
        }
    }
    return false;
}

void QuitGuard::TryAgain() {
    _runtime.CancelQuit();
    _stage = Stage::Waiting;
    _giveUpAt = now() + kPatienceSeconds;
}

std::optional<std::string> QuitGuard::Loss() const {
    if (!_store.isFailing()) {
        return std::nullopt;
    }
    // The game's keys carry the product's name, which would only repeat itself here.
    const std::string prefix = fmt::format("{}_", _runtime.platform().productName);
    std::string keys;
    for (const auto& [key, text] : _store.pending()) {
        keys +=
            fmt::format("{}{}", keys.empty() ? "" : ", ", key.starts_with(prefix) ? key.substr(prefix.size()) : key);
    }
    return fmt::format("The latest progress was not saved and is lost: {}.", keys);
}

int QuitGuard::exitStatus() const { return Loss() ? 1 : _runtime.exitStatus().value_or(0); }

double QuitGuard::now() const { return _runtime.platform().clock->MonotonicSeconds(); }

bool QuitGuard::Ask() {
    _stage = Stage::Asking;
    return _ask && _ask(*this);
}

bool QuitGuard::Stop() {
    _runtime.Quit();
    return true;
}

} // namespace Engine
