#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class Json;
class Value;

enum class TypeKind {
    Opaque, ///< Can be held in a `Value` and no more: never copied by instantiation, never written as JSON.
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    Data, ///< Vectors, rotations, colours, rectangles, matrices, `Json` and `Value`.
    List,
    Map,
    Optional,
    Record,    ///< A plain struct with `REFLECT_RECORD`.
    Class,     ///< Derived from `Object`.
    Reference, ///< `Ref<T>`.
    Shared,    ///< `std::shared_ptr<T>`.
};

/// Types are named through functions, so that a class can have members of its own type.
using TypeGetter = const Type& (*)();

/// A field, or a property: an accessor with an optional setter of the same name.
struct Member {
    std::string_view name;
    TypeGetter type = nullptr;
    bool isProperty = false;
    bool isPublic = true;
    bool isStatic = false;
    bool isTransient = false; ///< Run-time state that instantiation does not copy.

    // `instance` is the record, or the `Object` base of a class.
    Value (*get)(const void* instance) = nullptr;
    void (*set)(void* instance, const Value& value) = nullptr;
    TypeGetter owner = nullptr;

    bool canWrite() const { return set != nullptr; }

    /// Both throw when `instance` is not of the member's class or `value` not of its type.
    Value Get(const Object* instance) const;
    void Set(Object* instance, const Value& value) const;
};

/// A method. The getter of a property is also the method "get_" followed by the property's name.
struct Method {
    std::string name;
    bool isPublic = true;
    bool isStatic = false;
    TypeGetter owner = nullptr;
    TypeGetter result = nullptr; ///< Null for `void`.
    std::span<const TypeGetter> parameters;
    Value (*call)(void* instance, std::span<const Value> arguments) = nullptr;

    /// The name stands for several overloads or a template, and so cannot be called.
    bool isAmbiguous() const { return call == nullptr; }

    /// Calls the method after checking the instance and the arguments. Numbers convert where they fit.
    Value Invoke(Object* instance, std::span<const Value> arguments = {}) const;

    /// As in "bool Open(int, string)".
    std::string signature() const;
};

/// Gives meaning to the texts that stand for objects and assets in content files.
class JsonLinks {
public:
    virtual Object* FindObject(std::string_view path, const Type& type) = 0;
    virtual std::shared_ptr<Object> LoadAsset(std::string_view path, const Type& type) = 0;

protected:
    ~JsonLinks() = default;
};

/// Maps the objects inside a copied tree to their copies, and every other object to itself.
class Remapping {
public:
    virtual Object* Map(Object* original) const = 0;

protected:
    ~Remapping() = default;
};

/// What can be done with a value of some type. An operation that the type lacks is null.
struct TypeOperations {
    std::size_t size = 0;
    void (*construct)(void* at) = nullptr;
    void (*copy)(void* at, const void* from) = nullptr;
    void (*move)(void* at, void* from) = nullptr;
    void (*destroy)(void* value) = nullptr;
    bool (*equal)(const void* a, const void* b) = nullptr;
    std::string (*text)(const void* value) = nullptr;
    Json (*write)(const void* value, int depth) = nullptr;
    void (*read)(void* value, const Json& json, JsonLinks* links) = nullptr;
    void (*remap)(void* value, const Remapping& remapping) = nullptr;
    Object* (*object)(const void* value) = nullptr;
    std::shared_ptr<Object> (*share)(const void* value) = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;
};

/// Describes a C++ type at run time. There is one for each type, so they compare by address; see `TypeOf`.
class Type {
public:
    Type(const std::type_info& info, TypeKind kind, const TypeOperations& operations, TypeGetter element = nullptr);
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    /// The class of that full name ("QV.AdsCommon"), or null.
    static const Type* Find(std::string_view fullName);
    /// The same, or else the one class of that short name.
    static const Type* FindByAnyName(std::string_view name);
    /// Every class with `REFLECT`, ordered by full name.
    static std::span<const Type* const> classes();

    const std::string& fullName() const { return _fullName; } ///< With its namespaces, joined by ".".
    const std::string& name() const { return _name; }         ///< Without them.
    const std::type_info& info() const { return _info; }
    TypeKind kind() const { return _kind; }
    const TypeOperations& operations() const { return _operations; }

    /// What a reference, a shared pointer, an optional, a list or a map holds; else null.
    const Type* element() const { return _element ? &_element() : nullptr; }

    const Type* base() const { return _base; }
    bool IsA(const Type& other) const; ///< This is `other` or derives from it.

    /// Whether the class is concrete and has a public constructor without arguments.
    bool canCreate() const { return _operations.create != nullptr; }
    std::unique_ptr<Object> Create() const;

    /// What the type itself declares, in the order it lists them.
    std::span<const Member> members() const { return _members; }
    std::span<const Method> methods() const { return _methods; }

    /// Searches the type, then its bases; null when there is none.
    const Member* FindMember(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    bool operator==(const Type& other) const { return this == &other; }

private:
    friend class TypeAssembler;

    const std::type_info& _info;
    std::string _fullName;
    std::string _name;
    TypeKind _kind;
    TypeOperations _operations;
    TypeGetter _element;
    const Type* _base = nullptr;
    std::vector<Member> _members;
    std::vector<Method> _methods;
};

/// The description of `T`. Defined in TypeOf.h.
template <class T> const Type& TypeOf();

} // namespace Engine
