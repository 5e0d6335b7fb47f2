#pragma once

#include "base/HashedByName.h"
#include "base/XmlTable.h"

#include <string>

namespace qf {

/// The files that package lists name: `<p name="cards"><f path="cards/1.png" md5="..." size="42"/></p>`.
/// The first listing of a path holds.
class Package {
public:
    struct FILE_INFO_tag {
        std::string path;
        std::string md5;
        /// -1 when the list does not say.
        int32_t size = -1;
        /// Also the file's folder below the server address.
        std::string packageName;
    };

    bool addFilesFromXmlPackage(const XmlRow& package);
    bool addFilesFromXmlPackageList(const XmlRow& list);
    const FILE_INFO_tag* getFileInfo(std::string_view path) const;

    void setServerAddress(std::string address) { m_serverAddress = std::move(address); }
    const std::string& getServerAddress() const { return m_serverAddress; }
    bool isRemoteFileInPackage(std::string_view url) const;

private:
    HashedByName<FILE_INFO_tag> m_files;
    std::string m_serverAddress;
};

} // namespace qf
