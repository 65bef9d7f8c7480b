#pragma once

#include "engine/core/Ref.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature> class Delegate;

/// A comparable callback. It is false, and calling it does nothing, when it is empty or its target is gone.
///
///     Delegate<void(int)> a{this, &Door::Open};          // equal to every other {this, &Door::Open}
///     Delegate<void(int)> b{this, [this](int) { ... }};  // skipped once `this` is gone; equal to its copies
///     Delegate<void(int)> c = [](int) { ... };           // has no target to outlive
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A method of `target`. A target that is no `Object` must outlive the delegate.
    template <class T, class M, class C>
        requires std::is_function_v<M>
    Delegate(T* target, M C::* method)
        : _call(&CallMethod<M, C>), _target(const_cast<C*>(static_cast<const C*>(target))) {
        static_assert(sizeof(method) == sizeof(_method));
        std::memcpy(_method.data(), static_cast<const void*>(&method), sizeof(method));
        if constexpr (std::derived_from<T, Object>) {
            _owner = target->objectId();
        }
    }

    template <class T, class F> Delegate(const Ref<T>& target, F callable) : Delegate(&*target, std::move(callable)) {}

    /// A free function or a closure.
    template <class F>
        requires(!std::same_as<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F callable) : _call(&CallClosure<F>) {
        if constexpr (std::is_pointer_v<F>) {
            _target = reinterpret_cast<void*>(callable);
        } else {
            _closure = std::make_shared<F>(std::move(callable));
            _target = _closure.get();
        }
    }

    /// A closure that lives no longer than `owner`.
    template <class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(const Object* owner, F callable) : Delegate(std::move(callable)) {
        _owner = owner->objectId();
    }

    explicit operator bool() const { return _call && (_owner == ObjectId{} || Object::Resolve(_owner)); }

    /// Calls the target. The delegate may be replaced or destroyed while it runs.
    R operator()(Args... args) const {
        if (!*this) {
            return R();
        }
        const std::shared_ptr<void> keepAlive = _closure;
        return _call(_target, _method, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return _target == other._target && _method == other._method && _owner == other._owner;
    }

private:
    using MethodBytes = std::array<std::uintptr_t, 2>;

    template <class M, class C> static R CallMethod(void* target, MethodBytes bytes, Args... args) {
        M C::* method;
        std::memcpy(static_cast<void*>(&method), bytes.data(), sizeof(method));
        return static_cast<R>((static_cast<C*>(target)->*method)(std::forward<Args>(args)...));
    }

    template <class F> static R CallClosure(void* target, MethodBytes, Args... args) {
        if constexpr (std::is_pointer_v<F>) {
            return static_cast<R>(reinterpret_cast<F>(target)(std::forward<Args>(args)...));
        } else {
            return static_cast<R>((*static_cast<F*>(target))(std::forward<Args>(args)...));
        }
    }

    R (*_call)(void*, MethodBytes, Args...) = nullptr;
    void* _target = nullptr;
    MethodBytes _method{};
    ObjectId _owner;
    std::shared_ptr<void> _closure;
};

using Action = Delegate<void()>;

} // namespace Engine
