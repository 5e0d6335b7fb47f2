/*
 * Shows the player's own invitation code for copying and sends a friend's code to the server.
 * Sending does not close the box: it stays open until HandlerRole raises INVITE_VERIFIED, so
 * another code can be tried meanwhile.
 */
#include "game/lobby/view/MsgBoxEntertainYards.h"

#include "base/Translate.h"
#include "game/lobby/view/SharingBox.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Invitation.h"

namespace qf {
namespace {

// Looked up at each call, so the copy button takes the code as it stands at the tap, not as it was
// when the layout was bound.
const std::string& ownCode() {
    return HandlerRole::getInstance()->getProfile().inviteCode;
}

} // namespace

bool MsgBoxEntertainYards::postAttachedFromXml() {
    m_EditCode = bind<EditBox>("m_EditCode");
    bindButton("m_BtnClose", &MsgBoxEntertainYards::closeModal);
    bindButton("m_BtnExchange", &MsgBoxEntertainYards::onBtnExchangeClicked);
    bindButton("m_BtnCopy", [] { copyToClipboard(ownCode()); });
    return true;
}

void MsgBoxEntertainYards::onShow() {
    whileShown().listen(*HandlerRole::getInstance(), HandlerRoleEvent::INVITE_VERIFIED,
                        &MsgBoxEntertainYards::closeModal);
    // Drops what was typed during an earlier showing.
    m_EditCode->setText("");
    bind<RichLabel>("m_LblOwnCode")->setText(trMarkup("SOCIAL_INVITE_CODE_#0", ownCode()));
}

void MsgBoxEntertainYards::onBtnExchangeClicked() {
    MsgInviteVertifyReq request;
    request.code = m_EditCode->getContentText();
    // With an empty field the tap does nothing and the box stays open.
    if (!request.code.empty())
        IMsgMgr::getInstance()->sendMessage(request);
}

} // namespace qf
