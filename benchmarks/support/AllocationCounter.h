#pragma once

#include <cstddef>

namespace qf {

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    size_t count() const;

private:
    size_t m_start;
};

} // namespace qf
