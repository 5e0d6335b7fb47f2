/*
 * Fills a friend's row and handles its gift buttons and touches. PanelFriendItem wraps a
 * PanelFriendNormal and passes the friend's data on to it; each keeps the id for its own use.
 * Gifts are checked against the daily limits before HandlerSocial is asked, and a touch outside
 * the buttons queries the friend's details.
 */
#include "game/social/view/PanelFriendItem.h"

#include "game/common/model/Prompts.h"
#include "gui/controls/Button.h"

namespace qf {
namespace {

HandlerSocial& social() {
    return *HandlerSocial::getInstance();
}

} // namespace

bool PanelFriendNormal::postAttachedFromXml() {
    m_summary.bind(*this);
    m_BtnClaim = bindButton("m_BtnClaim", &PanelFriendNormal::onBtnClaimClicked);
    m_BtnSend = bindButton("m_BtnSend", &PanelFriendNormal::onBtnSendClicked);
    return true;
}

void PanelFriendNormal::setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData) {
    m_id = friendData.id;
    PlayerSummary::Player summary = PlayerSummary::of(friendData);
    summary.online = friendData.online;
    // A friend's record says whether they are online, so the summary may show that instead of the
    // last login date.
    summary.knowsOnline = true;
    summary.nameAsTip = false;
    m_summary.show(summary);
    m_BtnSend->setEnabled(friendData.canSendGift);
    m_BtnClaim->setEnabled(friendData.canClaimGift);
}

// Lets the row's owner switch off the button without a full refresh; the next setupUi sets it from
// canSendGift again.
void PanelFriendNormal::disableSend() {
    m_BtnSend->setEnabled(false);
}

void PanelFriendNormal::disableClaim() {
    m_BtnClaim->setEnabled(false);
}

void PanelFriendNormal::onPostTouchEnd(const Vector3& /*point*/, IWindow* handler) {
    // contains also catches touches on a button's children. Without this check, a click on a gift
    // button would open the details as well.
    if (handler && (m_BtnSend->contains(handler) || m_BtnClaim->contains(handler)))
        return;
    social().queryFriendDetailInfo(m_id);
}

void PanelFriendNormal::onBtnSendClicked() {
    if (social().getGiftsSentToday() < social().getSendGiftLimit())
        social().sendFriendGift(m_id);
    else
        notice("FRIEND_SENDGIFT_LIMIT");
}

void PanelFriendNormal::onBtnClaimClicked() {
    if (social().getGiftsClaimedToday() < social().getClaimGiftLimit())
        social().claimFriendGift(m_id);
    else
        notice("FRIEND_CLAIMGIFT_LIMIT");
}

bool PanelFriendItem::postAttachedFromXml() {
    m_PanelFriendNormal = bind<PanelFriendNormal>("m_PanelFriendNormal");
    return true;
}

void PanelFriendItem::setupUi(const HandlerSocial::_ST_FRIEND_DATA& friendData) {
    m_id = friendData.id;
    m_PanelFriendNormal->setupUi(friendData);
}

} // namespace qf
