#pragma once

#include <sys/types.h>

#include <cstddef>

namespace qf {

/// The system calls by which a written file reaches the device. Tests put a slow or failing layer in the system's
/// place, to see what a busy or full device does to the game.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    /// Never null: the system's own until another is set.
    static FileLayer* getInstance();
    /// Sets the layer, which the caller keeps alive while any thread may write, or none for the system's. Returns the
    /// previous one.
    static FileLayer* setInstance(FileLayer* layer);

    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int descriptor, const void* bytes, size_t count);
    /// Returns once the file's bytes are on the device.
    virtual int fsync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const char* from, const char* to);
};

} // namespace qf
