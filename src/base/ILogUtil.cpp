/*
 * Formats log lines, queues the recent ones and passes them to the sink, or to the system's log if
 * there is none. One mutex covers the queue, the sink pointer and the sink's write, which is what
 * keeps sink calls from overlapping. getLogs empties the queue as it reads it.
 */
#include "base/ILogUtil.h"

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include <cstdio>
#include <utility>

namespace qf {

void ILogUtil::writeToSystemLog(LogLevel level, const char* line) {
#ifdef __ANDROID__
    constexpr int kPriorities[] = {ANDROID_LOG_DEBUG, ANDROID_LOG_INFO, ANDROID_LOG_ERROR};
    __android_log_write(kPriorities[static_cast<int>(level)], "quillfen", line);
#else
    constexpr const char* kLabels[] = {"debug", "info", "error"};
    std::fprintf(stderr, "quillfen %s: %s\n", kLabels[static_cast<int>(level)], line);
#endif
}

ILogUtil* ILogUtil::getInstance() {
    static auto* instance = new ILogUtil;
    return instance;
}

void ILogUtil::write(LogLevel level, const char* format, va_list arguments) {
    char line[kMaxLineLength + 1] = {};
    // Done before the lock is taken, so that formatting holds up no other thread; a longer line is
    // cut to 1023 characters.
    std::vsnprintf(line, sizeof line, format, arguments);

    const auto lock = m_mayWait ? std::unique_lock(m_mutex) : std::unique_lock(m_mutex, std::try_to_lock);
    if (!lock)
        return;
    keep(line);
    if (m_sink)
        m_sink->write(level, line);
    else
        writeToSystemLog(level, line);
}

void ILogUtil::addLog(std::string line) {
    const std::lock_guard lock(m_mutex);
    keep(std::move(line));
}

std::string ILogUtil::getLogs() {
    // A thread that crashed while logging never unlocks, and its report is worth the risk of reading anyway.
    constexpr auto kPatience = std::chrono::milliseconds(200);
    const std::unique_lock lock(m_mutex, kPatience);

    std::string text;
    for (const std::string& line : m_recentLines)
        text.append(line).push_back('\n');
    m_recentLines.clear();
    return text;
}

ILogSink* ILogUtil::setSink(ILogSink* sink) {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_sink, sink);
}

// The caller holds m_mutex. One line comes in per call, so dropping one restores the limit: the
// 301st pushes out the oldest.
void ILogUtil::keep(std::string line) {
    m_recentLines.push_back(std::move(line));
    if (m_recentLines.size() > kMaxRecentLines)
        m_recentLines.pop_front();
}

} // namespace qf
