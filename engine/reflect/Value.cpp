/*
 * Stores one value whose type is known only at run time and handles it through the operations
 * table of its Type. Up to 32 bytes lie inside the Value and anything larger on the heap. The type
 * pointer tells which, so it is set before the storage is used and cleared after the content is
 * gone. Copies are built in storage from Allocate, while moves go through Take, which expects an
 * empty receiver.
 */
#include "engine/reflect/Value.h"

#include "engine/reflect/Arguments.h"

#include <fmt/format.h>

namespace Engine {

Value::Value(const Value& other) {
    if (other._type) {
        other._type->operations().copy(Allocate(*other._type), other.data());
    }
}

Value::Value(Value&& other) noexcept { Take(other); }

// The copy is finished before anything here changes, so if it throws, this value keeps its
// content.
Value& Value::operator=(const Value& other) { return *this = Value(other); }

Value& Value::operator=(Value&& other) noexcept {
    // `other` may live inside what this value holds.
    Value taken(std::move(other));
    // Take overwrites the storage without freeing it, so the old content has to go first.
    Reset();
    Take(taken);
    return *this;
}

Value Value::Default(const Type& type) {
    if (!type.operations().construct) {
        throw Error(type.fullName() + " has no default value.");
    }
    Value value;
    type.operations().construct(value.Allocate(type));
    return value;
}

Value Value::FromJson(const Type& type, const Json& json) {
    if (!type.operations().read) {
        throw Error(type.fullName() + " cannot be read from JSON.");
    }
    Value value = Default(type);
    type.operations().read(value.data(), json, nullptr);
    // Reading as a Value gives a Value inside a Value; the inner one is returned, so that callers
    // get the content itself.
    return type == TypeOf<Value>() ? std::move(*static_cast<Value*>(value.data())) : std::move(value);
}

void Value::Reset() {
    if (_type) {
        _type->operations().destroy(data());
        if (!isInline()) {
            ::operator delete(_storage.heap);
        }
        // Comes last, because data() and isInline() both read it.
        _type = nullptr;
    }
}

std::string Value::ToString() const { return _type ? _type->operations().text(data()) : std::string(); }

Json Value::ToJson(int depth) const {
    if (!_type) {
        return {};
    }
    if (!_type->operations().write) {
        throw Error(_type->fullName() + " cannot be written as JSON.");
    }
    if (depth > Json::kMaxDepth) {
        throw Error(_type->fullName() + " cannot be written as JSON: it is nested too deeply or contains itself.");
    }
    return _type->operations().write(data(), depth);
}

void Value::ThrowNotA(const Type& wanted) const {
    // A live object is named by its own class, which may be more derived than the one its handle
    // was declared with.
    const Type* held = object() ? &object()->GetType() : _type;
    throw Error(fmt::format("Cannot convert {} to {}.", held ? held->fullName() : "an empty value", wanted.fullName()));
}

void* Value::Allocate(const Type& type) {
    if (type.operations().size > kInlineSize) {
        _storage.heap = ::operator new(type.operations().size);
    }
    // Set before data() is called, which would otherwise return the inline bytes even for a large
    // type.
    _type = &type;
    return data();
}

void Value::Take(Value& other) noexcept {
    _type = other._type;
    if (!isInline()) {
        // A heap block changes hands without the type's move being called; clearing the other type
        // keeps it from being freed twice.
        _storage.heap = other._storage.heap;
        other._type = nullptr;
    } else if (_type) {
        _type->operations().move(data(), other.data());
        // The moved-from object still exists in the inline bytes and has to be destroyed.
        other.Reset();
    }
}

bool Value::Equals(const Value& other) const {
    // One live object is enough to compare by address, so a Ref and a shared pointer to the same
    // object are equal. Two null handles go on to the type check.
    if (object() || other.object()) {
        return object() == other.object();
    }
    // Nothing is converted: an int 1 and a float 1 are different.
    if (_type != other._type) {
        return false;
    }
    return !_type || (_type->operations().equal && _type->operations().equal(data(), other.data()));
}

Json Detail::NumberIn(const Value& value, const Type& wanted) {
    // A bool is refused, since its kind is Bool and not Integer.
    if (value.empty() || (value.type()->kind() != TypeKind::Integer && value.type()->kind() != TypeKind::Real)) {
        value.ThrowNotA(wanted);
    }
    return value.ToJson();
}

std::string Detail::DataText(const Vec2& value) { return fmt::format("({:.2f}, {:.2f})", value.x, value.y); }

std::string Detail::DataText(const Vec3& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

std::string Detail::DataText(const Vec4& value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z, value.w);
}

std::string Detail::DataText(const Quat& value) { return DataText(Vec4(value.x, value.y, value.z, value.w)); }

std::string Detail::DataText(const Color& value) { return "RGBA" + DataText(Vec4(value.r, value.g, value.b, value.a)); }

std::string Detail::DataText(const Json& value) { return value.Dump(); }

} // namespace Engine
