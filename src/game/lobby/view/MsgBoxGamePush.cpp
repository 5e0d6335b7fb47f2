/*
 * Shows the first entry of HandlerMisc's list of promoted games and passes its download link to
 * the platform layer. The box keeps no copy of the list: refresh and the download button each read
 * it anew, so both follow the latest update.
 */
#include "game/lobby/view/MsgBoxGamePush.h"

#include "base/Translate.h"
#include "game/common/model/StringUtilEx.h"
#include "game/lobby/model/HandlerMisc.h"
#include "gui/controls/Button.h"
#include "net/local/ServiceMessages.h"
#include "platform/system/ISystemUtil.h"

namespace qf {

bool MsgBoxGamePush::postAttachedFromXml() {
    bindButton("m_BtnClose", &MsgBoxGamePush::closeModal);
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDesc = bind<RichLabel>("m_LblDesc");
    m_BtnDownload = bindButton("m_BtnDownload", &MsgBoxGamePush::onBtnDownloadClicked);
    return true;
}

void MsgBoxGamePush::onShow() {
    // Listening starts before the call below, so an update raised during that call is not missed.
    // The refresh after it fills the box with whatever is known already.
    whileShown().listen(*HandlerMisc::getInstance(), HandlerMiscEvent::GAME_PUSH_UPDATE, &MsgBoxGamePush::refresh);
    HandlerMisc::getInstance()->openGamePush();
    refresh();
}

void MsgBoxGamePush::refresh() {
    const auto& games = HandlerMisc::getInstance()->getPromotedGames();
    m_LblName->setText(games.empty() ? "" : StringUtilEx::formatSystemFont(games.front().name));
    m_LblDesc->setText(games.empty() ? tr("GAME_PUSH_NONE")
                                     : StringUtilEx::formatSystemFont(games.front().description));
    // An empty list leaves the name blank, shows the "none" text and disables the button.
    m_BtnDownload->setEnabled(!games.empty());
}

void MsgBoxGamePush::onBtnDownloadClicked() {
    const auto& games = HandlerMisc::getInstance()->getPromotedGames();
    // The list may have changed since the last refresh, and front() on an empty one would be
    // undefined.
    if (games.empty())
        return;
    MsgLocUpdateRequest request;
    request.link = games.front().downloadLink;
    ISystemUtil::getInstance()->sendLocalMessage(request);
}

} // namespace qf
