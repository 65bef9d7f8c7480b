/*
 * Checks that a text is well-formed, namespace-aware XML in UTF-8, and throws an Error with the
 * byte position at the first fault it finds; no tree is built. Check first passes over every
 * character, then walks the grammar with one position, _at, that the reading methods move forward.
 * The character pass must come first, because names are decoded later on the understanding that
 * the bytes are valid. Open elements stand on the stack _open, and the namespaces they declare in
 * _bindings, which shrinks again as they close.
 */
#include "engine/render/flat/StrictXml.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Engine {

namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";
// Lies above 0x10FFFF, so it can't be mistaken for a decoded character.
constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// XML counts just these four as white space; std::isspace would also accept a form feed and a
// vertical tab.
bool IsSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; }

bool IsXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool IsNameStart(char32_t code) {
    const auto within = [code](char32_t low, char32_t high) { return code >= low && code <= high; };
    return code == ':' || code == '_' || within('A', 'Z') || within('a', 'z') || within(0xC0, 0xD6) ||
           within(0xD8, 0xF6) || within(0xF8, 0x2FF) || within(0x370, 0x37D) || within(0x37F, 0x1FFF) ||
           within(0x200C, 0x200D) || within(0x2070, 0x218F) || within(0x2C00, 0x2FEF) || within(0x3001, 0xD7FF) ||
           within(0xF900, 0xFDCF) || within(0xFDF0, 0xFFFD) || within(0x10000, 0xEFFFF);
}

bool IsNameCharacter(char32_t code) {
    return IsNameStart(code) || code == '-' || code == '.' || (code >= '0' && code <= '9') || code == 0xB7 ||
           (code >= 0x300 && code <= 0x36F) || (code >= 0x203F && code <= 0x2040);
}

bool IsPublicIdCharacter(char byte) {
    constexpr std::string_view kMarks = " \r\n-'()+,./:=?;!*#@$_%";
    // The cast matters: std::isalnum is undefined for the negative values that bytes from 0x80 up
    // have where char is signed.
    return std::isalnum(static_cast<unsigned char>(byte)) != 0 || kMarks.find(byte) != std::string_view::npos;
}

/// The character that begins at a byte, and its length; kNoCharacter for bytes that are not UTF-8.
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto lead = std::uint8_t(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // A length of 0 is a continuation byte standing where a character should begin. The size test
    // keeps the loop below from reading past the end.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return {kNoCharacter, 1};
    }
    // The mask leaves the lead byte's payload, five, four or three bits; each further byte adds
    // six. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = std::uint8_t(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {kNoCharacter, 1};
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The least code that needs each length, indexed by the length. C0 AF decodes to 0x2F in two
    // bytes, below 0x80, and is refused as overlong.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return {code < kShortest[length] || code > 0x10FFFF || isSurrogate ? kNoCharacter : code, length};
}

/// Whether a reference, without its `&` and `;`, is one of XML's five entities or names a character.
bool IsXmlReference(std::string_view name) {
    if (name == "lt" || name == "gt" || name == "amp" || name == "quot" || name == "apos") {
        return true;
    }
    const bool isHex = name.starts_with("#x");
    // A name without # leaves no digits and is refused, so entities declared in the document type
    // count as unknown. A capital X is not taken as hexadecimal and fails as a digit.
    const std::string_view digits = name.substr(name.starts_with('#') ? (isHex ? 2 : 1) : name.size());
    std::uint32_t code = 0;
    const auto [stop, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), code, isHex ? 16 : 10);
    // The number must use up all the digits and fit 32 bits, and it must name a character XML
    // allows: #0 and #xD800 both fail.
    return !digits.empty() && fault == std::errc{} && stop == digits.data() + digits.size() && IsXmlCharacter(code);
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
        return;
    }
    const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    // Shifting 0xF00 by the length leaves the lead byte's marker in the low eight bits, and the
    // cast drops the rest. U+00E9 has length 2: 0x3C0 | 3 gives C3, and the loop adds A9.
    text += char((0xF00 >> length) | (code >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i) {
        text += char(0x80 | ((code >> (6 * i)) & 0x3F));
    }
}

/// An attribute's value as XML gives it: references replaced, and each white space a blank.
std::string Normalised(std::string_view raw) {
    std::string value;
    for (std::size_t at = 0; at < raw.size(); ++at) {
        if (raw[at] != '&') {
            value += IsSpace(raw[at]) ? ' ' : raw[at];
            continue;
        }
        // Relies on AttributeValue having passed the raw text: the semicolon is there, and the
        // number parses. Without that check, `end` could be npos.
        const std::size_t end = raw.find(';', at);
        const std::string_view name = raw.substr(at + 1, end - at - 1);
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        if (const auto* entity = std::ranges::find(kEntities, name, &std::pair<std::string_view, char>::first);
            entity != std::end(kEntities)) {
            value += entity->second;
        } else {
            const bool isHex = name.starts_with("#x");
            std::uint32_t code = 0;
            std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
            // A character written as a reference is kept as it is: &#10; stays a line break, while
            // a bare one became a blank above.
            AppendUtf8(value, code);
        }
        at = end;
    }
    return value;
}

// Changes ASCII letters only, whatever the locale, which is enough for the two words it is
// compared with.
std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](char byte) { return byte >= 'A' && byte <= 'Z' ? char(byte + 32) : byte; });
    return lowered;
}

} // namespace

void StrictXml::Check(std::string_view text) {
    StrictXml reader(text);
    reader.Characters();
    reader.Document();
}

void StrictXml::Characters() const {
    for (std::size_t at = 0; at < _text.size();) {
        const auto [code, length] = Decode(_text, at);
        // Must be tested before IsXmlCharacter, which would also refuse kNoCharacter, but with the
        // wrong message.
        if (code == kNoCharacter) {
            Fail("the text is not UTF-8", at);
        }
        if (!IsXmlCharacter(code)) {
            Fail(fmt::format("U+{:04X} is no character of XML", std::uint32_t(code)), at);
        }
        at += length;
    }
}

void StrictXml::Document() {
    // The byte order mark may stand only at the very start. It is stepped over but still counts in
    // the positions that errors report.
    Take("\xEF\xBB\xBF");
    // The byte after <?xml tells a declaration from an instruction whose name merely begins so,
    // such as <?xml-stylesheet, which Misc reads instead.
    if (Ahead("<?xml") && _at + 5 < _text.size() && (IsSpace(_text[_at + 5]) || _text[_at + 5] == '?')) {
        Declaration();
    }
    Misc();
    if (Ahead("<!DOCTYPE")) {
        DocumentType();
        Misc();
    }
    if (_at == _text.size()) {
        Fail("there is no root element");
    }
    if (_text[_at] != '<') {
        Fail("text stands outside the root element");
    }
    Elements();
    Misc();
    if (_at < _text.size()) {
        Fail(_text[_at] == '<' ? "only comments and instructions may follow the root element"
                               : "text stands outside the root element");
    }
}

void StrictXml::Declaration() {
    _at += 5;
    SkipSpace();
    Expect("version");
    Equals();
    const std::string_view version = Quoted();
    if (!version.starts_with("1.") || version.size() == 2 ||
        !std::ranges::all_of(version.substr(2), [](char byte) { return byte >= '0' && byte <= '9'; })) {
        Fail("the version of XML is not 1.x");
    }
    // `spaced` carries whether white space came before the next part: encoding and standalone are
    // each optional, but neither may touch the quote before it. When one is not taken, the closing
    // ?> is what must come next.
    bool spaced = SkipSpace();
    if (spaced && Take("encoding")) {
        Equals();
        const std::string_view encoding = Quoted();
        if (Lowered(encoding) != "utf-8") {
            Fail(fmt::format("the text says that it is {}, and only UTF-8 is read", encoding));
        }
        spaced = SkipSpace();
    }
    if (spaced && Take("standalone")) {
        Equals();
        if (const std::string_view standalone = Quoted(); standalone != "yes" && standalone != "no") {
            Fail("standalone is neither yes nor no");
        }
        SkipSpace();
    }
    Expect("?>");
}

void StrictXml::DocumentType() {
    _at += 9;
    RequireSpace("DOCTYPE");
    Name();
    const bool spaced = SkipSpace();
    if (spaced && Take("SYSTEM")) {
        RequireSpace("SYSTEM");
        Quoted();
    } else if (spaced && Take("PUBLIC")) {
        RequireSpace("PUBLIC");
        // Quoted moves _at past the text, so the start is kept for the error to point at.
        const std::size_t start = _at;
        if (!std::ranges::all_of(Quoted(), IsPublicIdCharacter)) {
            Fail("a public id holds a character that it may not", start);
        }
        RequireSpace("a public id");
        Quoted();
    }
    SkipSpace();
    if (Take("[")) {
        InternalSubset();
        SkipSpace();
    }
    Expect(">");
}

void StrictXml::InternalSubset() {
    constexpr std::string_view kDeclarations[] = {"ELEMENT", "ATTLIST", "ENTITY", "NOTATION"};
    for (;;) {
        SkipSpace();
        if (_at == _text.size()) {
            Fail("the document type is not closed");
        }
        if (Take("]")) {
            return;
        }
        if (Ahead("<!--")) {
            Comment();
        } else if (Ahead("<?")) {
            Instruction();
        } else if (Take("%")) {
            // A reference to a parameter entity is accepted by its form; what it names is neither
            // looked up nor expanded.
            Name();
            // Taking <! and the name already moves _at, even when the name then proves unknown.
            // That does no harm, as the last branch throws.
            Expect(";");
        } else if (Take("<!") && std::ranges::count(kDeclarations, Name()) > 0) {
            // Passed over, its quoted texts whole, since one may hold a >.
            while (!Take(">")) {
                if (_at == _text.size()) {
                    Fail("a declaration is not closed");
                }
                if (_text[_at] == '"' || _text[_at] == '\'') {
                    Quoted();
                } else {
                    ++_at;
                }
            }
        } else {
            Fail("the document type holds what is no declaration");
        }
    }
}

void StrictXml::Misc() {
    for (;;) {
        SkipSpace();
        if (Ahead("<!--")) {
            Comment();
        } else if (Ahead("<?")) {
            Instruction();
        } else {
            return;
        }
    }
}

void StrictXml::Comment() {
    // Steps past the opening <!-- first, so that its own dashes are not found as the closing ones.
    // The next -- must then be the end, since XML forbids it inside a comment.
    _at += 4;
    _at = Find("--", "a comment") + 2;
    if (!Take(">")) {
        Fail("-- stands inside a comment");
    }
}

void StrictXml::Instruction() {
    _at += 2;
    const std::string_view target = Name();
    // The name xml is reserved in any mix of cases. A real declaration was read by Document before
    // this could see it.
    if (Lowered(target) == "xml") {
        Fail("an XML declaration stands out of place");
    }
    if (target.find(':') != std::string_view::npos) {
        Fail("an instruction's name holds a colon");
    }
    if (Take("?>")) {
        return;
    }
    RequireSpace("an instruction's name");
    _at = Find("?>", "an instruction") + 2;
}

// Walks the tree with the stack _open instead of recursion, so deep nesting uses no call stack.
// Text always stops at a < or at the end of the text, so what follows is markup or an unclosed
// element. The loop ends as the root closes; a root written as <svg/> never enters it.
void StrictXml::Elements() {
    StartTag();
    while (!_open.empty()) {
        Text();
        if (_at == _text.size()) {
            Fail(fmt::format("<{}> is not closed", _open.back().name));
        }
        if (Ahead("</")) {
            EndTag();
        } else if (Ahead("<!--")) {
            Comment();
        } else if (Take("<![CDATA[")) {
            // The content is skipped whole: < and & are plain characters here, and only ]]> ends
            // the section.
            _at = Find("]]>", "a CDATA section") + 3;
        } else if (Ahead("<?")) {
            Instruction();
        } else {
            StartTag();
        }
    }
}

void StrictXml::StartTag() {
    ++_at;
    if (_at < _text.size() && _text[_at] == '!') {
        Fail("a declaration stands out of place");
    }
    const std::string_view name = QualifiedName();
    _attributes.clear();
    for (;;) {
        // Space is optional before > and /> but required before an attribute, so it is noted first
        // and judged only after both closers are ruled out.
        const bool spaced = SkipSpace();
        if (Take("/>")) {
            // An element closed in its own tag is never put on _open, so its namespaces are
            // dropped here, once Bind has checked the names against them.
            const std::size_t before = _bindings.size();
            Bind(name);
            _bindings.resize(before);
            return;
        }
        if (Take(">")) {
            break;
        }
        if (!spaced) {
            Fail("a space must stand before an attribute");
        }
        const std::string_view attribute = QualifiedName();
        Equals();
        _attributes.push_back({attribute, AttributeValue()});
    }
    const std::size_t before = _bindings.size();
    Bind(name);
    // The count from before Bind is kept, so that EndTag drops this element's declarations and
    // leaves its ancestors' alone.
    _open.push_back({name, before});
}

// Checks one tag's attributes and adds its namespace declarations to _bindings. All declarations
// go in before any prefix is looked up, because a prefix may be used ahead of its declaration in
// the same tag: <a:b xmlns:a="u"> is valid.
void StrictXml::Bind(std::string_view element) {
    for (auto first = _attributes.begin(); first != _attributes.end(); ++first) {
        if (std::any_of(first + 1, _attributes.end(),
                        [&](const Attribute& other) { return other.name == first->name; })) {
            Fail(fmt::format("{} stands twice in <{}>", first->name, element));
        }
    }
    for (const Attribute& attribute : _attributes) {
        if (attribute.name != "xmlns" && !attribute.name.starts_with("xmlns:")) {
            continue;
        }
        // Cuts off "xmlns:", six characters; the minimum serves plain xmlns, which has five and
        // gives the empty prefix of the default namespace.
        const std::string_view prefix = attribute.name.substr(std::min<std::size_t>(6, attribute.name.size()));
        std::string uri = Normalised(attribute.value);
        // The prefix xml and its namespace may only be bound to each other: either one alone makes
        // the two sides differ. The prefix xmlns and its namespace may not be bound at all.
        if (prefix == "xmlns" || uri == kXmlnsNamespace || (prefix == "xml") != (uri == kXmlNamespace)) {
            Fail(fmt::format("{} binds a namespace that XML keeps for itself", attribute.name));
        }
        // Only the default namespace can be undone with an empty value; a prefix must name
        // something.
        if (!prefix.empty() && uri.empty()) {
            Fail(fmt::format("{} binds no namespace", attribute.name));
        }
        _bindings.emplace_back(prefix, std::move(uri));
    }
    const auto namespaceOf = [&](std::string_view name) -> const std::string* {
        const std::string_view prefix = name.substr(0, name.find(':'));
        const std::string* uri = Namespace(prefix);
        if (!uri || prefix == "xmlns") {
            Fail(fmt::format("the prefix of {} is not declared", name));
        }
        return uri;
    };
    if (element.find(':') != std::string_view::npos) {
        namespaceOf(element);
    }
    std::vector<std::pair<std::string_view, std::string_view>> expanded; // Namespace and local name.
    for (const Attribute& attribute : _attributes) {
        const std::size_t colon = attribute.name.find(':');
        // An attribute without a prefix belongs to no namespace, not to the default one, so the
        // test by plain name above is enough for it.
        if (colon != std::string_view::npos && !attribute.name.starts_with("xmlns:")) {
            // The pairs hold views into _bindings, which must not change until the comparison
            // below is done.
            expanded.emplace_back(*namespaceOf(attribute.name), attribute.name.substr(colon + 1));
        }
    }
    // Sorting brings equal pairs together. With a and b both bound to "u", a:x and b:x each become
    // ("u", "x") and are caught.
    std::ranges::sort(expanded);
    if (const auto twice = std::ranges::adjacent_find(expanded); twice != expanded.end()) {
        Fail(fmt::format("{} stands twice in <{}>, under two prefixes of one namespace", twice->second, element));
    }
}

void StrictXml::EndTag() {
    _at += 2;
    const std::string_view name = QualifiedName();
    SkipSpace();
    Expect(">");
    // Called only from the loop in Elements, which runs while _open holds something, so back() is
    // valid.
    if (name != _open.back().name) {
        Fail(fmt::format("</{}> closes <{}>", name, _open.back().name));
    }
    _bindings.resize(_open.back().bindingsBefore);
    _open.pop_back();
}

void StrictXml::Text() {
    const std::size_t end = std::min(_text.find('<', _at), _text.size());
    for (;;) {
        // Both searches stop at the next <, so an & further on is left for its own turn.
        const std::size_t reference = std::min(_text.substr(0, end).find('&', _at), end);
        // The stretches between references are searched one by one. ]]&gt; passes, because its >
        // is written as a reference.
        if (const std::size_t closer = _text.substr(_at, reference - _at).find("]]>");
            closer != std::string_view::npos) {
            Fail("]]> stands in text", _at + closer);
        }
        _at = reference;
        if (reference == end) {
            return;
        }
        Reference();
    }
}

void StrictXml::Reference() {
    // The semicolon found may lie far beyond the text or value being read, but then the name would
    // hold a <, a quote or the like and be refused. An accepted reference thus never carries _at
    // past the caller's end.
    const std::size_t end = _text.find(';', _at);
    if (end == std::string_view::npos || !IsXmlReference(_text.substr(_at + 1, end - _at - 1))) {
        Fail("a bare & or an unknown entity");
    }
    _at = end + 1;
}

std::string_view StrictXml::Name() {
    const std::size_t start = _at;
    for (bool first = true; _at < _text.size(); first = false) {
        const auto [code, length] = Decode(_text, _at);
        if (!(first ? IsNameStart(code) : IsNameCharacter(code))) {
            break;
        }
        _at += length;
    }
    if (_at == start) {
        Fail("a name was expected");
    }
    return _text.substr(start, _at - start);
}

std::string_view StrictXml::QualifiedName() {
    const std::size_t start = _at;
    const std::string_view name = Name();
    const std::size_t colon = name.find(':');
    // Refuses :a, a: and a:b:c. Without a colon, npos + 1 wraps to 0 and the last search runs over
    // the whole name, finding none.
    if (colon == 0 || colon == name.size() - 1 || name.find(':', colon + 1) != std::string_view::npos) {
        Fail(fmt::format("{} is no name that namespaces allow", name), start);
    }
    return name;
}

std::string_view StrictXml::AttributeValue() {
    if (_at == _text.size() || (_text[_at] != '"' && _text[_at] != '\'')) {
        Fail("a value must be quoted");
    }
    const char quote = _text[_at++];
    const std::size_t start = _at;
    for (;;) {
        _at = _text.find_first_of(quote == '"' ? "\"<>&" : "'<>&", _at);
        if (_at == std::string_view::npos) {
            // The search has set _at to npos, so the position of the opening quote is given
            // instead.
            Fail("a value is not closed", start - 1);
        }
        if (_text[_at] == '<') {
            Fail("a < stands in a value");
        }
        if (_text[_at] == '>') {
            Fail("a > stands in a value, where the rasteriser would take it for the end of the tag");
        }
        if (_text[_at] == quote) {
            // Returns the raw value, with its references still in place, and leaves _at behind the
            // closing quote. The other kind of quote may stand inside freely.
            return _text.substr(start, _at++ - start);
        }
        Reference();
    }
}

std::string_view StrictXml::Quoted() {
    if (_at == _text.size() || (_text[_at] != '"' && _text[_at] != '\'')) {
        Fail("a quoted text was expected");
    }
    // The opening quote itself becomes the marker to search for, so the text ends at the same kind
    // of quote.
    const std::string_view quote = _text.substr(_at++, 1);
    const std::size_t start = _at;
    const std::size_t end = Find(quote, "a quoted text");
    _at = end + 1;
    return _text.substr(start, end - start);
}

void StrictXml::RequireSpace(std::string_view after) {
    if (!SkipSpace()) {
        Fail(fmt::format("a space must follow {}", after));
    }
}

void StrictXml::Equals() {
    SkipSpace();
    Expect("=");
    SkipSpace();
}

// The namespace bound to a prefix, or null if there is none. The pointer leads into _bindings and
// holds until that next changes, except for xml, which needs no declaration.
const std::string* StrictXml::Namespace(std::string_view prefix) const {
    static const std::string xml(kXmlNamespace);
    if (prefix == "xml") {
        return &xml;
    }
    // Searched from the back, so that the innermost declaration hides an outer one of the same
    // prefix.
    const auto binding = std::ranges::find(_bindings.rbegin(), _bindings.rend(), prefix,
                                           &std::pair<std::string_view, std::string>::first);
    return binding == _bindings.rend() || binding->second.empty() ? nullptr : &binding->second;
}

bool StrictXml::Take(std::string_view marker) {
    if (!Ahead(marker)) {
        return false;
    }
    _at += marker.size();
    return true;
}

void StrictXml::Expect(std::string_view marker) {
    if (!Take(marker)) {
        Fail(fmt::format("{} was expected", marker));
    }
}

bool StrictXml::SkipSpace() {
    const std::size_t start = _at;
    while (_at < _text.size() && IsSpace(_text[_at])) {
        ++_at;
    }
    return _at > start;
}

// Returns the marker's position without moving _at; callers add its length to step past it. It
// throws rather than return npos, so they can do so unchecked.
std::size_t StrictXml::Find(std::string_view marker, std::string_view what) const {
    const std::size_t found = _text.find(marker, _at);
    if (found == std::string_view::npos) {
        Fail(fmt::format("{} is not closed", what));
    }
    return found;
}

void StrictXml::Fail(const std::string& fault, std::size_t at) { throw Error(fmt::format("{} at byte {}", fault, at)); }

} // namespace Engine
