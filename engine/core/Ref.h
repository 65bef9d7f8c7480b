#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <functional>

namespace Engine {

[[noreturn]] void ThrowStaleRef(bool wasSet);

/// A checked handle to an object that someone else owns: false once the object is gone, and throwing when used then.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? static_cast<const Object*>(target)->objectId() : ObjectId{}) {}
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _id(other.id()) {}

    /// The target, or null.
    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }

    /// The same target seen as a `U`; empty when it is none.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Get()); }

    ObjectId id() const { return _id; }

    explicit operator bool() const { return Object::Resolve(_id) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            ThrowStaleRef(_id != ObjectId{});
        }
        return *target;
    }

    /// Handles are equal when they were taken from the same object, alive or not.
    template <class U> bool operator==(const Ref<U>& other) const { return _id == other.id(); }
    bool operator==(const Object* other) const { return Object::Resolve(_id) == other; }

private:
    ObjectId _id;
};

} // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.id().index; }
};
