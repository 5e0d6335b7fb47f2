#pragma once

#include "loader/WorkerThread.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace qf {

/// Writes whole files atomically, off the main thread. Main thread only.
class AsynchrFileWriter {
public:
    static AsynchrFileWriter* getInstance();

    /// Takes the place of a text that still waits for the same path.
    void asynchrWriteXmlFile(std::string path, std::string content);
    /// Returns when everything is written.
    void flush() { m_worker.join(); }

private:
    struct Entry {
        std::string path;
        std::string content;
    };

    AsynchrFileWriter() = default;
    void threadWriteFile();
    std::optional<Entry> takeEntry();

    std::mutex m_mutex;
    std::deque<Entry> m_queue;
    bool m_isRunning = false;
    WorkerThread m_worker;
};

} // namespace qf
