/*
 * Passes word of written and removed files to one process-wide listener, on the calling thread;
 * with no listener set, the word is dropped.
 */
#include "base/FileChanges.h"

#include <atomic>

namespace qf {
namespace {

std::atomic<FileChanges*> listening{nullptr};

} // namespace

FileChanges* FileChanges::setListener(FileChanges* listener) {
    return listening.exchange(listener, std::memory_order_acq_rel);
}

void FileChanges::tellWritten(std::string_view path) {
    if (FileChanges* listener = listening.load(std::memory_order_acquire))
        listener->written(path);
}

void FileChanges::tellRemoved(std::string_view path) {
    if (FileChanges* listener = listening.load(std::memory_order_acquire))
        listener->removed(path);
}

void FileChanges::tellRenamed(std::string_view from, std::string_view to) {
    // The removal goes first, so that a listener that follows the order ends with the new path
    // present.
    tellRemoved(from);
    tellWritten(to);
}

} // namespace qf
