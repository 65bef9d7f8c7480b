#pragma once

#include <fmt/format.h>
#include <glm/vector_relational.hpp>

#include <string>
#include <string_view>

// Numbers that files give, checked where they are read for the range in which they make sense.
namespace Engine {

/// Beyond this a float keeps less than a hundredth of a unit, so no place or size makes sense there.
constexpr float kFarthest = 100'000;

/// What bounds a number, or each number of a vector.
template <class N> struct LimitOf {
    using type = N;
};
template <glm::length_t L> struct LimitOf<glm::vec<L, float>> {
    using type = float;
};

/// A number field of `Owner` and the range in which it makes sense, both ends included.
template <class Owner, class N> struct Bound {
    std::string_view name;
    N Owner::* field;
    typename LimitOf<N>::type least;
    typename LimitOf<N>::type most;
};

/// False for a number outside the range, and for NaN.
template <class N> bool MakesSense(N value, N least, N most) { return value >= least && value <= most; }
template <glm::length_t L> bool MakesSense(glm::vec<L, float> value, float least, float most) {
    return glm::all(glm::greaterThanEqual(value, glm::vec<L, float>(least))) &&
           glm::all(glm::lessThanEqual(value, glm::vec<L, float>(most)));
}

/// As in "0.5" or "[1, 2]".
template <class N> std::string SensibleText(N value) { return fmt::format("{}", value); }
template <glm::length_t L> std::string SensibleText(glm::vec<L, float> value) {
    std::string text = "[";
    for (glm::length_t i = 0; i < L; ++i) {
        text += (i == 0 ? "" : ", ") + fmt::format("{}", value[i]);
    }
    return text + "]";
}

/// Logs "where.name = value makes no sense: outcome".
void RefuseNumber(std::string_view where, std::string_view name, std::string_view value, std::string_view outcome);

/// Logs that `where.name` = `value` makes no sense, and that the default `fallback` stands.
template <class N> void RefuseForDefault(std::string_view where, std::string_view name, N value, N fallback) {
    RefuseNumber(where, name, SensibleText(value), "the default " + SensibleText(fallback) + " stands");
}

/// Puts each bounded field of `owner` that makes no sense back to its value in `defaults`, logging each as
/// "where.name = value makes no sense: the default d stands". True when all of them made sense.
template <class Owner, class... N>
bool KeepSensible(std::string_view where, Owner& owner, const Owner& defaults, const Bound<Owner, N>&... bounds) {
    const auto keep = [&]<class M>(const Bound<Owner, M>& bound) {
        M& value = owner.*bound.field;
        if (MakesSense(value, bound.least, bound.most)) {
            return true;
        }
        RefuseForDefault(where, bound.name, value, defaults.*bound.field);
        value = defaults.*bound.field;
        return false;
    };
    return (keep(bounds) & ... & true);
}

} // namespace Engine
