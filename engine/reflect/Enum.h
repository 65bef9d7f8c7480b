#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// Enumerations by name, with nothing to declare: any `enum class` whose values lie from -1 to 62.
namespace Engine {

namespace Detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorCount = 64;

// The compiler spells the enumerator in the function's name, or a cast when the value has none.
template <auto V> constexpr std::string_view SpellEnumerator() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.rfind(']'));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text.front() == '-' || (text.front() >= '0' && text.front() <= '9') ? std::string_view{} : text;
}

template <class E, int... I> constexpr auto SpellEnumerators(std::integer_sequence<int, I...>) {
    return std::array{SpellEnumerator<static_cast<E>(I + kFirstEnumerator)>()...};
}

template <class E>
inline constexpr auto kEnumerators = SpellEnumerators<E>(std::make_integer_sequence<int, kEnumeratorCount>{});

} // namespace Detail

/// The name of an enumerator; empty when the value has none.
template <class E> constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<long long>(value) - Detail::kFirstEnumerator;
    return index >= 0 && index < Detail::kEnumeratorCount ? Detail::kEnumerators<E>[std::size_t(index)] : "";
}

/// The enumerator of exactly that name.
template <class E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < Detail::kEnumeratorCount && !name.empty(); ++i) {
        if (Detail::kEnumerators<E>[std::size_t(i)] == name) {
            return static_cast<E>(i + Detail::kFirstEnumerator);
        }
    }
    return std::nullopt;
}

} // namespace Engine
