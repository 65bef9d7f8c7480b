#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order they were added. A handler may add and remove handlers while it runs:
/// a removed one is not called any more, an added one from the next time on.
template <class... Args> class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Add(Handler handler) {
        if (_depth == 0) {
            std::erase_if(_handlers, [](const Handler& each) { return !each; });
        }
        _handlers.push_back(std::move(handler));
    }

    /// Removes the latest handler equal to this one.
    void Remove(const Handler& handler) {
        const auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found != _handlers.rend()) {
            *found = nullptr;
        }
    }

    void Clear() { std::fill(_handlers.begin(), _handlers.end(), nullptr); }

    bool empty() const {
        return std::none_of(_handlers.begin(), _handlers.end(), [](const Handler& each) { return bool(each); });
    }

    /// Calls every handler; an exception abandons the rest and reaches the caller.
    void Invoke(Args... args) {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// Calls every handler, each behind an exception boundary of its own.
    void Notify(Args... args) {
        ForEach([&](const Handler& handler) { Guard([&] { handler(args...); }); });
    }

private:
    template <class F> void ForEach(F call) {
        struct Running {
            int& depth;
            ~Running() { --depth; }
        } running{++_depth};
        for (std::size_t i = 0, count = _handlers.size(); i < count; ++i) {
            call(_handlers[i]);
        }
    }

    std::vector<Handler> _handlers;
    int _depth = 0;
};

} // namespace Engine
