#pragma once

#include "loader/Package.h"

#include <optional>
#include <set>

namespace qf {

/// Resource paths, such as "cards/12.png".
using FileSet = std::set<std::string>;

/// Knows where each resource comes from: the application's own package, or the content server.
/// It is the part of GameResMgr that needs no game tables, and GameResMgr fills and clears it.
class ResourcePackages {
public:
    static ResourcePackages* getInstance();

    void addLocalPackage(const XmlRow& package) { m_local.addFilesFromXmlPackage(package); }
    /// Replaces the remote list, by whose digests cached files are judged from now on.
    void initRemotePackage(const XmlRow& list);
    void clear();

    bool isRemotePackageLoaded() const { return m_remote.has_value(); }
    bool isPackedFile(std::string_view path) const { return m_local.getFileInfo(path) != nullptr; }
    std::string getRemoteUrlForLocalFile(const std::string& path) const;
    /// Keeps the files that have yet to be downloaded.
    void filterCachedFiles(FileSet& files) const;

private:
    ResourcePackages() = default;

    Package m_local;
    std::optional<Package> m_remote;
};

} // namespace qf
