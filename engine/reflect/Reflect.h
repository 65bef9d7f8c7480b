#pragma once

#include "engine/reflect/TypeBuilder.h"

// Exposing a member to reflection costs its name. Whether it is a field, a property or a method, static or not,
// public or not, is worked out from its declaration.
//
//     class Door final : public Component {      // Door.h
//         ...
//         REFLECTED
//     };
//
//     REFLECT(Door, Component, _speed, angle, Open)      // Door.cpp, in the class's namespace
//
// A property is a const (or static) accessor, with or without a setter of the same name. A class keeps instantiation
// from copying run-time state by naming it: `static constexpr std::array kTransient{"velocity"};`.

/// Lists the members of a class that ends in `REFLECTED`, and makes the class known by its name.
#define REFLECT(Class, Base, ...)                                                                                      \
    template <class Self> void Class::Describe([[maybe_unused]] ::Engine::TypeBuilder<Self>& builder) {                \
        REFLECT_DETAIL_MEMBERS(Class, __VA_ARGS__)                                                                     \
    }                                                                                                                  \
    namespace {                                                                                                        \
    /* Outside the class, only its public members can be named. */                                                     \
    template <std::same_as<Class> Self> void SetVisibility(::Engine::TypeBuilder<Self>& builder, Class*) {             \
        static_cast<void>(builder);                                                                                    \
        REFLECT_DETAIL_EACH(REFLECT_DETAIL_VISIBILITY, Class, __VA_ARGS__)                                             \
    }                                                                                                                  \
    [[maybe_unused]] const bool                                                                                        \
        REFLECT_DETAIL_JOIN(kRegistered, __COUNTER__) = ::Engine::TypeAssembler::Register(&Class::StaticType);         \
    }                                                                                                                  \
    const ::Engine::Type& Class::StaticType() {                                                                        \
        static const ::Engine::Type* const type = ::Engine::TypeBuilder<Class>::NewClass<Base>(                        \
            [](::Engine::TypeBuilder<Class>& builder) { SetVisibility(builder, static_cast<Class*>(nullptr)); });      \
        return *type;                                                                                                  \
    }

/// Ends the body of a class template derived from `Object`. Everything listed counts as public.
#define REFLECT_TEMPLATE(Class, Base, ...)                                                                             \
public:                                                                                                                \
    static const ::Engine::Type& StaticType() {                                                                        \
        static const ::Engine::Type* const type = ::Engine::TypeBuilder<Class>::template NewClass<Base>();             \
        return *type;                                                                                                  \
    }                                                                                                                  \
    const ::Engine::Type& GetType() const override { return StaticType(); }                                            \
    template <class Self> static void Describe([[maybe_unused]] ::Engine::TypeBuilder<Self>& builder) {                \
        REFLECT_DETAIL_MEMBERS(Class, __VA_ARGS__)                                                                     \
    }

/// Ends the body of a plain struct that is read from and written to JSON. Everything listed counts as public.
#define REFLECT_RECORD(Class, ...)                                                                                     \
public:                                                                                                                \
    using ReflectedRecord = Class;                                                                                     \
    template <class Self> static void Describe([[maybe_unused]] ::Engine::TypeBuilder<Self>& builder) {                \
        REFLECT_DETAIL_MEMBERS(Class, __VA_ARGS__)                                                                     \
    }

#define REFLECT_DETAIL_MEMBERS(Class, ...)                                                                             \
    REFLECT_DETAIL_EACH(REFLECT_DETAIL_MEMBER, Class, __VA_ARGS__)                                                     \
    if constexpr (requires { Self::kTransient; }) {                                                                    \
        for (const std::string_view transient : Self::kTransient) {                                                    \
            builder.MarkTransient(transient);                                                                          \
        }                                                                                                              \
    }

// The last branch is never compiled; it is there so that a misspelt name is an error, not an overload set.
#define REFLECT_DETAIL_MEMBER(Class, member)                                                                           \
    if constexpr (requires { ::Engine::Detail::Single(&Self::member); }) {                                             \
        builder.template Add<&Self::member>(#member);                                                                  \
    } else if constexpr (requires {                                                                                    \
                             ::Engine::Detail::Getter(&Self::member), ::Engine::Detail::Setter(&Self::member);         \
                         }) {                                                                                          \
        builder                                                                                                        \
            .template AddProperty<::Engine::Detail::Getter(&Self::member), ::Engine::Detail::Setter(&Self::member)>(   \
                #member);                                                                                              \
    } else if constexpr (sizeof(Self) > 0) {                                                                           \
        builder.AddOverloaded(#member);                                                                                \
    } else {                                                                                                           \
        static_cast<void>(sizeof(std::declval<Class&>().member(builder)));                                             \
    }

#define REFLECT_DETAIL_VISIBILITY(Class, member)                                                                       \
    builder.SetVisibility(#member, (requires { ::Engine::Detail::Single(&Self::member); }) ||                          \
                                       (requires { ::Engine::Detail::Getter(&Self::member); }));

#define REFLECT_DETAIL_JOIN(a, b) REFLECT_DETAIL_JOIN_NOW(a, b)
#define REFLECT_DETAIL_JOIN_NOW(a, b) a##b

// Applies a macro to each of up to 85 names.
#define REFLECT_DETAIL_EACH(macro, Class, ...)                                                                         \
    __VA_OPT__(REFLECT_DETAIL_SCAN3(REFLECT_DETAIL_STEP(macro, Class, __VA_ARGS__)))
#define REFLECT_DETAIL_STEP(macro, Class, first, ...)                                                                  \
    macro(Class, first) __VA_OPT__(REFLECT_DETAIL_AGAIN REFLECT_DETAIL_PARENS(macro, Class, __VA_ARGS__))
#define REFLECT_DETAIL_AGAIN() REFLECT_DETAIL_STEP
#define REFLECT_DETAIL_PARENS ()
#define REFLECT_DETAIL_SCAN3(...)                                                                                      \
    REFLECT_DETAIL_SCAN2(REFLECT_DETAIL_SCAN2(REFLECT_DETAIL_SCAN2(REFLECT_DETAIL_SCAN2(__VA_ARGS__))))
#define REFLECT_DETAIL_SCAN2(...)                                                                                      \
    REFLECT_DETAIL_SCAN1(REFLECT_DETAIL_SCAN1(REFLECT_DETAIL_SCAN1(REFLECT_DETAIL_SCAN1(__VA_ARGS__))))
#define REFLECT_DETAIL_SCAN1(...)                                                                                      \
    REFLECT_DETAIL_SCAN0(REFLECT_DETAIL_SCAN0(REFLECT_DETAIL_SCAN0(REFLECT_DETAIL_SCAN0(__VA_ARGS__))))
#define REFLECT_DETAIL_SCAN0(...) __VA_ARGS__
