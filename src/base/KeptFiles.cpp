/*
 * Works out where kept files go: a folder under the data folder, and in it files named by the hash
 * of a path. An empty folder name means that nothing can be kept; keptFileOf does not check for
 * it, so its callers must.
 */
#include "base/KeptFiles.h"

#include "base/Log.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

namespace qf {

std::string keptFolderIn(std::string dataFolder, std::string_view name) {
    // "data" and "xml" give "data/xml", as does "data/"; an empty data folder leaves the bare
    // name.
    if (!dataFolder.empty() && !dataFolder.ends_with('/'))
        dataFolder += '/';
    return dataFolder.append(name);
}

std::string makeKeptFolder(std::string folder, std::string_view what) {
    if (folder.empty())
        return folder;
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (!error)
        return folder;
    logInfo("%.*s cannot be kept in %s: %s", QF_SV(what), folder.c_str(), error.message().c_str());
    return {};
}

std::string keptFileOf(const std::string& folder, std::string_view path, std::string_view extension) {
    // Sixteen digits whatever the width of the hash, so that a 32-bit one is never cut to its zero padding.
    char name[2 * sizeof(uint64_t) + 1];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(std::hash<std::string_view>()(path)));
    const std::string_view digits(name);
    std::string file;
    file.reserve(folder.size() + 1 + digits.size() + extension.size());
    file.append(folder).append(1, '/').append(digits).append(extension);
    return file;
}

} // namespace qf
