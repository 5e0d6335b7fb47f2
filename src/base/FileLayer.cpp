/*
 * Forwards file calls to the system through virtual methods, so that another layer can be swapped
 * in through an atomic pointer. A null pointer stands for the system's layer, which is created on
 * first use and never deleted.
 */
#include "base/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace qf {
namespace {

FileLayer& systemLayer() {
    static auto* layer = new FileLayer; // Files are still written while statics are destroyed.
    return *layer;
}

std::atomic<FileLayer*> chosenLayer{nullptr};

} // namespace

FileLayer* FileLayer::getInstance() {
    FileLayer* layer = chosenLayer.load(std::memory_order_acquire);
    return layer ? layer : &systemLayer();
}

FileLayer* FileLayer::setInstance(FileLayer* layer) {
    FileLayer* previous = chosenLayer.exchange(layer, std::memory_order_acq_rel);
    // The caller gets the system's layer rather than null, and may pass it back to setInstance to
    // restore what was there.
    return previous ? previous : &systemLayer();
}

int FileLayer::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileLayer::write(int descriptor, const void* bytes, size_t count) {
    return ::write(descriptor, bytes, count);
}

int FileLayer::fsync(int descriptor) {
    return ::fsync(descriptor);
}

int FileLayer::close(int descriptor) {
    return ::close(descriptor);
}

int FileLayer::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

} // namespace qf
