/*
 * Turns pointers to members, known at compile time, into the entries of a `Type`. `NewClass`
 * creates the description, sets its base, lets the class's `Describe` add the entries and only
 * then applies visibility. For each function, `Detail::Caller` supplies plain function pointers
 * that unpack `Value`s, make the call and pack the result. Other types are stored as getters and
 * not called meanwhile, because the description being built is not yet available through `TypeOf`.
 */
#pragma once

#include "engine/reflect/Arguments.h"

namespace Engine {

/// The half of `TypeBuilder` that is the same for every type.
class TypeAssembler {
public:
    // Keeps a reference, so the type must outlive the builder.
    explicit TypeAssembler(Type& type) : _type(type) {}

    /// Makes a class known to `Type::Find`.
    static bool Register(TypeGetter type);

    // Stored as a pointer, so the base's description must never go away.
    void SetBase(const Type& base) { _type._base = &base; }
    void AddMember(const Member& member) { _type._members.push_back(member); }
    void AddMethod(std::string name, Method method);
    void SetVisibility(std::string_view name, bool isPublic);
    void MarkTransient(std::string_view name);

private:
    Type& _type;
};

namespace Detail {

/// Takes a pointer to a function or a method apart.
template <class F> struct Callable;
// `noexcept` is part of a function's type, so it is deduced here to let both kinds match. A static
// function without parameters that returns something counts as a getter.
template <class R, bool kNoExcept, class... A> struct Callable<R (*)(A...) noexcept(kNoExcept)> {
    using Signature = R(A...);
    static constexpr bool kStatic = true;
    static constexpr bool kGetter = sizeof...(A) == 0 && !std::is_void_v<R>;
};
// Never a getter: `int Next()` stays a mere method, while `int angle() const` is a property as
// well.
template <class R, class C, bool kNoExcept, class... A> struct Callable<R (C::*)(A...) noexcept(kNoExcept)> {
    using Signature = R(A...);
    static constexpr bool kStatic = false;
    static constexpr bool kGetter = false;
};
template <class R, class C, bool kNoExcept, class... A> struct Callable<R (C::*)(A...) const noexcept(kNoExcept)> {
    using Signature = R(A...);
    static constexpr bool kStatic = false;
    static constexpr bool kGetter = sizeof...(A) == 0 && !std::is_void_v<R>;
};

// These pick one function out of the overloads of a name.
template <class P> void Single(P);
// Given an overloaded name, deduction succeeds only if exactly one overload has this shape. From
// `angle() const` and `angle(float)`, `Getter` picks the first and `Setter` the second.
template <class R, class C> constexpr auto Getter(R (C::*getter)() const) { return getter; }
template <class R> constexpr auto Getter(R (*getter)()) { return getter; }
// The setter must return `void` and take one parameter, or the pair is not seen as a property.
template <class V, class C> constexpr auto Setter(void (C::*setter)(V)) { return setter; }
template <class V> constexpr auto Setter(void (*setter)(V)) { return setter; }

// Goes back through `Object*`, because that base need not lie at the start of `T`; a direct cast
// from `void*` could then give a wrong address. The downcast is unchecked, so the caller must know
// the class.
template <class T> T& Self(const void* instance) {
    if constexpr (std::derived_from<T, Object>) {
        return static_cast<T&>(*static_cast<Object*>(const_cast<void*>(instance)));
    } else {
        return *static_cast<T*>(const_cast<void*>(instance));
    }
}

/// Calls the function `F` of class `T` with `Value`s.
template <class T, auto F, class Signature = typename Callable<decltype(F)>::Signature> struct Caller;
template <class T, auto F, class R, class... A> struct Caller<T, F, R(A...)> {
    // Static storage, so the span in `Method::parameters` stays valid. These are addresses of
    // getters, which lets a class have methods that take its own type.
    static constexpr std::array<TypeGetter, sizeof...(A)> kParameters{&TypeOf<Held<A>>...};
    static constexpr TypeGetter kResult = ResultType<R>();

    static Value Call(void* instance, std::span<const Value> arguments) {
        return CallWith(instance, arguments, std::index_sequence_for<A...>{});
    }
    static Value Get(const void* instance) { return Call(const_cast<void*>(instance), {}); }
    // Passes the value as a span of one, without copying it.
    static void Set(void* instance, const Value& value) { Call(instance, {&value, 1}); }

    template <std::size_t... I>
    static Value CallWith(void* instance, std::span<const Value> arguments, std::index_sequence<I...>) {
        // The explicit `-> R` keeps a returned reference a reference; a deduced type would make a
        // copy before `Pack` sees it.
        const auto call = [&]() -> R {
            if constexpr (Callable<decltype(F)>::kStatic) {
                // The instance is not touched here, so it may be null for a static function.
                return F(Unpack<A>(arguments[I])...);
            } else {
                return (Self<T>(instance).*F)(Unpack<A>(arguments[I])...);
            }
        };
        // `Pack` cannot take `void`, so such a call yields a default `Value`.
        if constexpr (std::is_void_v<R>) {
            call();
            return {};
        } else {
            return Pack(call());
        }
    }
};

} // namespace Detail

/// Fills the description of `T`. Only the macros of Reflect.h use it.
template <class T> class TypeBuilder : public TypeAssembler {
public:
    using TypeAssembler::TypeAssembler;

    /// Describes a class; `setVisibility` tells which of its members are public.
    template <class Base> static const Type* NewClass(void (*setVisibility)(TypeBuilder&) = nullptr) {
        // With `Base` equal to `T`, `StaticType` would call itself while its own static is being
        // initialised.
        static_assert(std::derived_from<T, Base> && !std::same_as<T, Base>);
        TypeOperations operations;
        // False for an abstract class or one without a public default constructor. `create` then
        // stays null and `Type::Create` throws.
        if constexpr (std::is_default_constructible_v<T>) {
            operations.create = [] { return std::unique_ptr<Object>(new T()); };
        }
        auto* type = new Type(typeid(T), TypeKind::Class, operations);
        TypeBuilder builder(*type);
        builder.SetBase(Base::StaticType());
        T::Describe(builder);
        // Without this function, as for class templates, entries keep their default of being
        // public.
        if (setVisibility) {
            setVisibility(builder);
        }
        return type;
    }

    /// A name without overloads: a field, a method, or a property that can only be read.
    template <auto P> void Add(std::string_view name) {
        // `Callable` is defined for function pointers only, so a pointer to a field fails this
        // test and goes to `AddField`.
        if constexpr (requires { typename Detail::Callable<decltype(P)>::Signature; }) {
            AddFunction<P>(std::string(name));
            if constexpr (Detail::Callable<decltype(P)>::kGetter) {
                // `angle() const` is thus listed three times: as the methods "angle" and
                // "get_angle" and as the property "angle".
                AddProperty<P, nullptr>(name);
            }
        } else {
            AddField<P>(name);
        }
    }

    // The property takes its type and staticness from the getter. When a setter comes with it, the
    // macros call this directly, so there is no method under the plain name.
    template <auto Get, auto Set> void AddProperty(std::string_view name) {
        using Getter = Detail::Caller<T, Get>;
        Member member{.name = name, .type = Getter::kResult, .isProperty = true, .get = &Getter::Get, .owner = kOwner};
        member.isStatic = Detail::Callable<decltype(Get)>::kStatic;
        AddFunction<Get>(std::string("get_").append(name));
        // With `nullptr` for `Set`, `member.set` stays null and `canWrite` is false.
        if constexpr (!std::is_null_pointer_v<decltype(Set)>) {
            member.set = &Detail::Caller<T, Set>::Set;
            AddFunction<Set>(std::string("set_").append(name));
        }
        AddMember(member);
    }

    // Leaves `call` null, which is what `isAmbiguous` tests.
    void AddOverloaded(std::string_view name) { AddMethod(std::string(name), {.owner = kOwner}); }

private:
    static constexpr TypeGetter kOwner = &TypeOf<T>;

    template <auto F> void AddFunction(std::string name) {
        using Caller = Detail::Caller<T, F>;
        AddMethod(std::move(name), {.isStatic = Detail::Callable<decltype(F)>::kStatic,
                                    .owner = kOwner,
                                    .result = Caller::kResult,
                                    .parameters = Caller::kParameters,
                                    .call = &Caller::Call});
    }

    // For a static field `P` is an ordinary pointer, and the instance is ignored.
    template <auto P> static auto& FieldOf([[maybe_unused]] const void* instance) {
        if constexpr (std::is_member_pointer_v<decltype(P)>) {
            return Detail::Self<T>(instance).*P;
        } else {
            return *P;
        }
    }

    template <auto P> void AddField(std::string_view name) {
        using Field = std::remove_reference_t<decltype(FieldOf<P>(nullptr))>;
        Member member{.name = name, .type = &TypeOf<Detail::Held<Field>>, .owner = kOwner};
        member.isStatic = !std::is_member_pointer_v<decltype(P)>;
        member.get = [](const void* instance) { return Detail::Pack(FieldOf<P>(instance)); };
        // A `const` field is not assignable, so it gets no `set` and can only be read. The same
        // goes for a field whose `Held` type differs from its own.
        if constexpr (std::is_copy_assignable_v<Field> && std::same_as<Field, Detail::Held<Field>>) {
            member.set = [](void* instance, const Value& value) {
                FieldOf<P>(instance) = Detail::Unpack<Field>(value);
            };
        }
        AddMember(member);
    }
};

} // namespace Engine
