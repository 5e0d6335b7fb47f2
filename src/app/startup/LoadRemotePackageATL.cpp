/*
 * Fills GameResMgr's list of remote packages, from a file read on the spot or over HTTP, and keeps
 * the step running until m_isDone is set. Both ways meet in readRemotePackage; only the download
 * asks the player what to do when it fails.
 */
#include "app/startup/LoadRemotePackageATL.h"

#include "base/IFileUtil.h"
#include "base/Translate.h"
#include "base/XmlUtil.h"
#include "game/common/model/GameResMgr.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/PlatformLogUtil.h"
#include "game/common/model/Prompts.h"
#include "loader/HttpLoaderMgr.h"
#include "platform/edition/Config.h"

#include <tinyxml.h>

namespace qf {

void LoadRemotePackageATL::onStart() {
    m_isDone = GameResMgr::getInstance()->isRemotePackageLoaded();
    if (m_isDone)
        return;
    if (m_source == Source::ContentServer) {
        const std::string url = Config::getInstance()->endpoints().getCdn() + GameResMgr::REMOTE_PACKAGE_LIST;
        // m_isDone is still false here, which holds the step open until a reply has been parsed.
        HttpLoaderMgr::getInstance()->loadHttp(url, {this, &LoadRemotePackageATL::onRemotePackageLoaded});
        return;
    }
    std::string text;
    IFileUtil::getInstance()->readFileIntoString(text, GameResMgr::REMOTE_PACKAGE_LIST);
    readRemotePackage(text);
    platformLog(LoginLogId::PackageListRead);
    // Set whatever the parse gave: a list that cannot be read from the file ends the step too,
    // without a question.
    m_isDone = true;
}

bool LoadRemotePackageATL::readRemotePackage(const std::string& text) {
    TiXmlDocument document;
    const XmlRow list(XmlUtil::parse(document, text, GameResMgr::REMOTE_PACKAGE_LIST));
    if (!list)
        return false;
    m_isDone = true;
    GameResMgr::getInstance()->initRemotePackage(list);
    return true;
}

void LoadRemotePackageATL::onRemotePackageLoaded(const HttpLoaderEvent& event) {
    // The body is parsed only if the request succeeded; a reply that does not parse is handled
    // like a failed download.
    if (event.isSuccess() && readRemotePackage(event.body))
        return;
    platformLog(LoginLogId::PackageListFailed);
    confirm(tr("Downloading patch file failed, would you like to retry?"), {this, &LoadRemotePackageATL::retry},
            {.title = tr("network problem"),
             // Every answer but Yes, a question taking its place too, ends the game: the list is not there to go
             // on with.
             .onNo = {this, [] { IApplication::getInstance()->endGame(); }}});
}

void LoadRemotePackageATL::retry() {
    reset();
    begin();
}

} // namespace qf
