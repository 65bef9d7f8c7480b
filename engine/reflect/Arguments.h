#pragma once

#include "engine/reflect/Value.h"

// Carries the arguments and results of reflected calls between their C++ types and `Value`.
namespace Engine::Detail {

/// An object, or an interface that an object may implement.
template <class T>
concept ObjectLike = std::is_class_v<T> && (std::derived_from<T, Object> || std::is_abstract_v<T>);

template <class T> auto HeldTag() {
    using Bare = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (OneOf<T, std::string_view, const char*>) {
        return std::type_identity<std::string>{};
    } else if constexpr (ObjectLike<Bare>) {
        return std::type_identity<Ref<std::conditional_t<std::derived_from<Bare, Object>, Bare, Object>>>{};
    } else {
        return std::type_identity<T>{};
    }
}

/// The type in which a `Value` holds a parameter or a result of type `T`.
template <class T> using Held = typename decltype(HeldTag<std::remove_cvref_t<T>>())::type;

template <class R> constexpr TypeGetter ResultType() {
    if constexpr (std::is_void_v<R>) {
        return nullptr;
    } else {
        return &TypeOf<Held<R>>;
    }
}

/// Any number as JSON's two kinds of number; throws when `value` is none.
Json NumberIn(const Value& value, const Type& wanted);

/// A result as a `Value`; nothing for a type that cannot be copied.
template <class R> Value Pack(R&& result) {
    using T = std::remove_cvref_t<R>;
    using Bare = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (ObjectLike<Bare> && std::is_pointer_v<T>) {
        return Held<T>(dynamic_cast<Target<Held<T>>*>(const_cast<Bare*>(result)));
    } else if constexpr (ObjectLike<Bare>) {
        return Pack(&result);
    } else if constexpr (OneOf<T, std::string_view, const char*>) {
        return std::string(result);
    } else if constexpr (std::is_pointer_v<T>) {
        if constexpr (KindOf<Bare>() == TypeKind::Record) {
            return result ? Value(*result) : Value();
        } else {
            return {};
        }
    } else if constexpr (std::is_copy_constructible_v<T>) {
        return Value(std::forward<R>(result));
    } else {
        return {};
    }
}

/// An argument for a parameter of type `P`; throws when `value` does not fit.
template <class P> decltype(auto) Unpack(const Value& value) {
    using T = std::remove_cvref_t<P>;
    using Bare = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::same_as<T, Value>) {
        return (value);
    } else if constexpr (std::same_as<T, const char*>) {
        return value.As<std::string>().c_str();
    } else if constexpr (ObjectLike<Bare>) {
        auto* target = dynamic_cast<Bare*>(value.object());
        if (!target && !(std::is_pointer_v<T> && value.empty())) {
            value.ThrowNotA(TypeOf<Held<T>>());
        }
        if constexpr (std::is_pointer_v<T>) {
            return target;
        } else {
            return *target;
        }
    } else if constexpr (KindOf<T>() == TypeKind::Integer || KindOf<T>() == TypeKind::Real) {
        return value.Is<T>() ? T(value.As<T>()) : FromJson<T>(NumberIn(value, TypeOf<T>()));
    } else if constexpr (ObjectHandle<T>) {
        return value.empty() ? T() : value.As<T>();
    } else if constexpr (std::is_lvalue_reference_v<P>) {
        return const_cast<Held<T>&>(value.As<Held<T>>());
    } else {
        return Held<T>(value.As<Held<T>>());
    }
}

} // namespace Engine::Detail
