// The only file that sees the JSON library, which is slow to compile.
#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

/// Stored texts hold raw line breaks, which the parser takes only as escapes. It also mistakes a NUL for the end.
std::string EscapeControlCharacters(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    bool isInText = false;
    bool isAfterBackslash = false;
    for (const char c : text) {
        // Outside a text the escape for NUL is not valid JSON, so the parse fails there instead of
        // ending early.
        if (c == '\0' || (isInText && !isAfterBackslash && static_cast<unsigned char>(c) < ' ')) {
            escaped += fmt::format("\\u{:04x}", int{c});
        } else {
            escaped += c;
        }
        // Must come before the next line, which overwrites `isAfterBackslash`: here it still tells
        // whether `c` itself is escaped.
        isInText ^= c == '"' && !isAfterBackslash;
        // A backslash that is itself escaped does not escape what follows, so the quote after two
        // backslashes ends the text.
        isAfterBackslash = isInText && c == '\\' && !isAfterBackslash;
    }
    return escaped;
}

/// Builds a `Json` from the parser's events, without recursion.
class Builder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Json result;

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(number_integer_t value) override { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        // 9223372036854775807 still fits and stays an Integer; 9223372036854775808 becomes a Real
        // and may lose low digits.
        return Add(std::in_range<std::int64_t>(value) ? Json(std::int64_t(value)) : Json(double(value)));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
    bool string(string_t& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return Open(); }
    // The items are moved out into the argument before `Close` pops the container that held them.
    bool end_array() override { return Close(Json(std::move(_open.back().items))); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(Json(std::move(_open.back().members))); }
    bool key(string_t& name) override {
        // The null holds the place until the value arrives and `Add` overwrites it.
        _open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what(); // "[json.exception.parse_error.101] parse error at line ..."
        throw Error(std::string(message.substr(message.find(']') + 2)));
    }

private:
    // One array or object still being read. Members that are not empty mark an object, because
    // `key` runs before each of its values.
    struct Container {
        Json::Items items;
        Json::Members members;
    };

    bool Open() {
        // Checked before pushing, so 128 open containers are accepted and the next one throws.
        if (_open.size() >= Json::kMaxDepth) {
            throw Error(fmt::format("parse error: nested deeper than {} levels", Json::kMaxDepth));
        }
        _open.emplace_back();
        return true;
    }

    bool Close(Json container) {
        // Popping first makes the parent the last entry, so `Add` puts the finished container
        // there, or in `result` when none is left.
        _open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().members.empty()) {
            _open.back().items.push_back(std::move(value));
        } else {
            _open.back().members.back().second = std::move(value);
        }
        return true;
    }

    std::vector<Container> _open;
};

} // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    // The escaped copy is a temporary that lives until the parse has returned.
    nlohmann::ordered_json::sax_parse(EscapeControlCharacters(text), &builder);
    return std::move(builder.result);
}

} // namespace Engine
