#include "loader/ResourcePackages.h"

#include "base/Log.h"
#include "loader/FileLoaderMgr.h"
#include "platform/edition/Config.h"

namespace qf {
namespace {

std::string getCdn() {
    return Config::getInstance()->endpoints().getCdn();
}

} // namespace

ResourcePackages* ResourcePackages::getInstance() {
    static auto* instance = new ResourcePackages;
    return instance;
}

void ResourcePackages::initRemotePackage(const XmlRow& list) {
    m_remote.emplace();
    m_remote->setServerAddress(getCdn());
    m_remote->addFilesFromXmlPackageList(list);
    FileLoaderMgr::getInstance()->setRemotePackage(&*m_remote);
}

void ResourcePackages::clear() {
    FileLoaderMgr::getInstance()->setRemotePackage(nullptr);
    m_remote.reset();
    m_local = {};
}

std::string ResourcePackages::getRemoteUrlForLocalFile(const std::string& path) const {
    if (!m_remote)
        logError("The remote package is not available!");
    const Package::FILE_INFO_tag* listed = m_remote ? m_remote->getFileInfo(path) : nullptr;
    return getCdn() + (listed ? listed->packageName + '/' + path : path);
}

void ResourcePackages::filterCachedFiles(FileSet& files) const {
    std::erase_if(files, [this](const std::string& path) {
        return FileLoaderMgr::getInstance()->isFileUptoDate(path) || isPackedFile(path);
    });
}

} // namespace qf
