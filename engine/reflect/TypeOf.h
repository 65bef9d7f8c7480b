/*
 * Builds the one description of each C++ type and the table of operations that handles its values
 * through `void*`. `TypeOf` leaves classes to their own `StaticType`; for other types it calls
 * `NewType` once, which combines the kind, the operations and the element type, and lets a record
 * list its members. What a type cannot do is decided at compile time and leaves a null pointer in
 * the table, so callers must test an operation before using it.
 */
#pragma once

#include "engine/reflect/JsonMapping.h"

namespace Engine {

namespace Detail {

std::string DataText(const Vec2& value);
std::string DataText(const Vec3& value);
std::string DataText(const Vec4& value);
std::string DataText(const Quat& value);
std::string DataText(const Color& value);
std::string DataText(const Json& value);

// The order of the branches matters: `bool` and `char` are integral too, so further down `true`
// would read "1" and 'A' would read "65".
template <class T> std::string TextOf(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return NumberText(value);
    } else if constexpr (std::is_enum_v<T>) {
        // A value without a name is written as its number.
        return EnumName(value).empty() ? std::to_string(static_cast<long long>(value)) : std::string(EnumName(value));
    } else if constexpr (OneOf<T, Vec2, Vec3, Vec4, Quat, Color, Json>) {
        return DataText(value);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (ObjectHandle<T> || kIsInstance<T, std::optional> || requires { value->ToString(); }) {
        // An empty handle or optional gives an empty text; otherwise the text is that of the
        // target, so an optional holding 5 reads "5".
        return value ? TextOf(*value) : std::string();
    } else {
        // What has no text of its own, such as a `std::vector`, shows its type's name.
        return TypeOf<T>().fullName();
    }
}

// Looks through vectors to any depth, but not into maps, optionals or records; `remap` stays null
// for those.
template <class T> constexpr bool HoldsRefs() {
    if constexpr (kIsInstance<T, std::vector>) {
        return HoldsRefs<typename T::value_type>();
    } else {
        return IsRef<T>;
    }
}

template <class T> void Remap(T& value, const Remapping& remapping) {
    if constexpr (IsRef<T>) {
        // The cast gives null if the mapped object is not of the reference's target class.
        value = dynamic_cast<Target<T>*>(remapping.Map(value.Get()));
    } else {
        for (auto& item : value) {
            Remap(item, remapping);
        }
    }
}

// `construct`, `copy` and `move` build a new value in raw storage of `size` bytes, suitably
// aligned, where no value lives yet. A moved-from value still needs `destroy`.
template <class T> constexpr void AddLifetime(TypeOperations& operations) {
    operations.size = sizeof(T);
    operations.copy = [](void* at, const void* from) { new (at) T(*static_cast<const T*>(from)); };
    operations.move = [](void* at, void* from) { new (at) T(std::move(*static_cast<T*>(from))); };
    operations.destroy = [](void* value) { static_cast<T*>(value)->~T(); };
    operations.text = [](const void* value) { return TextOf(*static_cast<const T*>(value)); };
    if constexpr (std::is_default_constructible_v<T>) {
        operations.construct = [](void* at) { new (at) T(); };
    }
    // Vectors, maps and records are not covered, so their `equal` is null. Shared pointers are
    // equal when they point to the same object, whatever its contents.
    if constexpr (std::is_scalar_v<T> || IsRef<T> || IsShared<T> ||
                  OneOf<T, std::string, Vec2, Vec3, Vec4, Quat, Color, Rect, Json>) {
        operations.equal = [](const void* a, const void* b) {
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        };
    }
}

template <class T> constexpr TypeOperations OperationsOf() {
    TypeOperations operations;
    // A type that cannot be copied gets none of this: its `size` stays 0 and even `text` is null.
    if constexpr (std::is_copy_constructible_v<T>) {
        AddLifetime<T>(operations);
    }
    if constexpr (KindOf<T>() != TypeKind::Opaque) {
        operations.write = [](const void* value, int depth) { return ToJson(*static_cast<const T*>(value), depth); };
        // Reads into an existing value, so the storage must have been constructed first.
        operations.read = [](void* value, const Json& json, JsonLinks* links) {
            ReadJson(*static_cast<T*>(value), json, links);
        };
    }
    if constexpr (HoldsRefs<T>()) {
        operations.remap = [](void* value, const Remapping& remapping) { Remap(*static_cast<T*>(value), remapping); };
    }
    if constexpr (IsRef<T>) {
        // Looks the object up by its id on each call, and there is no `share`, since a `Ref` does
        // not go through `std::shared_ptr` here.
        operations.object = [](const void* value) { return Object::Resolve(static_cast<const T*>(value)->id()); };
    } else if constexpr (ObjectHandle<T>) {
        using Mutable = std::remove_const_t<typename T::element_type>;
        operations.object = [](const void* value) -> Object* {
            return const_cast<Mutable*>(static_cast<const T*>(value)->get());
        };
        operations.share = [](const void* value) -> std::shared_ptr<Object> {
            // The result shares ownership with the original pointer, so it keeps the object alive.
            return std::const_pointer_cast<Mutable>(*static_cast<const T*>(value));
        };
    }
    return operations;
}

// Returns the getter without calling it, so a record may hold a list of its own type.
template <class T> constexpr TypeGetter ElementOf() {
    using enum TypeKind;
    constexpr TypeKind kind = KindOf<T>();
    if constexpr (kind == Reference || kind == Shared || kind == Optional) {
        return &TypeOf<Target<T>>;
    } else if constexpr (kind == List) {
        return &TypeOf<typename T::value_type>;
    } else if constexpr (kind == Map) {
        // Only the mapped type is reported, not the key's.
        return &TypeOf<typename T::mapped_type>;
    } else {
        return nullptr;
    }
}

/// Descriptions are never freed, so a value may use its own while the program ends.
template <class T> const Type* NewType() {
    auto* type = new Type(typeid(T), KindOf<T>(), OperationsOf<T>(), ElementOf<T>());
    if constexpr (KindOf<T>() == TypeKind::Record) {
        // No visibility step follows, so a record's members all stay public.
        TypeBuilder<T> builder(*type);
        T::Describe(builder);
    }
    return type;
}

} // namespace Detail

template <class T> const Type& TypeOf() {
    if constexpr (Detail::KindOf<T>() == TypeKind::Class) {
        // A second description made here would have another address, and types compare by address.
        return T::StaticType();
    } else {
        // A local static is initialised once, even if several threads ask at the same time.
        static const Type* const type = Detail::NewType<T>();
        return *type;
    }
}

} // namespace Engine
