#pragma once

#include "engine/core/Delegate.h"
#include "game/Prelude.h"

#include <exception>

struct ActionExtentions {
    /// Calls the callback if it is set.
    template <class... Args>
    static void SafeInvoke(const Delegate<void(Args...)>& action, std::type_identity_t<Args>... arguments) {
        action(std::forward<Args>(arguments)...);
    }

    /// The same, handing what the callback throws to `onError`.
    template <class... Args>
    static void SafeInvoke(const Delegate<void(Args...)>& action, std::type_identity_t<Args>... arguments,
                           const Delegate<void(const std::exception&)>& onError) {
        try {
            action(std::forward<Args>(arguments)...);
        } catch (const std::exception& error) {
            onError(error);
        }
    }
};
