#pragma once

#include <fmt/format.h>

#include <string_view>

// Numbers that files give, checked where they are read for the range in which they make sense.
namespace Engine {

/// A number field of `Owner` and the range in which it makes sense, both ends included.
template <class Owner, class N> struct Bound {
    std::string_view name;
    N Owner::* field;
    N least;
    N most;
};

/// False for a number outside the range, and for NaN.
template <class N> bool MakesSense(N value, N least, N most) { return value >= least && value <= most; }

/// Logs "where.name = value makes no sense: outcome".
void RefuseNumber(std::string_view where, std::string_view name, std::string_view value, std::string_view outcome);

/// Logs that `where.name` = `value` makes no sense, and that the default `fallback` stands.
template <class N> void RefuseForDefault(std::string_view where, std::string_view name, N value, N fallback) {
    RefuseNumber(where, name, fmt::format("{}", value), fmt::format("the default {} stands", fallback));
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
