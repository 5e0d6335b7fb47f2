#pragma once

#include "benchmarks/probe/OpenedFiles.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qf {

struct PlainObject;

/// The launch's work done plainly, as a reference that runs on the same machine, in turns with the launch: it opens
/// and reads what the launch opened and read, and builds a tree of as many plain objects as the launch built windows,
/// each of a window's size. Its CPU time moves with the machine's speed as the launch's does, so a launch measured
/// against it holds on any machine and at any hour.
class ReferenceWork {
public:
    ReferenceWork(std::vector<Opening> openings, size_t objects);

    ReferenceWork(const ReferenceWork&) = delete;
    ReferenceWork& operator=(const ReferenceWork&) = delete;
    ~ReferenceWork();

    /// Does it all once, and keeps the objects, as the launch keeps its windows. False, with the reason logged, when
    /// a file is missing.
    bool run();

private:
    std::vector<Opening> m_openings;
    size_t m_objects = 0;
    std::unique_ptr<PlainObject> m_tree;
};

} // namespace qf
