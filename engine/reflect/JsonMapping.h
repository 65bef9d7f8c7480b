#pragma once

#include "engine/core/Color.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeTraits.h"

#include <cmath>

// Values to and from JSON. A record or an object is its public fields, then its public properties that can be set;
// an enumerator is its name; a map's keys are texts.
//
// Reading without links is for data from outside: unknown keys are skipped. Reading with links is for content files:
// an unknown key is an error, private members can be set, and a text can name an object or an asset.
namespace Engine {

template <class T> Json ToJson(const T& value, int depth = 0);
template <class T> void ReadJson(T& value, const Json& json, JsonLinks* links = nullptr);

template <class T> T FromJson(const Json& json, JsonLinks* links = nullptr) {
    T value{};
    ReadJson(value, json, links);
    return value;
}

namespace Detail {

Json WriteMembers(const Type& type, const void* instance, int depth);
void ReadMembers(const Type& type, void* instance, const Json& json, JsonLinks* links);
Object* ReadReference(const Type& target, const Json& json, JsonLinks* links);
std::shared_ptr<Object> ReadShared(const Type& target, const Json& json, JsonLinks* links);

/// Rethrows the exception in flight with the key or index at which it arose in front.
[[noreturn]] void RethrowAt(std::string_view place);
[[noreturn]] void ThrowNotA(const Json& json, const Type& type);

// Vectors are written as objects and read from objects or arrays. Content may also give a rotation as three Euler
// angles, a colour as "#rrggbb" and a uniform vector as one number.
Json WriteData(const Vec2& value, int depth);
Json WriteData(const Vec3& value, int depth);
Json WriteData(const Vec4& value, int depth);
Json WriteData(const Quat& value, int depth);
Json WriteData(const Mat4& value, int depth);
Json WriteData(const Color& value, int depth);
Json WriteData(const Rect& value, int depth);
Json WriteData(const Json& value, int depth);
Json WriteData(const Value& value, int depth);
void ReadData(Vec2& value, const Json& json);
void ReadData(Vec3& value, const Json& json);
void ReadData(Vec4& value, const Json& json);
void ReadData(Quat& value, const Json& json);
void ReadData(Mat4& value, const Json& json);
void ReadData(Color& value, const Json& json);
void ReadData(Rect& value, const Json& json);
void ReadData(Json& value, const Json& json);
void ReadData(Value& value, const Json& json);

template <class T> Json WriteList(const T& list, int depth) {
    Json::Items items;
    for (const auto& item : list) {
        items.push_back(ToJson<typename T::value_type>(item, depth + 1));
    }
    return Json(std::move(items));
}

template <class T> Json WriteMap(const T& map, int depth) {
    Json::Members members;
    for (const auto& [key, item] : map) {
        const Json name = ToJson(key);
        members.emplace_back(name.isText() ? name.AsText() : name.Dump(), ToJson(item, depth + 1));
    }
    return Json(std::move(members));
}

template <class T> void ReadList(T& list, const Json& json, JsonLinks* links) {
    list.clear();
    for (const Json& item : json.items()) {
        try {
            list.push_back(FromJson<typename T::value_type>(item, links));
        } catch (const Error&) {
            RethrowAt(std::to_string(list.size()));
        }
    }
}

template <class T> void ReadMap(T& map, const Json& json, JsonLinks* links) {
    using Key = typename T::key_type;
    map.clear();
    for (const auto& [name, item] : json.members()) {
        try {
            const auto key = FromJson<Key>(std::is_arithmetic_v<Key> ? Json::Parse(name) : Json(name));
            map[key] = FromJson<typename T::mapped_type>(item, links);
        } catch (const Error&) {
            RethrowAt(name);
        }
    }
}

template <class T> T ReadInteger(const Json& json) {
    if (!std::in_range<T>(json.AsInteger())) {
        ThrowNotA(json, TypeOf<T>());
    }
    return static_cast<T>(json.AsInteger());
}

/// Refuses a number beyond the range of `T`, which would otherwise be read as infinite.
template <class T> T ReadReal(const Json& json) {
    const double number = json.AsNumber();
    if (std::isfinite(number) && !std::isfinite(static_cast<T>(number))) {
        ThrowNotA(json, TypeOf<T>());
    }
    return static_cast<T>(number);
}

template <class T> T ReadEnum(const Json& json) {
    const auto value = json.isText() ? ParseEnum<T>(json.AsText()) : static_cast<T>(ReadInteger<int>(json));
    if (!value || EnumName(*value).empty()) {
        ThrowNotA(json, TypeOf<T>());
    }
    return *value;
}

} // namespace Detail

template <class T> Json ToJson(const T& value, [[maybe_unused]] int depth) {
    using enum TypeKind;
    constexpr TypeKind kind = Detail::KindOf<T>();
    static_assert(kind != Opaque, "This type has no JSON form.");
    if constexpr (kind == Bool || kind == Real || kind == Text) {
        return Json(value);
    } else if constexpr (kind == Integer) {
        return Json(static_cast<std::int64_t>(value));
    } else if constexpr (kind == Enum) {
        return EnumName(value).empty() ? Json(static_cast<std::int64_t>(value)) : Json(std::string(EnumName(value)));
    } else if constexpr (kind == Data) {
        return Detail::WriteData(value, depth);
    } else if constexpr (kind == List) {
        return Detail::WriteList(value, depth);
    } else if constexpr (kind == Map) {
        return Detail::WriteMap(value, depth);
    } else if constexpr (kind == Record) {
        return Detail::WriteMembers(TypeOf<T>(), &value, depth);
    } else if constexpr (kind == Class) {
        return Detail::WriteMembers(value.GetType(), static_cast<const Object*>(&value), depth);
    } else if constexpr (kind == Reference) {
        return value ? Json(value->ToString()) : Json();
    } else {
        return value ? ToJson(*value, depth + 1) : Json();
    }
}

template <class T> void ReadJson(T& value, const Json& json, [[maybe_unused]] JsonLinks* links) {
    using enum TypeKind;
    constexpr TypeKind kind = Detail::KindOf<T>();
    static_assert(kind != Opaque, "This type has no JSON form.");
    if constexpr (kind == Bool) {
        value = json.AsBool();
    } else if constexpr (kind == Integer) {
        value = Detail::ReadInteger<T>(json);
    } else if constexpr (kind == Real) {
        value = Detail::ReadReal<T>(json);
    } else if constexpr (kind == Enum) {
        value = Detail::ReadEnum<T>(json);
    } else if constexpr (kind == Data) {
        Detail::ReadData(value, json);
    } else if constexpr (kind == Record) {
        Detail::ReadMembers(TypeOf<T>(), &value, json, links);
    } else if constexpr (kind == Class) {
        Detail::ReadMembers(value.GetType(), static_cast<Object*>(&value), json, links);
    } else if (json.isNull()) {
        value = T{};
    } else if constexpr (kind == Text) {
        value = json.AsText();
    } else if constexpr (kind == List) {
        Detail::ReadList(value, json, links);
    } else if constexpr (kind == Map) {
        Detail::ReadMap(value, json, links);
    } else if constexpr (kind == Optional) {
        value = FromJson<typename T::value_type>(json, links);
    } else if constexpr (kind == Reference) {
        value = dynamic_cast<Detail::Target<T>*>(Detail::ReadReference(TypeOf<Detail::Target<T>>(), json, links));
    } else if constexpr (Detail::ObjectHandle<T>) {
        using Target = Detail::Target<T>;
        value = std::dynamic_pointer_cast<Target>(Detail::ReadShared(TypeOf<Target>(), json, links));
    } else {
        value = std::make_shared<Detail::Target<T>>(FromJson<Detail::Target<T>>(json, links));
    }
}

} // namespace Engine
