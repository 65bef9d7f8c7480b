#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Arguments.h"
#include "framework/kernel/Prelude.h"

namespace QV {

/// Formatting, and values to and from the text in which they are stored and sent to the native side.
namespace TString {

/// Fills "{0}", "{1,6}" and "{0:F2}"; each "%s" stands for the next number, "{{" and "}}" for braces.
/// Throws for a malformed format. Any thread may call it.
std::string format(std::string_view format, std::span<const Value> args);
template <class... A>
    requires(!(sizeof...(A) == 1 && (std::convertible_to<const A&, std::span<const Value>> && ...)))
std::string format(std::string_view text, const A&... args) {
    const auto pack = []<class T>(const T& argument) {
        if constexpr (std::convertible_to<const T&, std::string_view>) {
            return Value(std::string_view(argument));
        } else {
            return Detail::Pack(argument);
        }
    };
    const std::array<Value, sizeof...(A)> values{pack(args)...};
    return format(text, std::span<const Value>(values));
}

/// Turns each "%s" into the next numbered placeholder.
std::string ConvertFormat(std::string_view sLanguage);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Records, lists, maps and JSON become compact JSON, with raw line breaks and "-" written as the empty text.
/// Anything else becomes its plain text, a boolean in lower case, and nothing the empty text.
std::string ToJson(const Value& obj);

/// Parses booleans and numbers, takes a text as it is, and reads any other type as JSON. Throws when it cannot.
Value ToType(std::string_view json, const Type& objectType);
/// The same, but empty text gives the default.
template <class T> T ToType(std::string_view json) {
    return json.empty() ? T{} : ToType(json, TypeOf<T>()).template As<T>();
}

/// A native argument's text: a string's characters, "True", a number's text as a double, or the JSON of anything else.
std::string TextOf(const Json& value);

/// As in "1.50 KB".
std::string GetByteLengthString(std::int64_t byteLength);

/// The bytes that base64 text stands for; throws for any other text.
std::string FromBase64(std::string_view text);

/// gzip, as base64 text.
std::string CompressString(std::string_view value);
/// Throws for text that is no base64; gives `value` back when that holds no gzip.
std::string DecompressString(std::string_view value);

/// An element or a piece of text.
struct XmlNode {
    std::string text; ///< With that of all below it.
    std::vector<XmlNode> children;
};

/// The children of the element at a dotted path below the root. Throws for malformed XML or a path that leads nowhere.
std::vector<XmlNode> GetParseByXml(std::string_view sXml, std::string_view sNodeName);
/// Each child's text, mapped to that of its first child.
OrderedMap<std::string, std::string> GetDicParseByXml(std::string_view sXml, std::string_view sNodeName);
/// The children in pairs: a key, then its value.
OrderedMap<std::string, std::string> GetDicParseByXml2(std::string_view sXml, std::string_view sNodeName);

} // namespace TString

} // namespace QV
