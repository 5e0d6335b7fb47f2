#pragma once

#include "benchmarks/probe/OpenedFiles.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qf {

struct PlainObject;

/// The launch's work done plainly, as a reference that runs on the same machine, beside the launch: frame by frame, at
/// the launch's pace, it opens and reads what the launch opened and read, builds as many plain objects as the launch
/// had built windows, each with the blocks that a window allocates, and waits and wakes as often as the launch's
/// threads did. Its CPU time moves with the machine's speed as the launch's does, so a launch measured against it
/// holds on any machine and at any hour.
class ReferenceWork {
public:
    ReferenceWork(LaunchRecord record, std::chrono::duration<double> frameInterval);

    ReferenceWork(const ReferenceWork&) = delete;
    ReferenceWork& operator=(const ReferenceWork&) = delete;
    ~ReferenceWork();

    /// Does it all once, and keeps the objects, as the launch keeps its windows. False, with the reason logged, when
    /// a file is missing.
    bool run();

private:
    /// Of a thread beside the frames: in each frame, the launch's waits in it that the frame's own wait leaves.
    void wakeAsTheLaunch(std::chrono::steady_clock::time_point start) const;
    void nameStyles();
    void findStyles(PlainObject& object, size_t index) const;
    void buildUpTo(size_t objects);

    LaunchRecord m_record;
    std::chrono::duration<double> m_frameInterval;
    std::vector<std::unique_ptr<PlainObject>> m_objects;
    std::vector<std::string> m_styleNames;
    std::unordered_map<std::string, size_t> m_styles;
};

} // namespace qf
