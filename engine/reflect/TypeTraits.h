/*
 * Picks, at compile time, the one TypeKind under which reflection handles a C++ type. KindOf runs
 * down a chain of tests and stops at the first that fits, so the order of its branches is part of
 * the rule. For wrappers and containers it asks Holding, which calls KindOf again on the content,
 * so one unsupported type deep inside makes the whole type Opaque.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Type.h"

#include <optional>

// Sorts C++ types into the kinds that reflection knows.
namespace Engine::Detail {

// True only for exact instances: a const type, or a class derived from an instance, stays false.
template <class T, template <class...> class Template> inline constexpr bool kIsInstance = false;
template <template <class...> class Template, class... A>
inline constexpr bool kIsInstance<Template<A...>, Template> = true;

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept IsRef = kIsInstance<T, Ref>;

template <class T>
concept IsShared = kIsInstance<T, std::shared_ptr>;

/// What a `Ref`, a shared pointer or an optional points at.
template <class T> using Target = std::remove_cvref_t<decltype(*std::declval<T&>())>;

template <class T>
concept ObjectHandle = IsRef<T> || (IsShared<T> && std::derived_from<typename T::element_type, Object>);

template <class T> constexpr TypeKind KindOf();

/// A container has a JSON form when its content has one.
template <class Content> constexpr TypeKind Holding(TypeKind kind) {
    // A map is judged by its mapped type alone, not its key. In a vector of optional chars, char
    // is Opaque, so the optional and then the vector are too. Const is dropped because KindOf
    // compares exact types: a const bool would come out as Integer.
    return KindOf<std::remove_cv_t<Content>>() == TypeKind::Opaque ? TypeKind::Opaque : kind;
}

template <class T> constexpr TypeKind KindOf() {
    using enum TypeKind;
    // Must precede the integers, since bool is integral too.
    if constexpr (std::same_as<T, bool>) {
        return Bool;
    } else if constexpr (std::integral<T> && !OneOf<T, char, char32_t>) {
        return Integer;
    } else if constexpr (OneOf<T, float, double>) {
        return Real;
    } else if constexpr (std::same_as<T, std::string>) {
        return Text;
    } else if constexpr (std::is_enum_v<T>) {
        return Enum;
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4, Quat, Mat4, Color, Rect, Json, Value>) {
        return Data;
    } else if constexpr (IsRef<T>) {
        return Reference;
    } else if constexpr (IsShared<T>) {
        return Holding<typename T::element_type>(Shared);
    } else if constexpr (kIsInstance<T, std::optional>) {
        return Holding<typename T::value_type>(Optional);
    } else if constexpr (kIsInstance<T, std::vector>) {
        return Holding<typename T::value_type>(List);
    } else if constexpr (requires { typename T::mapped_type; }) {
        return Holding<typename T::mapped_type>(Map);
    } else if constexpr (std::derived_from<T, Object>) {
        // Tested before ReflectedRecord, so an Object that declares one is still a Class.
        return Class;
    } else if constexpr (requires { typename T::ReflectedRecord; }) {
        return Record;
    } else {
        return Opaque;
    }
}

} // namespace Engine::Detail
