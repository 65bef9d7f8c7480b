#pragma once

#include "engine/reflect/TypeOf.h"

#include <new>

namespace Engine {

/// One value of any copyable type, or nothing. It owns what it holds, and small values need no allocation.
/// Texts are held as `std::string` and pointers to objects as `Ref`s.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    template <std::derived_from<Object> T> Value(T* object) : Value(Ref<T>(object)) {}

    template <class T>
        requires(!std::same_as<T, Value> && !std::is_pointer_v<T> && !std::derived_from<T, Object>)
    Value(T value) {
        static_assert(std::is_copy_constructible_v<T> && alignof(T) <= alignof(void*));
        new (Allocate(TypeOf<T>())) T(std::move(value));
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value() { Reset(); }

    /// The default value of `type`.
    static Value Default(const Type& type);
    /// A value of `type`, read from JSON.
    static Value FromJson(const Type& type, const Json& json);

    bool empty() const { return _type == nullptr; }
    const Type* type() const { return _type; } ///< Null when empty.
    void Reset();

    /// Whether `As<T>` would succeed. The type must be exact, except that a `Ref` or a shared pointer to an object
    /// can be read as any class that the object is.
    template <class T> bool Is() const {
        if constexpr (Detail::ObjectHandle<T>) {
            return _type && (Detail::IsRef<T> ? isObject() : _type->operations().share != nullptr) &&
                   (!object() || dynamic_cast<Detail::Target<T>*>(object()));
        } else {
            return _type && _type->info() == typeid(T);
        }
    }

    /// The value; throws when it is not a `T`.
    template <class T> std::conditional_t<Detail::ObjectHandle<T>, T, const T&> As() const {
        if (!Is<T>()) {
            ThrowNotA(TypeOf<T>());
        }
        if constexpr (Detail::IsRef<T>) {
            return dynamic_cast<Detail::Target<T>*>(object());
        } else if constexpr (Detail::ObjectHandle<T>) {
            return std::dynamic_pointer_cast<Detail::Target<T>>(_type->operations().share(data()));
        } else {
            return *static_cast<const T*>(data());
        }
    }

    /// Whether this is a `Ref` or a shared pointer to an object, set or not.
    bool isObject() const { return _type && _type->operations().object; }
    /// The live object that it points at, or null.
    Object* object() const { return isObject() ? _type->operations().object(data()) : nullptr; }

    /// The text form: "" for nothing, "True", "0.5", an enumerator's name, an object's `ToString`, else the type's
    /// name.
    std::string ToString() const;
    /// Throws for a type without a JSON form and for a value that contains itself.
    Json ToJson(int depth = 0) const;

    const void* data() const { return isInline() ? static_cast<const void*>(_storage.bytes) : _storage.heap; }
    void* data() { return const_cast<void*>(std::as_const(*this).data()); }

    /// Objects are equal by identity and plain values by content; lists, maps and records never are.
    template <std::same_as<Value> V> friend bool operator==(const V& a, const V& b) { return a.Equals(b); }

    [[noreturn]] void ThrowNotA(const Type& wanted) const;

private:
    static constexpr std::size_t kInlineSize = 32;

    bool isInline() const { return !_type || _type->operations().size <= kInlineSize; }
    void* Allocate(const Type& type);
    void Take(Value& other) noexcept;
    bool Equals(const Value& other) const;

    const Type* _type = nullptr;
    union {
        void* heap;
        unsigned char bytes[kInlineSize];
    } _storage{};
};

} // namespace Engine
