/*
 * Shows incoming friend requests and lets the player answer them one by one or reject them all.
 * The buttons only call HandlerSocial; a row goes away when the handler's event reports the
 * approval or deletion. An approval also queries the friend list again, and the refresh that
 * follows runs setupUi, which brings the friend count and the add button's animation up to date.
 */
#include "game/social/view/PanelFriendApply.h"

#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/social/view/ScreenSocial.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"

#include <algorithm>

namespace qf {
namespace {

HandlerSocial& social() {
    return *HandlerSocial::getInstance();
}

} // namespace

bool PanelFriendApplyItem::postAttachedFromXml() {
    m_summary.bind(*this);
    // The lambda reads m_id at the click, so the buttons can be bound here, before setupUi has
    // given the row its player.
    bindButton("m_BtnApprove", [this] { social().approveFriendApply(m_id); });
    bindButton("m_BtnReject", [this] { social().deleteFriendApply(m_id); });
    return true;
}

void PanelFriendApplyItem::setupUi(const HandlerSocial::_ST_PLAYER_DATA& player) {
    m_id = player.id;
    m_summary.show(PlayerSummary::of(player));
}

bool PanelFriendApply::initialize() {
    if (!UiParser::getInstance()->attachFromFile(kLayout, this))
        return false;
    HandlerSocial& friends = social();
    m_events.listen(friends, HandlerSocialEvent::FRIEND_DELETE_APPLY, &PanelFriendApply::onDelApply);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_APPROVE_APPLY, &PanelFriendApply::onApproveApply);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_APPLY_LIST_REFRESH, &PanelFriendApply::onApplyListRefresh);
    m_events.listen(friends, HandlerSocialEvent::FRIEND_LIST_REFRESH, &PanelFriendApply::setupUi);
    return true;
}

bool PanelFriendApply::postAttachedFromXml() {
    m_rows.bind(*this, "m_ListApply/m_PanelTemplateItem");
    m_LblNumFriend = bind<RichLabel>("m_LblNumFriend");
    m_Sprite = bind<Sprite>("m_BtnAdd/m_Sprite");
    m_Sprite->setVisible(false);
    bindButton("m_BtnAllDelete", &PanelFriendApply::onBtnAllDeleteClicked);
    bindButton("m_BtnAdd", [] { ScreenSocial::openAddFriend(); });
    return true;
}

void PanelFriendApply::setupUi() {
    // The sprite on the add button plays only while the friend list is empty, and stops with the
    // first refresh that counts a friend.
    const bool alone = social().getNumFriend() == 0;
    m_Sprite->setVisible(alone);
    if (alone)
        m_Sprite->start();
    else
        m_Sprite->stop();
    updateUi();
}

void PanelFriendApply::updateUi() {
    m_LblNumFriend->setText(tr("Friends List: <font color='null'>#0</font><font color='cs_yellowTxt02'>/#1</font>",
                               social().getNumFriend(), social().getFriendLimit()));
}

void PanelFriendApply::onApplyListRefresh() {
    // A copy is sorted, so the order of the handler's own list stays untouched.
    std::vector<HandlerSocial::_ST_PLAYER_DATA> requests = social().getApplyList();
    std::ranges::sort(requests, HandlerSocial::SortApply);
    m_rows.show(requests, &PanelFriendApplyItem::setupUi);
}

void PanelFriendApply::removeRow(int64_t id) {
    for (PanelFriendApplyItem* row : m_rows.all()) {
        // A row already without a parent is on its way out though still listed, so it is not
        // destroyed a second time.
        if (row->getId() == id && row->getParent())
            row->destroyLater();
    }
}

void PanelFriendApply::onApproveApply(const HandlerSocialEvent& event) {
    notice("Add friend success.");
    removeRow(event.playerId);
    // The event names only the player; the new count arrives with the list, through
    // FRIEND_LIST_REFRESH.
    social().queryFriendList();
}

void PanelFriendApply::onDelApply(const HandlerSocialEvent& event) {
    removeRow(event.playerId);
}

void PanelFriendApply::onBtnAllDeleteClicked() {
    // The ids are gathered before the first deletion, because a deletion's event leads to
    // removeRow, which changes the rows this loop walks. Rows without a parent are skipped, as
    // their requests have been answered.
    std::vector<int64_t> ids;
    for (const PanelFriendApplyItem* row : m_rows.all()) {
        if (row->getParent())
            ids.push_back(row->getId());
    }
    for (const int64_t id : ids)
        social().deleteFriendApply(id);
}

} // namespace qf
