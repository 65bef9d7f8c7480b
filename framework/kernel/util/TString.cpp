/*
 * Formats text with numbered placeholders and carries reflected values to text and back.
 * Formatting first rewrites "%s" as numbered placeholders, then copies plain stretches and fills
 * each placeholder from the arguments. Going out, structured values pass through `Json` and a
 * local writer, while simple ones use their own text; coming back, the target type's kind picks
 * the parser. Malformed input is reported by throwing. The functions share no mutable state.
 */
#include "framework/kernel/util/TString.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace QV {

namespace {

[[noreturn]] void ThrowMalformed() { throw Error("Input string was not in a correct format."); }

/// What stands between the braces of a placeholder: "index[,width][:F digits]".
std::string FillPlaceholder(std::string_view item, std::span<const Value> args) {
    // Cuts the item from the back: "1,6:F2" gives the style ":F2", then width 6 and index 1.
    // Without a colon the minimum turns "not found" into the end of the item, so the style is
    // empty.
    const std::string_view style = item.substr(std::min(item.find(':'), item.size()));
    item.remove_suffix(style.size());
    const std::size_t comma = item.find(',');
    const auto index = ParseNumber<std::size_t>(item.substr(0, comma));
    // No comma means width 0, hence no padding; a comma without a readable number after it is
    // malformed.
    const auto width = comma == std::string_view::npos ? 0 : ParseNumber<std::int16_t>(item.substr(comma + 1));
    if (!index || *index >= args.size() || !width) {
        ThrowMalformed();
    }
    const Value& argument = args[*index];
    std::string text = argument.ToString();
    const bool isNumber = !argument.empty() &&
                          (argument.type()->kind() == TypeKind::Integer || argument.type()->kind() == TypeKind::Real);
    // Styles other than F leave the argument's plain text unchanged. "F" without digits means two
    // decimals.
    if (isNumber && (style.starts_with(":F") || style.starts_with(":f"))) {
        text = fmt::format("{:.{}f}", argument.ToJson().AsNumber(),
                           ParseNumber<std::uint8_t>(style.substr(2)).value_or(2));
    }
    // A positive width aligns right, a negative one left: 42 in "{0,6}" gets four spaces in front.
    // Text longer than the width is kept whole, as the padding stops at zero.
    const std::string padding(std::size_t(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(text), 0)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

std::string Quoted(std::string_view text) {
    // Backslashes go first; the other way round, those just added before the quotes would be
    // doubled.
    return '"' + TString::Replace(TString::Replace(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}

std::string Write(const Json& json) {
    std::vector<std::string> parts;
    if (json.isArray()) {
        std::ranges::transform(json.items(), std::back_inserter(parts), Write);
        return fmt::format("[{}]", fmt::join(parts, ","));
    }
    if (json.isObject()) {
        for (const auto& [key, value] : json.members()) {
            parts.push_back(Quoted(key) + ":" + Write(value));
        }
        return fmt::format("{{{}}}", fmt::join(parts, ","));
    }
    // Reached for single values. Object keys go straight to `Quoted`, so the rule for "-" touches
    // values but not keys.
    return json.isText() ? Quoted(json.AsText() == "-" ? "" : json.AsText()) : json.Dump();
}

bool ParseBool(std::string_view text) {
    std::string lower(Trimmed(text));
    // Lowers ASCII letters without regard to the locale, so " True " is accepted while "1" throws.
    std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (lower != "true" && lower != "false") {
        throw Error("String was not recognized as a valid Boolean.");
    }
    return lower == "true";
}

template <class T> Json ParseOrThrow(std::string_view text) {
    const auto number = ParseNumber<T>(text);
    if (!number) {
        ThrowMalformed();
    }
    return Json(*number);
}

} // namespace

std::string TString::format(std::string_view format, std::span<const Value> args) {
    // Must stay alive for the whole loop, since `rest` is a view into it.
    const std::string converted = ConvertFormat(format);
    std::string text;
    for (std::string_view rest = converted; !rest.empty();) {
        const std::size_t plain = std::min(rest.find_first_of("{}"), rest.size());
        text += rest.substr(0, plain);
        rest.remove_prefix(plain);
        // Doubled braces are tested before placeholders, so "{{0}}" comes out as "{0}" and takes
        // no argument.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            rest.remove_prefix(2);
        } else if (!rest.empty()) {
            const std::size_t close = rest.find('}');
            // Position 0 is a closing brace with no opening one; no position at all is a
            // placeholder left open.
            if (close == 0 || close == std::string_view::npos) {
                ThrowMalformed();
            }
            text += FillPlaceholder(rest.substr(1, close - 1), args);
            rest.remove_prefix(close + 1);
        }
    }
    return text;
}

std::string TString::ConvertFormat(std::string_view sLanguage) {
    std::string text(sLanguage);
    // Counting starts at 0 whatever numbered placeholders the text already has: "%s/%s" becomes
    // "{0}/{1}", and in "{0} %s" both show the first argument.
    for (std::size_t number = 0, at = text.find("%s"); at != std::string::npos; at = text.find("%s", at)) {
        text.replace(at, 2, fmt::format("{{{}}}", number++));
    }
    return text;
}

std::string TString::Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Replaced text is not searched again, so `to` may contain `from`. An empty `from` leaves the
    // text as it is; it would be found at 0 each time and the loop would not end.
    for (std::size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string TString::ToJson(const Value& obj) {
    using enum TypeKind;
    // An empty value has no type to ask, so it is treated as text.
    const TypeKind kind = obj.empty() ? Text : obj.type()->kind();
    if (kind == List || kind == Map || kind == Record || kind == Bool || kind == Shared || kind == Optional ||
        obj.Is<Json>()) {
        const Json json = obj.ToJson();
        // A null that comes from an empty pointer or optional becomes empty text, but a `Json`
        // that is itself null is written out as JSON.
        return json.isNull() && !obj.Is<Json>() ? "" : Write(json);
    }
    return obj.ToString();
}

// Numbers are parsed as 64-bit integers or doubles and then handed to `FromJson` for the target
// type. Unlike the template of this name, empty text gets no default here; for a boolean it
// throws.
Value TString::ToType(std::string_view json, const Type& objectType) {
    switch (objectType.kind()) {
    case TypeKind::Text: return json;
    case TypeKind::Bool: return ParseBool(json);
    case TypeKind::Integer: return Value::FromJson(objectType, ParseOrThrow<std::int64_t>(json));
    case TypeKind::Real: return Value::FromJson(objectType, ParseOrThrow<double>(json));
    default: return Value::FromJson(objectType, Json::Parse(json));
    }
}

std::string TString::TextOf(const Json& value) {
    // Null, arrays and objects are reported but still converted: they fall through to `Write` at
    // the end.
    if (value.isNull() || value.isArray() || value.isObject()) {
        Log::Warning(fmt::format("JsonValue转换string 其类型是:{}", EnumName(value.kind())));
    }
    if (value.kind() == Json::Kind::Bool) {
        return value.AsBool() ? "True" : "False";
    }
    if (value.isNumber()) {
        return NumberText(value.AsNumber()); // The native side's numbers are doubles, however it wrote them.
    }
    return value.isText() ? value.AsText() : Write(value);
}

std::string TString::GetByteLengthString(std::int64_t byteLength) {
    constexpr std::string_view kPrefixes = "KMGTPE";
    if (byteLength < 1024) {
        return format("{0} B", byteLength);
    }
    // Ten bits make one prefix: 1536 has a bit width of 11, so the power is 1 and 1536 / 1024
    // gives "1.50 KB". The early return keeps the power at 1 or more and negative lengths away
    // from the cast; the largest 64-bit length reaches 6, the last prefix.
    const int power = (int(std::bit_width(std::uint64_t(byteLength))) - 1) / 10;
    return format("{0:F2} {1}B", std::ldexp(float(byteLength), -10 * power), kPrefixes[std::size_t(power - 1)]);
}

} // namespace QV
