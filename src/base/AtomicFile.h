#pragma once

#include "base/FileBytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// Writes a file so that no reader, and no start after a crash, ever finds a part of it: the bytes go to a temporary
/// file beside it, which commit renames. Only the user can read the result. Failures are left to the caller to log.
class AtomicFile {
public:
    /// The folder must exist. Several writers may aim at one path; the last to commit wins.
    explicit AtomicFile(std::string path);
    /// Discards what was not committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// False once anything has failed, and after commit.
    bool isOpen() const { return m_descriptor >= 0; }
    bool write(std::string_view bytes);
    /// Whether every byte is now on the device under the final name. If not, the old file is as it was.
    bool commit();

private:
    bool close();

    std::string m_path;
    std::string m_temporaryPath;
    int m_descriptor;
};

bool writeFileAtomically(const std::string& path, std::string_view contents);

/// Reads a file by its real path, without the search of IFileUtil.
std::optional<std::string> readWholeFile(const std::string& path);
/// The same, in room that is not filled before the read: for large files that are read once, to be read in place.
std::optional<FileBytes> readFileBytes(const std::string& path);

} // namespace qf
