#pragma once

#include <cstddef>

namespace Testing {

/// Counts what the calling thread allocates from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace Testing
