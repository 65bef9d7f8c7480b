/*
 * Makes readable type names, keeps the list of reflected classes, and finds, reads, writes and
 * calls members by name. Classes add a getter to one shared list during static initialisation; the
 * first use of `Type::classes` builds their descriptions, sorts them and keeps the result, which
 * both name lookups then search. `Member` and `Method` check the instance before going through
 * function pointers that do no such check themselves. The `TypeAssembler` functions fill a `Type`
 * while it is being built.
 */
#include "engine/reflect/Type.h"

#include "engine/reflect/TypeBuilder.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

namespace Engine {

namespace {

// A local static exists as soon as the first class registers, whichever source file is initialised
// first.
std::vector<TypeGetter>& RegisteredClasses() {
    static std::vector<TypeGetter> classes;
    return classes;
}

// The search resumes behind the inserted text, so it ends even when `to` contains `from`. `from`
// must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string Demangled(const std::type_info& info) {
    // `__cxa_demangle` allocates with `malloc`, hence `free` as the deleter. It gives null on
    // failure, and then the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : info.name();
}

std::string FullName(const std::type_info& info) {
    // "::" has to come last, because the spellings before it are matched while it is still in the
    // name. `QV::(anonymous namespace)::Door` first becomes `QV::Door`, then `QV.Door`.
    static const std::array<std::pair<std::string, const char*>, 8> kShortForms{{
        {Demangled(typeid(std::string)), "string"},
        {Demangled(typeid(Vec2)), "Vec2"},
        {Demangled(typeid(Vec3)), "Vec3"},
        {Demangled(typeid(Vec4)), "Vec4"},
        {Demangled(typeid(Quat)), "Quat"},
        {Demangled(typeid(Mat4)), "Mat4"},
        {"(anonymous namespace)::", ""},
        {"::", "."},
    }};
    std::string name = Demangled(info);
    for (const auto& [spelling, shortForm] : kShortForms) {
        ReplaceAll(name, spelling, shortForm);
    }
    return name;
}

// Gives the first match in list order. The pointer leads into the type's own vector, so it lasts
// only while nothing more is added there.
template <class Entry> const Entry* FindNamed(std::span<const Entry> entries, std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

// An instance of a derived class passes too. The accessors cast without a check, so this must run
// before them for everything that is not static.
void CheckInstance(const Object* instance, const Type& owner, std::string_view member) {
    if (!instance || !instance->GetType().IsA(owner)) {
        throw Error(fmt::format("{0}.{1} needs an instance of {0}, but got {2}.", owner.fullName(), member,
                                instance ? instance->GetType().fullName() : "none"));
    }
}

} // namespace

Value Member::Get(const Object* instance) const {
    if (!isStatic) {
        CheckInstance(instance, owner(), name);
    }
    // The pointer becomes `const void*` as an `Object*`, which is the form that `Detail::Self`
    // casts back from.
    return get(instance);
}

void Member::Set(Object* instance, const Value& value) const {
    if (!canWrite()) {
        throw Error(fmt::format("{}.{} cannot be set.", owner().fullName(), name));
    }
    if (!isStatic) {
        CheckInstance(instance, owner(), name);
    }
    set(instance, value);
}

Value Method::Invoke(Object* instance, std::span<const Value> arguments) const {
    // Has to come first: an overloaded name has no `call` and an empty parameter list, so a call
    // without arguments would pass the count check.
    if (isAmbiguous()) {
        throw Error(fmt::format("{}.{} is ambiguous: it has several overloads.", owner().fullName(), name));
    }
    if (!isStatic) {
        CheckInstance(instance, owner(), name);
    }
    // `Caller::CallWith` indexes the arguments without looking at their number.
    if (arguments.size() != parameters.size()) {
        throw Error(fmt::format("Parameter count mismatch: {} got {} arguments.", signature(), arguments.size()));
    }
    return call(instance, arguments);
}

// Uses short type names. For an overloaded name, which has neither result nor parameters, it reads
// like "void Open()".
std::string Method::signature() const {
    std::string list;
    for (const TypeGetter parameter : parameters) {
        list += (list.empty() ? "" : ", ") + parameter().name();
    }
    return fmt::format("{} {}({})", result ? result().name() : "void", name, list);
}

// The short name starts after the last dot before any "<", so dots in template arguments do not
// count: "Engine.Ref<QV.Door>" gives "Ref<QV.Door>". Without a dot, `rfind` gives `npos`, and
// adding 1 wraps to 0, which keeps the whole name. `_name` reads `_fullName`, so it must stay
// declared after it.
Type::Type(const std::type_info& info, TypeKind kind, const TypeOperations& operations, TypeGetter element)
    : _info(info), _fullName(FullName(info)), _name(_fullName.substr(_fullName.rfind('.', _fullName.find('<')) + 1)),
      _kind(kind), _operations(operations), _element(element) {}

// The root of every reflected class. Its type is described here, with the rest of reflection.
const Type& Object::StaticType() {
    // The base stays null, which is where `IsA` and the member searches stop.
    static const Type* const type = new Type(typeid(Object), TypeKind::Class, {});
    return *type;
}

std::string Object::ToString() const { return GetType().fullName(); }

std::span<const Type* const> Type::classes() {
    // Filled once, on the first call. A class registered after that would not be found, so do not
    // call this during static initialisation.
    static const std::vector<const Type*> sorted = [] {
        std::vector<const Type*> types;
        std::ranges::transform(RegisteredClasses(), std::back_inserter(types), [](TypeGetter type) { return &type(); });
        std::ranges::sort(types, {}, &Type::fullName);
        return types;
    }();
    return sorted;
}

const Type* Type::Find(std::string_view fullName) {
    const auto nameOf = [](const Type* type) { return std::string_view(type->fullName()); };
    // Relies on `classes` being sorted by this same name.
    const auto found = std::ranges::lower_bound(classes(), fullName, {}, nameOf);
    return found != classes().end() && nameOf(*found) == fullName ? *found : nullptr;
}

const Type* Type::FindByAnyName(std::string_view name) {
    if (const Type* exact = Find(name)) {
        return exact;
    }
    const auto isNamed = [&](const Type* type) { return type->name() == name; };
    // A short name shared by two classes gives null, not the first of them: with "A.Door" and
    // "B.Door", "Door" finds nothing.
    return std::ranges::count_if(classes(), isNamed) == 1 ? *std::ranges::find_if(classes(), isNamed) : nullptr;
}

bool Type::IsA(const Type& other) const { return this == &other || (_base && _base->IsA(other)); }

std::unique_ptr<Object> Type::Create() const {
    if (!canCreate()) {
        throw Error(_fullName + " cannot be created: it is abstract or needs arguments.");
    }
    return _operations.create();
}

const Member* Type::FindMember(std::string_view name) const {
    // The type's own entry wins over one of the same name in a base.
    const Member* own = FindNamed(members(), name);
    return own || !_base ? own : _base->FindMember(name);
}

const Method* Type::FindMethod(std::string_view name) const {
    const Method* own = FindNamed(methods(), name);
    return own || !_base ? own : _base->FindMethod(name);
}

// Only stores the getter, without calling it. The result exists so that a namespace-scope constant
// can be initialised with the call.
bool TypeAssembler::Register(TypeGetter type) {
    RegisteredClasses().push_back(type);
    return true;
}

void TypeAssembler::AddMethod(std::string name, Method method) {
    method.name = std::move(name);
    _type._methods.push_back(std::move(method));
}

// Works on entries that are already there, so it must follow `Describe`. There is no early exit,
// as one name can stand for several entries: "angle" covers the property and the methods "angle",
// "get_angle" and "set_angle".
void TypeAssembler::SetVisibility(std::string_view name, bool isPublic) {
    for (Member& member : _type._members) {
        if (member.name == name) {
            member.isPublic = isPublic;
        }
    }
    for (Method& method : _type._methods) {
        const bool isAccessor = method.name.starts_with("get_") || method.name.starts_with("set_");
        // Whether a set of overloads is public cannot be told from outside.
        if ((method.name == name || (isAccessor && method.name.substr(4) == name)) && !method.isAmbiguous()) {
            method.isPublic = isPublic;
        }
    }
}

void TypeAssembler::MarkTransient(std::string_view name) {
    for (Member& member : _type._members) {
        // Marks are only ever added. A name that matches no member of this very type, such as one
        // from an inherited `kTransient`, has no effect.
        member.isTransient |= member.name == name;
    }
}

} // namespace Engine
