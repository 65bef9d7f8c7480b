#include "framework/debugpanel/inspect/call/CallArguments.h"

#include "engine/core/Numbers.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace QV::DebugPanel {

namespace {

Value ParseBool(const TypedText& typed) {
    const auto spells = [text = Trimmed(typed.text)](std::string_view word) {
        return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
    };
    return spells("true") || spells("false") ? Value(spells("true")) : Value();
}

bool IsWholeNumber(std::string_view text) {
    text = Trimmed(text);
    text.remove_prefix(text.starts_with('+') || text.starts_with('-') ? 1 : 0);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

template <class T> Value ParseInteger(const TypedText& typed) {
    if (!IsWholeNumber(typed.text)) {
        return {};
    }
    const auto number = ParseNumber<std::int64_t>(typed.text);
    if (!number || !std::in_range<T>(*number)) {
        throw Error(fmt::format("Overflow: {} is outside the range of {}.", Trimmed(typed.text), typed.type));
    }
    return T(*number);
}

/// Gives nothing for a malformed text.
struct Parser {
    std::string_view type;
    Value (*parse)(const TypedText&);
};

constexpr std::array<Parser, 6> kParsers{{
    {"bool", ParseBool},
    {"byte", ParseInteger<std::uint8_t>},
    {"short", ParseInteger<std::int16_t>},
    {"int", ParseInteger<std::int32_t>},
    {"long", ParseInteger<std::int64_t>},
    {"string", [](const TypedText& typed) { return Value(typed.text); }},
}};

} // namespace

std::vector<Value> ParseArguments(std::span<const TypedText> texts) {
    std::vector<Value> values;
    for (const TypedText& typed : texts) {
        const auto* parser = std::ranges::find(kParsers, typed.type, &Parser::type);
        if (typed.text.empty() || parser == kParsers.end()) {
            continue;
        }
        Value value = parser->parse(typed);
        if (value.empty()) {
            qv::log().Warning(fmt::format("\"{}\" is not a valid {}.", typed.text, typed.type));
            break;
        }
        values.push_back(std::move(value));
    }
    return values;
}

} // namespace QV::DebugPanel
