#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// A new, empty folder that is removed with everything in it at the end of the scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Without a slash at the end.
    const std::string& path() const { return m_path; }
    std::string path(std::string_view name) const;

    /// Makes the folders on the way, and returns the file's full path.
    std::string write(std::string_view name, std::string_view contents) const;
    /// Empty when the file is missing.
    std::string read(std::string_view name) const;
    /// The names of all the files at any depth, sorted.
    std::vector<std::string> files() const;

private:
    std::string m_path;
};

} // namespace qf
