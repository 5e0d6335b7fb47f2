/*
 * Queues texts on the caller's thread and writes them one by one on a worker that runs until the
 * queue is empty; the mutex guards the queue and the running flag that both sides use.
 */
#include "loader/AsynchrFileWriter.h"

#include "base/AtomicFile.h"
#include "base/Log.h"

namespace qf {

AsynchrFileWriter* AsynchrFileWriter::getInstance() {
    static auto* instance = new AsynchrFileWriter;
    return instance;
}

void AsynchrFileWriter::asynchrWriteXmlFile(std::string path, std::string content) {
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_queue, [&](const Entry& entry) { return entry.path == path; });
    m_queue.push_back({std::move(path), std::move(content)});
    if (!m_isRunning)
        m_isRunning = m_worker.start([this] { threadWriteFile(); });
    if (!m_isRunning)
        logError("create writing thread failed");
}

void AsynchrFileWriter::threadWriteFile() {
    while (const std::optional<Entry> entry = takeEntry()) {
        if (!writeFileAtomically(entry->path, entry->content))
            logError("write file %s failed", entry->path.c_str());
    }
}

std::optional<AsynchrFileWriter::Entry> AsynchrFileWriter::takeEntry() {
    const std::scoped_lock lock(m_mutex);
    // Cleared under the same lock that found the queue empty, so a text added later sees false and
    // starts the worker again.
    m_isRunning = !m_queue.empty();
    if (!m_isRunning)
        return std::nullopt;
    Entry entry = std::move(m_queue.front());
    m_queue.pop_front();
    return entry;
}

} // namespace qf
