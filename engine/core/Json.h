#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value whose objects keep the order of their members. Reading it as the wrong kind throws.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// Deeper nesting is refused, so that no walk over a value can exhaust the stack.
    static constexpr int kMaxDepth = 128;

    Json();
    explicit Json(bool value);
    explicit Json(std::int64_t value);
    explicit Json(int value) : Json(std::int64_t{value}) {}
    explicit Json(double value);
    explicit Json(float value); ///< Keeps the float's shortest text: 0.1f becomes 0.1.
    explicit Json(std::string value);
    explicit Json(const char* value) : Json(std::string(value)) {}
    explicit Json(Items items);
    explicit Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Throws with line and column when the text is malformed. Raw line breaks and tabs inside texts are accepted.
    static Json Parse(std::string_view text);

    /// Standard JSON: compact, or with one `indent` for each level.
    std::string Dump(std::string_view indent = {}) const;

    Kind kind() const { return Kind(_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    bool AsBool() const;
    std::int64_t AsInteger() const; ///< Also of a real number that is whole.
    double AsNumber() const;
    const std::string& AsText() const;
    const Items& items() const;
    const Members& members() const;

    const Json* Find(std::string_view key) const; ///< The last member of that name, or null.
    const Json& At(std::string_view key) const;   ///< The same, but throws when there is none.
    const Json& At(std::size_t index) const;      ///< An array's item; throws when there is none.

    bool operator==(const Json& other) const;

private:
    template <class T> const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

} // namespace Engine
