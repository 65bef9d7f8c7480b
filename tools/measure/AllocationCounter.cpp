/*
 * Counts allocations per thread by replacing the global operator new, or through the sanitizers'
 * hook in a build with those. A counter notes the running total when made and reports the
 * difference, so several may overlap.
 */
#include "tools/measure/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// One total per thread, so other threads neither disturb a count nor need locking.
thread_local std::size_t allocations = 0;

} // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// The sanitizers bring their own allocator, and call this for each allocation.
// NOLINTBEGIN(*-reserved-identifier)
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t);
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }
// NOLINTEND(*-reserved-identifier)

#else

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

// Replaced along with operator new, because memory from malloc has to go back through free.
void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif

Measure::AllocationCounter::AllocationCounter() : _start(allocations) {}

std::size_t Measure::AllocationCounter::count() const { return allocations - _start; }
