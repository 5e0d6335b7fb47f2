/*
 * Opens a small menu at a given point and acts on the sender of one chat line. show() keeps the
 * line in m_entry, picks the panel for the player's own line or for someone else's, and places the
 * menu within the visible part of the box. The button handlers then work from m_entry and pass the
 * action on to the chat, social, lobby or profile objects. Most choices close the menu, while a
 * refused friend request and the guild invitation leave it open.
 */
#include "game/social/view/MsgBoxChatMenu.h"

#include "base/Translate.h"
#include "game/common/model/Prompts.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerChat.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxChat.h"
#include "game/social/view/MsgBoxRoleInfo.h"
#include "gui/controls/Button.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/core/UiSystem.h"

#include <algorithm>

namespace qf {

bool MsgBoxChatMenu::postAttachedFromXml() {
    m_PanelMenu = bind("m_PanelMenu");
    m_PanelMe = bind("m_PanelMenu/m_PanelMe");
    m_PanelPlayer = bind("m_PanelMenu/m_PanelPlayer");
    bindButton("m_PanelMenu/m_PanelMe/m_BtnRenamed", &MsgBoxChatMenu::onBtnShowRenamed);
    bindButton("m_PanelMenu/m_PanelPlayer/m_BtnWhisper", &MsgBoxChatMenu::onBtnWhisperClicked);
    bindButton("m_PanelMenu/m_PanelPlayer/m_BtnAddFriend", &MsgBoxChatMenu::onBtnAddFirendClicked);
    m_TBtnBan = bind<ToggleButton>("m_PanelMenu/m_PanelPlayer/m_TBtnBan");
    m_TBtnBan->registerEvent(ButtonEvent::BUTTON_CHECKED, this, &MsgBoxChatMenu::onBtnBanClicked);
    bindButton("m_PanelMenu/m_PanelPlayer/m_BtnReport", &MsgBoxChatMenu::onBtnReportClicked);
    bindButton("m_PanelMenu/m_PanelPlayer/m_BtnUlvoId", &MsgBoxChatMenu::onBtnULVOIdClicked);
    bindButton("m_PanelMenu/m_PanelPlayer/m_BtnInvite", &MsgBoxChatMenu::onBtnInviteClicked);
    return true;
}

void MsgBoxChatMenu::show(const CommonChatInfo& entry, Vector3& point) {
    m_entry = entry;
    showStyle(entry.senderId == HandlerRole::getInstance()->getPlayerId());
    // The menu's body stays inside the box, which covers the screen and dims the chat below it; the box reaches past
    // the sides of a narrow screen, so the body stays within the part of the box on the screen.
    showModal(MODAL_DIM_BACKGROUND);
    // Positions from here on are relative to the box, so they are read after showModal. Take a box
    // that starts at x -100 and is 1200 wide, on a screen from 0 to 1000: screenEnd.x is 1100, so
    // a menu 200 wide goes no further right than 900, which is 800 on the screen.
    const Vector3 origin = CoordinateUtil::getScreenPosition(this);
    const IWindow& screen = *UiSystem::getInstance()->getModalScreen();
    const Vector3 screenEnd = CoordinateUtil::getScreenPosition(&screen) + screen.getSize() - origin;
    // The caller's point is rewritten in place and ends up as the menu's position relative to the
    // box.
    point.x = std::min(point.x - origin.x, std::min(getWidth(), screenEnd.x) - m_PanelMenu->getWidth());
    point.y = std::min(point.y - origin.y, std::min(getHeight(), screenEnd.y) - m_PanelMenu->getHeight());
    m_PanelMenu->setPosition(point.x, point.y, m_PanelMenu->getPosition().z);
    const bool gagged = HandlerChat::getInstance()->isGagPlayer(entry.senderId);
    // Checked means that the sender is heard, the reverse of gagged; onBtnBanClicked relies on
    // this sense.
    m_TBtnBan->setChecked(!gagged);
    m_TBtnBan->setText(tr(gagged ? "MSGBOX_CHAT_CANCEL_BAN" : "MSGBOX_CHAT_BAN"));
}

void MsgBoxChatMenu::onTouchEnd(const Vector3& /*point*/) {
    closeModal();
}

void MsgBoxChatMenu::showStyle(bool ownLine) {
    m_PanelMe->setVisible(ownLine);
    m_PanelPlayer->setVisible(!ownLine);
}

void MsgBoxChatMenu::onBtnShowRenamed() {
    MsgBoxRoleInfo& profile = *MsgBoxRoleInfo::getInstance();
    // The flag has to be set before the profile is shown, since its onShow looks at the flag to
    // start the highlight.
    profile.highlightRename();
    profile.showModal();
    closeModal();
}

void MsgBoxChatMenu::onBtnWhisperClicked() {
    MsgBoxChat::getInstance()->onWhisperPlayer(m_entry.senderName);
    closeModal();
}

void MsgBoxChatMenu::onBtnAddFirendClicked() {
    HandlerSocial& social = *HandlerSocial::getInstance();
    // Someone who is a friend already gets a notice, and the menu stays open for another choice.
    if (social.isFriend(m_entry.senderId)) {
        notice("MSGBOX_CHAT_MENU_IS_FRIEND_ALREADY");
        return;
    }
    social.applyForFriend(m_entry.senderId, true);
    closeModal();
}

void MsgBoxChatMenu::onBtnBanClicked() {
    HandlerChat& chat = *HandlerChat::getInstance();
    // The toggle is read in its new state: a sender who was heard started out checked, so
    // unchecked here means gagging them. Lifting a gag gives no notice.
    if (m_TBtnBan->isChecked()) {
        chat.delGagPlayer(m_entry.senderId);
    } else {
        chat.addGagPlayer(m_entry.senderId);
        notice("MSGBOX_CHAT_MENU_BAN_#0", m_entry.senderName);
    }
    closeModal();
}

void MsgBoxChatMenu::onBtnReportClicked() {
    // The menu closes before the question appears; m_entry stays in this object, so
    // onReportConfirmed can still read the line.
    closeModal();
    confirm(tr("CHAT_REPORT_CONTENT"), {this, &MsgBoxChatMenu::onReportConfirmed}, {.title = tr("CHAT_REPORT_TITLE")});
}

void MsgBoxChatMenu::onReportConfirmed() {
    const HandlerRole& player = *HandlerRole::getInstance();
    // With a limit of 5, a count of 4 still sends the report and a count of 5 gives the notice
    // instead.
    if (player.getChatReport() < player.getChatReportMax())
        HandlerChat::getInstance()->sendPeportMsg(m_entry);
    else
        notice("CHAT_CHAT_REPORT_MAX");
}

void MsgBoxChatMenu::onBtnULVOIdClicked() {
    notice("MSGBOX_CHAT_PLAYER_ULVOID_#0_#1", m_entry.senderName, m_entry.senderId);
    closeModal();
}

void MsgBoxChatMenu::onBtnInviteClicked() {
    if (HandlerChat::getInstance()->hooks.isGuildMember(m_entry.senderId))
        notice("LEGION_INVITE_JOIN_C_FAIL_HAS_IN_GUILD");
    else
        HandlerGameMenu::getInstance()->requestInviteJoin(m_entry.senderId);
}

} // namespace qf
