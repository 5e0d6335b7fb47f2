/*
 * Replaces the program's global operator new with one that counts calls for each thread, and uses
 * that count to report what a benchmark's frames allocate. A counter keeps only the count at its
 * start and subtracts it later. The report first tries a counter on one known allocation, then
 * sums the counts of the frames one by one.
 */
#include "benchmarks/support/AllocationCounter.h"

#include "benchmarks/support/Limits.h"
#include "tests/support/StubbedUi.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// One for each thread, so that other threads' allocations stay out of the figure and counting
// needs no lock.
thread_local size_t allocations = 0;
}

// The sanitizers bring an allocator of their own. Such a build measures nothing of worth anyway.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

// The library's array and nothrow forms go through these.
void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a size of 0 with null, which would pass for a failure here, so at least
    // one byte is asked for.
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

void reportFrameAllocations(benchmark::State& state, const char* frames, StubbedUi& ui) {
    size_t counted = 0;
    {
        const AllocationCounter probe;
        // Calls the operator directly, because the compiler may leave out the allocation of a
        // plain new expression.
        void* memory = ::operator new(1);
        benchmark::DoNotOptimize(memory);
        ::operator delete(memory);
        counted = probe.count();
    }

    // Draw calls made before the loop would otherwise count towards its frames.
    ui.glStub.resetCalls();
    // Hides the thread's count of the same name within this function; the counters still read that
    // one.
    size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const AllocationCounter counter;
        ui.runFrame();
        allocations += counter.count();
    }
    const double frameCount = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double drawCalls = static_cast<double>(ui.glStub.calls("DrawElements")) / frameCount;
    // Each figure's verdict is kept under its name, so every name tells the frames apart.
    const std::string allocated = std::string("allocations in ") + frames;
    const std::string drawn = std::string("draw calls a frame of ") + frames;
    const std::string probed = std::string("allocations counted of one made on purpose before ") + frames;
    reportAtMost(state, {{.what = allocated.c_str(), .figure = static_cast<double>(allocations), .limit = 0},
                         {.what = drawn.c_str(), .figure = drawCalls, .limit = kNoLimit, .least = 1},
                         {.what = probed.c_str(), .figure = static_cast<double>(counted), .limit = 1, .least = 1}});
}

} // namespace qf
