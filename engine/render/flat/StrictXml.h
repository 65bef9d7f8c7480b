#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Holds a drawing to the rules of XML 1.0 and of its namespaces, which neither the reader of its root nor the
/// rasteriser keeps: a file that breaks one is refused rather than drawn as a lenient reader guesses. As the rasteriser
/// reads it, the text must also be UTF-8, and no value may hold a > unescaped. The declarations of a document type are
/// passed over unread, so no entity but XML's own five is known. Walks without recursion, however deep the tree.
class StrictXml {
public:
    /// Throws an Error that says the first fault and the byte where it lies.
    static void Check(std::string_view text);

private:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    struct OpenElement {
        std::string_view name;
        std::size_t bindingsBefore;
    };

    explicit StrictXml(std::string_view text) : _text(text) {}

    void Characters() const;
    void Document();
    void Declaration();
    void DocumentType();
    void InternalSubset();
    void Misc();
    void Comment();
    void Instruction();
    void Elements();
    void StartTag();
    void Bind(std::string_view element);
    void EndTag();
    void Text();
    void Reference();

    std::string_view Name();
    std::string_view QualifiedName();
    std::string_view AttributeValue();
    std::string_view Quoted();
    void Equals();
    void RequireSpace(std::string_view after);
    const std::string* Namespace(std::string_view prefix) const;

    bool Ahead(std::string_view marker) const { return _text.substr(_at).starts_with(marker); }
    bool Take(std::string_view marker);
    void Expect(std::string_view marker);
    bool SkipSpace();
    std::size_t Find(std::string_view marker, std::string_view what) const;
    [[noreturn]] void Fail(const std::string& fault) const { Fail(fault, _at); }
    [[noreturn]] static void Fail(const std::string& fault, std::size_t at);

    std::string_view _text;
    std::size_t _at = 0;
    std::vector<OpenElement> _open;
    std::vector<Attribute> _attributes;                              // Of the tag being read.
    std::vector<std::pair<std::string_view, std::string>> _bindings; // Prefix to namespace, innermost last.
};

} // namespace Engine
