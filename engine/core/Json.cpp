/*
 * Writes JSON values as text and gives checked access to what they hold. `Dump` hands the value to
 * a `Writer`, which walks it recursively and appends to one string. The typed readers go through
 * `Expect`, which throws an `Error` naming the wanted and the found kind, and the lookups by key
 * or index build on those readers. Parsing is no part of this: `Json::Parse` is defined beside the
 * JSON library.
 */
#include "engine/core/Json.h"

#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

// Indexed by the position of the held type in `_value`, so the order must follow the variant and
// `Kind`. Integer and Real share one name.
constexpr std::array kKindNames{"null", "a boolean", "a number", "a number", "a text", "an array", "an object"};

class Writer {
public:
    explicit Writer(std::string_view indent) : _indent(indent) {}

    std::string text;

    void Write(const Json& json) {
        switch (json.kind()) {
        case Json::Kind::Null: text += "null"; break;
        case Json::Kind::Bool: text += json.AsBool() ? "true" : "false"; break;
        case Json::Kind::Integer: text += std::to_string(json.AsInteger()); break;
        // JSON has no spelling for NaN or infinity, so these become null and read back as Null.
        case Json::Kind::Real: text += std::isfinite(json.AsNumber()) ? NumberText(json.AsNumber()) : "null"; break;
        case Json::Kind::Text: WriteText(json.AsText()); break;
        case Json::Kind::Array: WriteAll('[', json.items(), ']'); break;
        case Json::Kind::Object: WriteAll('{', json.members(), '}'); break;
        }
    }

private:
    // `WriteAll` reaches this overload for the members of an object and the public one for the
    // items of an array.
    void Write(const Json::Members::value_type& member) {
        WriteText(member.first);
        text += _indent.empty() ? ":" : ": ";
        Write(member.second);
    }

    template <class List> void WriteAll(char open, const List& list, char close) {
        text += open;
        for (const auto& entry : list) {
            BreakLine(++_level);
            Write(entry);
            --_level;
            // The last entry is told by its address, since an equal value may also stand earlier.
            // An empty list skips the loop, so `back()` is not called on it and the result is "[]"
            // or "{}".
            if (&entry == &list.back()) {
                BreakLine(_level);
            } else {
                text += ',';
            }
        }
        text += close;
    }

    void BreakLine(int level) {
        if (!_indent.empty()) {
            text += '\n';
            for (int i = 0; i < level; ++i) {
                text += _indent;
            }
        }
    }

    void WriteText(std::string_view content) {
        constexpr std::string_view kEscaped = "\"\\\n\r\t";
        constexpr std::string_view kEscapes = "\"\\nrt";
        text += '"';
        for (const char c : content) {
            if (const auto index = kEscaped.find(c); index != std::string_view::npos) {
                // The two strings pair up by position: a line break is at index 2 of `kEscaped`,
                // and index 2 of `kEscapes` is 'n'.
                text += {'\\', kEscapes[index]};
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", int{c});
            } else {
                text += c;
            }
        }
        text += '"';
    }

    std::string_view _indent;
    int _level = 0;
};

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149..., so the value goes through its shortest text,
// "0.1", and is read back as a double.
Json::Json(float value) : _value(ParseNumber<double>(NumberText(value)).value_or(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Items items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

template <class T> const T& Json::Expect(std::string_view wanted) const {
    const T* value = std::get_if<T>(&_value);
    if (!value) {
        throw Error(fmt::format("expected {}, found {}", wanted, kKindNames[_value.index()]));
    }
    return *value;
}

std::string Json::Dump(std::string_view indent) const {
    Writer writer(indent);
    writer.Write(*this);
    // A member of a local is not moved implicitly on return; without `std::move` the whole text
    // would be copied.
    return std::move(writer.text);
}

bool Json::AsBool() const { return Expect<bool>("a boolean"); }

std::int64_t Json::AsInteger() const {
    if (const double* real = std::get_if<double>(&_value)) {
        // 3.0 passes and 3.5 does not. NaN fails the first test because it differs from itself,
        // infinity the second. The bound is needed because casting a double of 2^63 or more to
        // `std::int64_t` is undefined.
        if (std::trunc(*real) != *real || std::abs(*real) >= 0x1p63) {
            throw Error("expected a whole number, found " + NumberText(*real));
        }
        return std::int64_t(*real);
    }
    return Expect<std::int64_t>("a number");
}

double Json::AsNumber() const { return kind() == Kind::Integer ? double(AsInteger()) : Expect<double>("a number"); }

const std::string& Json::AsText() const { return Expect<std::string>("a text"); }

const Json::Items& Json::items() const { return Expect<Items>("an array"); }

const Json::Members& Json::members() const { return Expect<Members>("an object"); }

const Json* Json::Find(std::string_view key) const {
    const Members& all = members();
    // Searches from the back, so in {"a":1,"a":2} the key "a" finds 2.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& member) { return member.first == key; });
    return found == all.rend() ? nullptr : &found->second;
}

const Json& Json::At(std::string_view key) const {
    const Json* found = Find(key);
    if (!found) {
        throw Error(fmt::format("\"{}\" is missing", key));
    }
    return *found;
}

const Json& Json::At(std::size_t index) const {
    if (index >= items().size()) {
        throw Error(fmt::format("expected at least {} items, found {}", index + 1, items().size()));
    }
    return items()[index];
}

bool Json::operator==(const Json& other) const {
    // Only an Integer against a Real is compared as doubles, so 1 equals 1.0. Two integers are
    // compared exactly, with no rounding above 2^53. Arrays and objects compare entry by entry
    // through this operator, and the order of members counts.
    return isNumber() && other.isNumber() && kind() != other.kind() ? AsNumber() == other.AsNumber()
                                                                    : _value == other._value;
}

} // namespace Engine
