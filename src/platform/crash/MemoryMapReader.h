#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qf {

/// Walks the process's memory maps in address order without allocating, for use in a signal handler.
class MemoryMapReader {
public:
    /// Its texts last until the next call, and are followed by a zero.
    struct Mapping {
        uintptr_t begin = 0;
        uintptr_t end = 0;
        uint64_t fileOffset = 0;
        bool isReadable = false;
        std::string_view path;
        std::string_view line;
    };

    MemoryMapReader();
    ~MemoryMapReader();
    MemoryMapReader(const MemoryMapReader&) = delete;
    MemoryMapReader& operator=(const MemoryMapReader&) = delete;

    std::optional<Mapping> next();

private:
    /// Cuts a line that does not fit.
    std::string_view readLine();

    int m_file;
    char m_chunk[1024];
    std::string_view m_unread;
    char m_line[1024];
};

} // namespace qf
