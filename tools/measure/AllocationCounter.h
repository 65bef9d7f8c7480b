#pragma once

#include <cstddef>

namespace Measure {

/// Counts what the calling thread allocates from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t count() const;

private:
    std::size_t _start;
};

} // namespace Measure
