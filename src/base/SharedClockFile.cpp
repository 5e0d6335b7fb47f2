#include "base/SharedClockFile.h"

#include "base/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qf {

std::unique_ptr<SharedClockFile> SharedClockFile::open(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // A file made here is all zeros once it has its size: a time that no clock has kept.
    const bool isSized = file >= 0 && ftruncate(file, sizeof(ClockTime)) == 0;
    void* const mapped =
        isSized ? mmap(nullptr, sizeof(ClockTime), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0) : MAP_FAILED;
    const int error = errno;
    if (file >= 0)
        close(file);
    if (mapped == MAP_FAILED) {
        logError("Cannot share a clock through %s: %s", path.c_str(), std::strerror(error));
        return nullptr;
    }
    return std::unique_ptr<SharedClockFile>(new SharedClockFile(static_cast<ClockTime*>(mapped)));
}

SharedClockFile::~SharedClockFile() {
    munmap(m_time, sizeof(ClockTime));
}

} // namespace qf
