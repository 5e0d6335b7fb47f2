#include "loader/Package.h"

#include <cctype>

namespace qf {
namespace {

int32_t readSize(const XmlField& field) {
    const std::string text = field.toString();
    const size_t digit = text.find_first_not_of(" \t+-");
    return digit != std::string::npos && std::isdigit(static_cast<unsigned char>(text[digit])) ? field.toInt() : -1;
}

} // namespace

bool Package::addFilesFromXmlPackage(const XmlRow& package) {
    const std::string name = package.attribute("name").toString();
    for (const XmlRow& file : package.rows("f")) {
        // A path listed before keeps its first listing, and nothing more is built for it.
        const char* path = file.attribute("path").c_str();
        if (!path || !*path)
            continue;
        const auto [entry, isNew] = m_files.try_emplace(path);
        if (isNew)
            entry->second = {entry->first, file.attribute("md5").toString(), readSize(file.attribute("size")), name};
    }
    return true;
}

bool Package::addFilesFromXmlPackageList(const XmlRow& list) {
    for (const XmlRow& package : list.rows("p"))
        addFilesFromXmlPackage(package);
    return true;
}

const Package::FILE_INFO_tag* Package::getFileInfo(std::string_view path) const {
    const auto found = m_files.find(path);
    return found == m_files.end() ? nullptr : &found->second;
}

bool Package::isRemoteFileInPackage(std::string_view url) const {
    return url.size() > m_serverAddress.size() && url.starts_with(m_serverAddress);
}

} // namespace qf
