#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace Engine {

/// The one exception of the tree: a text and the place that raised it.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current())
        : std::runtime_error(message), _where(where) {}

    const std::source_location& where() const { return _where; }

private:
    std::source_location _where;
};

} // namespace Engine
