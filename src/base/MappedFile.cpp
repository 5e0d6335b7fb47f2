/*
 * Maps a non-empty regular file into memory and unmaps it when its owner goes; a move hands the
 * mapping over and leaves the source empty.
 */
#include "base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace qf {

std::optional<MappedFile> MappedFile::open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status{};
    void* start = MAP_FAILED;
    size_t size = 0;
    // mmap refuses a length of zero, so an empty file fails here, as a folder or a device does.
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<size_t>(status.st_size);
        // MAP_PRIVATE lets the pages be writable though the descriptor is read-only.
        start = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping holds the file without the descriptor.
    ::close(descriptor);
    if (start == MAP_FAILED)
        return std::nullopt;
    return MappedFile(static_cast<uint8_t*>(start), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : m_start(std::exchange(other.m_start, nullptr)), m_size(std::exchange(other.m_size, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        this->~MappedFile();
        m_start = std::exchange(other.m_start, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    // A moved-from object has a null start and nothing to unmap.
    if (m_start)
        ::munmap(m_start, m_size);
}

} // namespace qf
