#pragma once

#include "base/IFileUtil.h"

#include <map>
#include <mutex>

namespace qf {

/// While it exists, IFileUtil finds these files first, and the rest wherever it found them before:
///
///     MemoryFiles files{{"ui/box.ui", "<ui/>"}};
class MemoryFiles final : public IFileUtil {
public:
    MemoryFiles(std::initializer_list<std::pair<const std::string, std::string>> files = {});
    ~MemoryFiles() override;

    /// An entry of an archive goes by the path "<archive>/<entry>".
    void add(std::string_view path, std::string_view contents);
    void remove(std::string_view path);
    /// How often the path was asked for, whether found or not.
    int readCount(std::string_view path) const;

    std::unique_ptr<StreamReader> readFileIntoStream(std::string_view path) override;
    std::unique_ptr<StreamReader> getFileDataFromZip(std::string_view archivePath, std::string_view entry) override;

private:
    std::unique_ptr<StreamReader> open(const std::string& path);

    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int, std::less<>> m_readCounts;
    IFileUtil* m_previous;
};

/// While it exists, IFileUtil finds no file at all, so that a MemoryFiles made after it holds every file there is:
///
///     const NoFiles nothingElse;
///     MemoryFiles files{{"configs/Strings.xml", "<r/>"}};
class NoFiles {
public:
    NoFiles() : m_previous(IFileUtil::setInstance(nullptr)) {}
    ~NoFiles() { IFileUtil::setInstance(m_previous); }
    NoFiles(const NoFiles&) = delete;
    NoFiles& operator=(const NoFiles&) = delete;

private:
    IFileUtil* m_previous;
};

} // namespace qf
