#pragma once

#include "base/Clock.h"

#include <memory>
#include <string>

namespace qf {

/// A clock's time in a file that processes map together: a game that plays on a manual clock keeps its time there
/// (ManualClock), and the sandbox that serves it follows it (Clock::follow).
class SharedClockFile {
public:
    /// The process's environment names the file to a game that the sandbox starts.
    static constexpr const char* kEnvironmentName = "QUILLFEN_SANDBOX_CLOCK";

    /// Makes the file if there is none, its time unset until a clock keeps its time there. Null, and logged, when the
    /// file cannot be made or mapped.
    static std::unique_ptr<SharedClockFile> open(const std::string& path);

    ~SharedClockFile();
    SharedClockFile(const SharedClockFile&) = delete;
    SharedClockFile& operator=(const SharedClockFile&) = delete;

    ClockTime& time() const { return *m_time; }

private:
    explicit SharedClockFile(ClockTime* time) : m_time(time) {}

    ClockTime* m_time;
};

} // namespace qf
