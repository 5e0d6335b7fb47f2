/*
 * Answers file reads from a map of paths to contents, and passes what the map lacks to the
 * instance installed before it. Both kinds of read go through open(), which also counts the
 * request. One mutex guards the map and the counts, so a test can change files while another
 * thread reads.
 */
#include "tests/support/MemoryFiles.h"

#include "base/StringUtil.h"

#include <algorithm>

namespace qf {

// m_previous is declared last, so the mutex and the maps are built before setInstance lets readers
// in.
MemoryFiles::MemoryFiles(std::initializer_list<std::pair<const std::string, std::string>> files)
    : m_files(files), m_previous(setInstance(this)) {}

MemoryFiles::~MemoryFiles() {
    setInstance(m_previous);
}

void MemoryFiles::add(std::string_view path, std::string_view contents) {
    const std::lock_guard lock(m_mutex);
    m_files[std::string(path)] = contents;
}

void MemoryFiles::remove(std::string_view path) {
    const std::lock_guard lock(m_mutex);
    m_files.erase(std::string(path));
}

int MemoryFiles::readCount(std::string_view path) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_readCounts.find(path);
    return found == m_readCounts.end() ? 0 : found->second;
}

std::unique_ptr<StreamReader> MemoryFiles::readFileIntoStream(std::string_view path) {
    auto stream = open(std::string(path));
    // open() has released the mutex by now, so the previous instance runs without it; with no
    // previous instance the caller gets null.
    return stream || !m_previous ? std::move(stream) : m_previous->readFileIntoStream(path);
}

std::unique_ptr<StreamReader> MemoryFiles::getFileDataFromZip(std::string_view archivePath, std::string_view entry) {
    auto stream = open(StringUtil::getFileFullPath(archivePath, entry));
    return stream || !m_previous ? std::move(stream) : m_previous->getFileDataFromZip(archivePath, entry);
}

std::unique_ptr<StreamReader> MemoryFiles::open(const std::string& path) {
    const std::lock_guard lock(m_mutex);
    ++m_readCounts[path];
    const auto found = m_files.find(path);
    if (found == m_files.end())
        return nullptr;
    const std::string& contents = found->second;
    // The stream owns a copy, so it outlives a later add() or remove(). Empty contents still give
    // a stream, not null, and so hide the previous instance's file.
    auto bytes = std::make_unique<uint8_t[]>(contents.size());
    std::ranges::copy(contents, bytes.get());
    return std::make_unique<StreamReader>(std::move(bytes), contents.size());
}

} // namespace qf
