/*
 * Lets the player find others and ask them for friendship. Button clicks turn into calls on
 * HandlerSocial, and results come back as events: a refreshed search list rebuilds the rows, a
 * sent application removes its row, and a new incoming application lights the mark on the requests
 * button. The rows hold only an id and a summary; the friend count, limit and search list are read
 * from the handler whenever they are shown. The layout must be attached before events are listened
 * to, because their handlers use the widgets bound there.
 */
#include "game/social/view/PanelFriendAdd.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ButtonCD.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/ScreenSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/layout/UiParser.h"

namespace qf {
namespace {

HandlerSocial& social() {
    return *HandlerSocial::getInstance();
}

} // namespace

bool PanelFriendAddItem::postAttachedFromXml() {
    m_summary.bind(*this);
    bindButton("m_BtnAdd", &PanelFriendAddItem::onBtnAddClicked);
    return true;
}

void PanelFriendAddItem::setupUi(const HandlerSocial::_ST_PLAYER_DATA& player) {
    m_id = player.id;
    m_summary.show(PlayerSummary::of(player));
}

void PanelFriendAddItem::onBtnAddClicked() {
    // Both refusals are decided here, so neither an existing friend nor the player's own id leads
    // to an application.
    if (social().isFriend(m_id))
        notice("Friend already.");
    else if (m_id == HandlerRole::getInstance()->getPlayerId())
        notice("Bu neng jia ziji");
    else
        social().applyForFriend(m_id, true);
}

bool PanelFriendAdd::initialize() {
    if (!UiParser::getInstance()->attachFromFile(kLayout, this))
        return false;
    m_events.listen(social(), HandlerSocialEvent::FRIEND_SEARCH_LIST_REFRESH, &PanelFriendAdd::onSearchListRefresh);
    m_events.listen(social(), HandlerSocialEvent::FRIEND_APPLY_FOR_FRIEND, &PanelFriendAdd::onApplyForFriend);
    m_events.listen(social(), HandlerSocialEvent::FRIEND_NEW_APPLY, &PanelFriendAdd::onNewApplyNotify);
    return true;
}

bool PanelFriendAdd::postAttachedFromXml() {
    m_rows.bind(*this, "m_ListSearch/m_PanelTemplateItem");
    m_LblNumFriend = bind<RichLabel>("m_LblNumFriend");
    m_PicNew = bind<Picture>("m_BtnRequest/m_PicNew");
    // Hidden until onNewApplyNotify reads the handler's state.
    m_PicNew->setVisible(false);
    m_EditBoxInput = bind<EditBox>("m_Panel1/m_EditBoxInput");
    m_EditBoxInput->setText({});
    m_TabBar = bind<TabBar>("m_Panel1/m_TabBar");
    bindButton("m_Panel1/m_BtnSearch", &PanelFriendAdd::onBtnSearchClicked);
    m_BtnRefresh = bindButton<ButtonCD>("m_BtnRefresh", &PanelFriendAdd::onBtnRefreshClicked);
    bindButton("m_BtnRequest", [] { ScreenSocial::openRequests(); });
    return true;
}

void PanelFriendAdd::setupUi() {
    m_LblNumFriend->setText(
        tr("Friends num: <font color='cs_WhiteTxt'>#0</font><font color='cs_yellowTxt02'>/#1</font>",
           social().getNumFriend(), social().getFriendLimit()));
}

void PanelFriendAdd::reset() {
    // The lobby's entry resets every screen after the login's news has come: the mark shows what is known now, which
    // after a restart is nothing.
    onNewApplyNotify();
}

void PanelFriendAdd::forgetResults() {
    m_rows.clear();
}

void PanelFriendAdd::onSearchListRefresh() {
    m_rows.show(social().getSearchList(), &PanelFriendAddItem::setupUi);
}

void PanelFriendAdd::onBtnSearchClicked() {
    const std::string text = m_EditBoxInput->getContentText();
    if (text.empty()) {
        notice("Mingzi huo ID bu neng wei kong");
        return;
    }
    // Tabs other than ByName search by id. With "12345" typed, the id tab calls
    // searchFriend(false, 12345, {}), the name tab searchFriend(true, 0, "12345").
    if (m_TabBar->getCurrentTab() != ByName)
        social().searchFriend(false, StringUtil::str2int64(text), {});
    else
        social().searchFriend(true, 0, text);
}

void PanelFriendAdd::onBtnRefreshClicked() {
    // The cooldown belongs to this button alone: ScreenSocial::openAddFriend also calls
    // randomSearchFriend, but starts no cooldown.
    m_BtnRefresh->setupCD(kRefreshSeconds, false);
    social().randomSearchFriend();
}

void PanelFriendAdd::onApplyForFriend(const HandlerSocialEvent& event) {
    notice("Apply sent.");
    for (PanelFriendAddItem* row : m_rows.all()) {
        // Takes away the row of the player just applied to, so the same row cannot be used to ask
        // twice. If a newer search has replaced the rows, nothing matches and only the notice
        // shows.
        if (row->getId() == event.playerId)
            row->destroyLater();
    }
}

void PanelFriendAdd::onNewApplyNotify() {
    m_PicNew->setVisible(social().hasNewApply());
}

} // namespace qf
