#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qf {

/// Writes whole files on a thread of its own, each replaced atomically, so that no caller waits for the device. Any
/// thread may hand it a file. What was handed over reaches the device in the order given, and before the process
/// ends by returning from main or calling exit; a kill leaves each file as it was or as it was to be, never a part.
class AsynchrFileWriter {
public:
    /// Told on the writer's thread whether the file is on the device.
    using OnWritten = std::function<void(bool isWritten)>;

    static AsynchrFileWriter* getInstance();

    /// Takes the place of a text that still waits for the same path, which is then never written, nor told.
    void asynchrWriteFile(std::string path, std::string content, OnWritten onWritten = {});
    void asynchrWriteXmlFile(std::string path, std::string content) {
        asynchrWriteFile(std::move(path), std::move(content));
    }
    /// Returns when everything handed over so far is written or has failed. On the writer's own thread it writes
    /// what waits, in order, itself.
    void flush();
    /// The file as the last text handed over for it has it, without waiting for the device; else as the device has it.
    std::optional<std::string> readFile(const std::string& path);

private:
    struct Entry {
        std::string path;
        std::shared_ptr<const std::string> content;
        OnWritten onWritten;
    };

    AsynchrFileWriter() = default;
    void threadWriteFile();
    std::optional<Entry> takeEntry();
    /// The same, but it leaves the thread's state alone.
    std::optional<Entry> takeQueuedEntry();
    std::optional<Entry> takeQueuedEntryLocked();
    static void write(const Entry& entry);
    /// From here on files are written by whoever hands them over: nothing is left to a thread that the end of the
    /// process would cut short.
    void finishAtExit();

    std::mutex m_mutex;
    std::condition_variable m_idle;
    std::deque<Entry> m_queue;
    /// What the thread is writing, for a reader who comes meanwhile.
    Entry m_current;
    bool m_isRunning = false;
    bool m_writesInPlace = false;
    /// The thread that works through the queue, which must never wait for the queue to be worked through. An id, not
    /// a thread-local flag: a crash report asks from a signal handler, where a first use of one may allocate.
    std::atomic<std::thread::id> m_writingThread;
    /// Starts and joins the thread, apart from the queue's mutex, which the ending thread still takes.
    std::mutex m_threadMutex;
    std::thread m_thread;
};

} // namespace qf
