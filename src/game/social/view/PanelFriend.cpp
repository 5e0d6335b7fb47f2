/*
 * Shows the friend list and keeps it in step with the social handler. The panel subscribes to the
 * handler's events when its layout is bound: a list refresh rebuilds the rows, while gift and
 * delete events change the one row that has the event's player id. Details open in a child panel
 * that is created once and then shown or hidden. The add-friend sprite plays while the list has no
 * friends.
 */
#include "game/social/view/PanelFriend.h"

#include "base/Translate.h"
#include "game/social/view/PanelFriendExpand.h"
#include "game/social/view/ScreenSocial.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"

#include <algorithm>

namespace qf {
namespace {

HandlerSocial& social() {
    return *HandlerSocial::getInstance();
}

} // namespace

bool PanelFriend::postAttachedFromXml() {
    m_rows.bind(*this, "m_ListFriend/m_PanelFriendTemplate");
    m_PicNew = bind<Picture>("m_BtnRequest/m_PicNew");
    m_Sprite = bind<Sprite>("m_BtnAdd/m_Sprite");
    m_LblNumClaim = bind<RichLabel>("m_LblNumClaim");
    m_LblNumSend = bind<RichLabel>("m_LblNumSend");
    m_PicTip = bind<Picture>("m_PicTip");
    m_PicTip->setVisible(false);
    m_Sprite->setVisible(false);
    m_PicNew->setVisible(false);
    bindButton("m_BtnAdd", [] { ScreenSocial::openAddFriend(); });
    bindButton("m_BtnRequest", [] { ScreenSocial::openRequests(); });

    // If the detail panel cannot be created, binding fails here, before the panel has subscribed
    // to anything.
    auto expand = createFromLayout<PanelFriendExpand>(PanelFriendExpand::kLayout);
    if (!expand)
        return false;
    // The child tree takes over the detail panel; m_expand is a plain pointer to it from here on.
    m_expand = addChild(std::move(expand));
    CoordinateUtil::centerWindow(m_expand);
    m_expand->setVisible(false);

    HandlerSocial& friends = social();
    m_events.listen(friends, HandlerSocialEvent::FRIEND_SEND_GIFT, &PanelFriend::onSendGift);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_CLAIM_GIFT, &PanelFriend::onClaimGift);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_DETAIL_INFO, &PanelFriend::onDetailInfo);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_LIST_REFRESH, &PanelFriend::updateFriendList);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_DELETE, &PanelFriend::onDelete);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_UPDATE_CONFIG, &PanelFriend::updateNumGift);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_NEW_APPLY, &PanelFriend::onNewApply);
    return true;
}

void PanelFriend::updateFriendList() {
    // This is a copy, so sorting it leaves the handler's own list in its order.
    std::vector<HandlerSocial::_ST_FRIEND_DATA> friends = social().getFriendList();
    std::ranges::sort(friends, HandlerSocial::SortFriend);
    m_rows.show(friends, &PanelFriendItem::setupUi);
    m_PicTip->setVisible(m_rows.empty());
    showAddFriendSprite();
}

// The tip for an empty list is hidden even though the rows are gone, as no new list has been shown
// yet. The badge and the gift counters are read from the handler again, so they show whatever it
// holds at this moment.
void PanelFriend::reset() {
    m_rows.clear();
    m_expand->setVisible(false);
    m_PicTip->setVisible(false);
    onNewApply();
    updateNumGift();
}

void PanelFriend::showAddFriendSprite() {
    // A removed row has left the list, though it lives until the next update.
    const std::vector<PanelFriendItem*> rows = m_rows.all();
    // After the last friend is deleted, the list can still hold that row without a parent. Such a
    // row does not count, so hasFriends is false and the sprite starts.
    const bool hasFriends = std::ranges::any_of(rows, [](const PanelFriendItem* row) { return row->getParent(); });
    m_Sprite->setVisible(!hasFriends);
    if (hasFriends)
        m_Sprite->stop();
    else
        m_Sprite->start();
}

void PanelFriend::updateNumGift() {
    const HandlerSocial& friends = social();
    // The first number is today's count and the second the limit, so 3 gifts out of 10 read as
    // 3/10.
    m_LblNumSend->setText(tr("Send energyl: <font color='cs_WhiteTxt'>#0</font><font color='cs_yellowTxt02'>/#1</font>",
                             friends.getGiftsSentToday(), friends.getSendGiftLimit()));
    m_LblNumClaim->setText(
        tr("Receive Energy: <font color='cs_WhiteTxt'>#0</font><font color='cs_yellowTxt02'>/#1</font>",
           friends.getGiftsClaimedToday(), friends.getClaimGiftLimit()));
}

// Returns null when the player has no row; the callers then leave the list as it is.
PanelFriendItem* PanelFriend::findRow(int64_t id) const {
    for (PanelFriendItem* row : m_rows.all()) {
        if (row->getId() == id)
            return row;
    }
    return nullptr;
}

void PanelFriend::onSendGift(const HandlerSocialEvent& event) {
    if (PanelFriendItem* row = findRow(event.playerId))
        row->normal().disableSend();
}

void PanelFriend::onClaimGift(const HandlerSocialEvent& event) {
    if (PanelFriendItem* row = findRow(event.playerId))
        row->normal().disableClaim();
}

void PanelFriend::onDetailInfo(const HandlerSocialEvent& event) {
    // The friend is looked up by the event's id; if the handler has no such friend, the detail
    // panel stays as it was.
    if (const HandlerSocial::_ST_FRIEND_DATA* found = social().getFriendData(event.playerId)) {
        m_expand->setupUi(*found);
        m_expand->setVisible(true);
    }
}

void PanelFriend::onDelete(const HandlerSocialEvent& event) {
    if (PanelFriendItem* row = findRow(event.playerId))
        row->destroyLater();
    // Comes after the removal, because the check goes by which rows still have a parent.
    showAddFriendSprite();
}

void PanelFriend::onNewApply() {
    // The badge follows the handler's state and not the event itself, which lets reset() use this
    // method too.
    m_PicNew->setVisible(social().hasNewApply());
}

} // namespace qf
