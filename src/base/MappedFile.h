#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace qf {

/// A whole file's bytes mapped into memory, private to this process. Its pages come from the system's cache as they
/// are first touched, several at a time, with no copy into fresh memory; a write changes only this process's view.
/// For files that are only ever replaced by a rename, never cut short in place, as every file that the game keeps is.
class MappedFile {
public:
    /// None when the path is no regular file that can be read, or is empty.
    static std::optional<MappedFile> open(const std::string& path);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<uint8_t> bytes() const { return {m_start, m_size}; }

private:
    MappedFile(uint8_t* start, size_t size) : m_start(start), m_size(size) {}

    uint8_t* m_start = nullptr;
    size_t m_size = 0;
};

} // namespace qf
