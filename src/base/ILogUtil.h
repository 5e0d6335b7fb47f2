#pragma once

#include "base/LogLevel.h"
#include "base/Rtti.h"

#include <atomic>
#include <cstdarg>
#include <deque>
#include <mutex>
#include <string>

namespace qf {

/// Where log lines end up. Calls never overlap, and a sink must not log.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void write(LogLevel level, const char* line) = 0;
};

/// The log: it hands each line to a sink and keeps the recent ones for crash reports.
/// To write to it, include base/Log.h.
class ILogUtil final {
public:
    static constexpr Rtti RTTI{"ILogUtil", nullptr};
    static constexpr size_t kMaxLineLength = 1023;
    static constexpr size_t kMaxRecentLines = 300;

    /// Never destroyed, so that destructors may log at exit.
    static ILogUtil* getInstance();

    [[gnu::format(printf, 3, 0)]] void write(LogLevel level, const char* format, va_list arguments);

    /// Adds to the recent lines only.
    void addLog(std::string line);

    /// Takes the recent lines, oldest first, each followed by a line feed. It is safe after a crash inside the log.
    std::string getLogs();

    /// For a crash report: from now on, a line that would have to wait for the lock is dropped.
    void stopWaiting() { m_mayWait = false; }

    /// Returns the previous sink. Null stands for the system's own log: logcat on Android, else the standard error.
    ILogSink* setSink(ILogSink* sink);
    /// The system's own log, with the line's level, for a sink that passes lines on to it.
    static void writeToSystemLog(LogLevel level, const char* line);

private:
    ILogUtil() = default;
    void keep(std::string line);

    std::timed_mutex m_mutex;
    std::atomic<bool> m_mayWait = true;
    std::deque<std::string> m_recentLines;
    ILogSink* m_sink = nullptr;
};

} // namespace qf
