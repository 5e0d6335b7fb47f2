#include "benchmarks/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

// The sanitizers bring an allocator of their own. Such a build measures nothing of worth anyway.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

// The library's array and nothrow forms go through these.
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    std::abort();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif

namespace qf {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

size_t AllocationCounter::count() const {
    return allocations - m_start;
}

} // namespace qf
