#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

namespace qf {

class StubbedUi;

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    size_t count() const;

private:
    size_t m_start;
};

/// Runs the frames of the benchmark's loop and reports the allocations that they made, which must be none. `frames`
/// names them in the figures, as in "idle frames with text". Lest a frame that drew nothing, or a counter that counts
/// nothing, pass for a frame that allocates nothing, it also asks for a draw call in each frame, and for the counter
/// to count an allocation made on purpose.
void reportFrameAllocations(benchmark::State& state, const char* frames, StubbedUi& ui);

} // namespace qf
