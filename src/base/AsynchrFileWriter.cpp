/*
 * Queues whole files and writes them one by one on a thread that starts when work arrives and ends
 * when the queue is empty. m_mutex guards the queue, m_current and the two flags, and is released
 * before a file is written or its callback runs.
 */
#include "base/AsynchrFileWriter.h"

#include "base/AtomicFile.h"
#include "base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace qf {

AsynchrFileWriter* AsynchrFileWriter::getInstance() {
    static auto* instance = [] {
        auto* writer = new AsynchrFileWriter; // Files are still written while statics are destroyed.
        // Exit handlers run in reverse order, so statics completed before this one are destroyed
        // after it, and their files are written in place.
        std::atexit([] { getInstance()->finishAtExit(); });
        return writer;
    }();
    return instance;
}

void AsynchrFileWriter::asynchrWriteFile(std::string path, std::string content, OnWritten onWritten) {
    Entry entry{std::move(path), std::make_shared<const std::string>(std::move(content)), std::move(onWritten)};
    std::unique_lock lock(m_mutex);
    if (m_writesInPlace) {
        lock.unlock();
        write(entry);
        return;
    }
    // A, B, then a new A leaves B, A: the newer text goes to the back. A text already being
    // written is no longer queued, and is finished before its successor.
    std::erase_if(m_queue, [&](const Entry& queued) { return queued.path == entry.path; });
    m_queue.push_back(std::move(entry));
    if (std::exchange(m_isRunning, true))
        return;
    lock.unlock();

    const std::scoped_lock threadLock(m_threadMutex);
    // Assigning to a joinable std::thread would end the process. The writer's own callbacks return
    // above, since m_isRunning is still true for them, so the thread does not join itself.
    if (m_thread.joinable())
        m_thread.join(); // It has taken its last entry, and is about to end.
    try {
        m_thread = std::thread([this] { threadWriteFile(); });
    } catch (const std::system_error&) {
        logError("create writing thread failed");
        // m_isRunning is already true, so the caller has to empty the queue, or flush would wait
        // for ever.
        threadWriteFile();
    }
}

void AsynchrFileWriter::flush() {
    if (m_writingThread == std::this_thread::get_id()) {
        // From one of its own callbacks, or from a crash report made on it: it writes the rest itself.
        while (const std::optional<Entry> entry = takeQueuedEntry())
            write(*entry);
        return;
    }
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return !m_isRunning; });
    }
    const std::scoped_lock lock(m_threadMutex);
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<std::string> AsynchrFileWriter::readFile(const std::string& path) {
    {
        const std::scoped_lock lock(m_mutex);
        // The queue comes first: its text is newer than the one being written.
        const auto queued = std::ranges::find(m_queue, path, &Entry::path);
        if (queued != m_queue.end())
            return *queued->content;
        if (m_current.content && m_current.path == path)
            return *m_current.content;
    }
    return readWholeFile(path);
}

void AsynchrFileWriter::finishAtExit() {
    flush();
    const std::scoped_lock lock(m_mutex);
    m_writesInPlace = true;
}

void AsynchrFileWriter::threadWriteFile() {
    m_writingThread = std::this_thread::get_id();
    while (const std::optional<Entry> entry = takeEntry())
        write(*entry);
    m_writingThread = std::thread::id();
}

std::optional<AsynchrFileWriter::Entry> AsynchrFileWriter::takeEntry() {
    const std::scoped_lock lock(m_mutex);
    std::optional<Entry> entry = takeQueuedEntryLocked();
    if (!entry) {
        // Cleared under the same lock that found the queue empty, so a file handed over next
        // starts a new thread instead of being stranded.
        m_isRunning = false;
        m_idle.notify_all();
    }
    return entry;
}

std::optional<AsynchrFileWriter::Entry> AsynchrFileWriter::takeQueuedEntry() {
    const std::scoped_lock lock(m_mutex);
    return takeQueuedEntryLocked();
}

std::optional<AsynchrFileWriter::Entry> AsynchrFileWriter::takeQueuedEntryLocked() {
    // The previous text stays readable until this point, after its write is over.
    m_current = {};
    if (m_queue.empty())
        return std::nullopt;
    Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    m_current = {entry.path, entry.content, {}};
    return entry;
}

void AsynchrFileWriter::write(const Entry& entry) {
    const bool isWritten = writeFileAtomically(entry.path, *entry.content);
    // With a callback, a failure is reported there and not logged here.
    if (entry.onWritten)
        entry.onWritten(isWritten);
    else if (!isWritten)
        logError("Cannot write %s", entry.path.c_str());
}

} // namespace qf
