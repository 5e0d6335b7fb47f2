/*
 * Shows the guild's own page: banner, notice and figures from the guild's data, and a list of
 * member rows drawn anew by updateMemberList(). A tap on a row clones the page's sample menu,
 * fills it with the entries that LegionRules allows, and opens it on the current screen. A choice
 * comes back to the row as an event; the row drops the menu and sends the request, for the graver
 * ones after a confirmation. The rows reach the sample through a static pointer, which the page
 * sets when it is attached and clears when it goes.
 */
#include "game/legion/view/PanelLegionMine.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/model/LegionRules.h"
#include "game/legion/view/LegionNotices.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionEdit.h"
#include "game/legion/view/MsgBoxLegionRecruit.h"
#include "game/role/model/HandlerRole.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/Screen.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using LegionRules::MemberMenuEntry;

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

// The order has to follow the values of MemberMenuEntry, since setupUi() casts an entry to a
// position and onMenuEvent() casts a position back to an entry. Button 4, m_BtnFire, sends index
// 4, and that number alone decides what is done.
constexpr const char* kEntryIds[PanelMemberMenu::kEntryCount] = {
    "m_BtnViewInfo", "m_BtnAddFriend", "m_BtnPromotion",     "m_BtnDemotion",   "m_BtnFire",
    "m_BtnDemise",   "m_BtnDisband",   "m_BtnApplyForChief", "m_BtnQuitLegion",
};

int64_t serverTime() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

int memberLimit() {
    return HandlerCommon::getInstance()->getGlobalInt(GlobalCfg::GuildMaxMembers);
}

} // namespace

// The menu

PanelMemberMenu::~PanelMemberMenu() {
    // open() makes the menu capture the mouse; a menu destroyed while open must give that up, or
    // UiSystem would be left with a window that is gone.
    UiSystem::getInstance()->releaseMouseEvent(this);
}

bool PanelMemberMenu::postAttachedFromXml() {
    m_PanelMenu = bind("m_PanelMenu");
    m_LblName = bind<RichLabel>("m_Picture/m_LblName");
    for (size_t index = 0; index < kEntryCount; ++index) {
        m_entries[index] = bindButton(std::string("m_PanelMenu/") + kEntryIds[index],
                                      [this, index] { onBtnClicked(static_cast<int>(index)); });
        m_entries[index]->setVisible(false);
    }
    return true;
}

void PanelMemberMenu::setupUi(const std::string& name, int64_t selfId, int32_t selfDuty, int64_t targetId,
                              int32_t targetDuty) {
    m_LblName->setText(name);
    // Hidden first, so that only the entries allowed for this pair of players show. The layout
    // step comes last because it goes by visibility.
    for (Button* entry : m_entries)
        entry->setVisible(false);
    const auto entries = LegionRules::menuEntries({.duty = selfDuty,
                                                   .isSelf = selfId == targetId,
                                                   .targetDuty = targetDuty,
                                                   .chiefVoteRunning = legion().core().chiefVoteRunning,
                                                   .isFriend = HandlerSocial::getInstance()->isFriend(targetId)});
    for (const MemberMenuEntry entry : entries)
        m_entries[static_cast<size_t>(entry)]->setVisible(true);
    updateSizeAndChildrenPos();
}

void PanelMemberMenu::updateSizeAndChildrenPos() {
    // Hidden entries take no room. With three visible buttons 40 high and a gap of 4, they stand
    // at 0, 44 and 88, and the panel becomes 132 high, the last gap included.
    float y = 0;
    for (Button* entry : m_entries) {
        if (!entry->isVisible())
            continue;
        entry->setPosition(0, y, 0);
        y += entry->getHeight() + kEntryGap;
    }
    m_PanelMenu->setSize(m_PanelMenu->getWidth(), y, 0);
    setSize(getWidth(), m_PanelMenu->getPosition().y + m_PanelMenu->getHeight() + kBottomMargin, 0);
}

void PanelMemberMenu::open(const Vector3& screenPoint) {
    Screen* screen = UiSystem::getInstance()->getCurrentScreen();
    if (!screen)
        return;
    // The screen shows the design area whole in height, and as much of its width as the device has: the menu keeps
    // within the UI's width, and within the visible edge where the device is narrower than that.
    const float deviceWidth = CoordinateUtil::getDeviceSizeInDesignSpace().x;
    const Vector3& design = UiSystem::getInstance()->getDesignSize();
    // The visible strip is centred on the design area. For a design width of 1000 and a device
    // width of 800 its right edge is 900, so a menu 200 wide asked for at 750 moves to 700; with a
    // device width of 1200 the limit is 1000.
    const float right = std::min(design.x, (design.x + deviceWidth) / 2);
    Vector3 at = screenPoint;
    if (at.x + getWidth() > right)
        at.x = right - getWidth();
    if (at.y + getHeight() > design.y)
        at.y = design.y - getHeight();
    if (getParent() != screen)
        screen->addChild(static_cast<IWindow*>(this));
    CoordinateUtil::setScreenPosition(this, at);
    setVisible(true);
    UiSystem::getInstance()->captureMouseEvent(this);
}

bool PanelMemberMenu::onPreTouchCancelled(const Vector3& /*point*/) {
    close();
    return true;
}

void PanelMemberMenu::close() {
    // Detaches without destroying: the row keeps the menu and may open it again. Without a parent
    // only the capture is released, so a second call finds nothing to detach.
    UiSystem::getInstance()->releaseMouseEvent(this);
    if (IWindow* parent = getParent())
        parent->detachChild(this);
}

void PanelMemberMenu::onPostTouchEnd(const Vector3& point, IWindow* /*handler*/) {
    // The point is relative to the menu, and one exactly on the edge counts as outside. Closing
    // then comes first, so that the capture is given up before the touch is sent on.
    if (point.x > 0 && point.x < getWidth() && point.y > 0 && point.y < getHeight())
        return;
    close();
    // The touch was meant for what lies under the finger: another member's row opens its own menu at once.
    UiSystem::getInstance()->systemTouchEnd(UiSystem::getInstance()->getTouchPoint());
}

void PanelMemberMenu::onBtnClicked(int index) {
    dispatchEvent(PanelMemberMenuEvent::MENU_SELECTED, {.index = index});
}

// A member's row

PanelLegionMemberItem::~PanelLegionMemberItem() {
    // updateMemberList() clears the rows, perhaps with a menu open. The menu hangs on the screen,
    // not on the row, so it has to be taken off separately.
    dropMenu();
}

bool PanelLegionMemberItem::postAttachedFromXml() {
    m_PicBgOthers = bind<Picture>("m_PicBgOthers");
    m_PicBgSelf = bind<Picture>("m_PicBgSelf");
    m_LblName = bind<RichLabel>("m_LblName");
    m_LblDuty = bind<RichLabel>("m_LblDuty");
    m_LblLogin = bind<RichLabel>("m_LblLogin");
    m_LblLevel = bind<RichLabel>("m_LblLevel");
    m_LblActivity = bind<RichLabel>("m_LblActivity");
    m_PicHead = bind<PictureCard>("m_PicHead");
    return true;
}

void PanelLegionMemberItem::setupUi(const _ST_MEMBER_INFO& member) {
    m_playerId = member.playerId;
    m_duty = member.duty;
    // The time since the last login is measured on the server's clock: 5000 less 1400 gives 3600.
    // saturatingSub() stops at the limits of the type instead of overflowing on extreme values.
    const std::string login =
        member.online ? tr("LEGION_MGR_ONLINE")
                      : trMarkup("LEGION_MGR_MEMBER_INFO_LOGIN_#0",
                                 TimeUtil::getHumanReadableDurations(saturatingSub(serverTime(), member.lastLogin)));
    m_LblName->setText(StringUtilEx::formatSystemFont(member.name, false));
    m_LblDuty->setText(LegionNotices::dutyText(member.duty));
    m_LblLogin->setText(login);
    m_LblLogin->setTextColorStyle(member.online ? "cs_GreenTxt" : "cs_gray");
    m_LblLevel->setText(trMarkup("LEGION_MGR_MEMEBER_LV_#0", member.level));
    m_LblActivity->setText(std::to_string(member.activity));
    m_PicHead->setHeroInfo(member.portraitHero, GameDefine::CARD_SIZE::Small);
    const bool isSelf = member.playerId == HandlerRole::getInstance()->getPlayerId();
    m_PicBgSelf->setVisible(isSelf);
    m_PicBgOthers->setVisible(!isSelf);
}

void PanelLegionMemberItem::onPostTouchEnd(const Vector3& point, IWindow* /*handler*/) {
    const int64_t self = HandlerRole::getInstance()->getPlayerId();
    if (LegionRules::isChiefAmongOthers(legion().getDuty(), m_playerId == self, legion().getNumMember()))
        return;
    // Built on the first tap and kept for later ones, which only open it at the new point. Without
    // a sample, or without a layout to clone it from, the tap does nothing.
    if (!m_menu) {
        if (!s_menuSample || !s_menuSample->hasLayoutSource())
            return;
        m_menu = cloneWindow(*s_menuSample);
        if (!m_menu)
            return;
        m_menu->setupUi(m_LblName->getText(), self, legion().getDuty(), m_playerId, m_duty);
        m_menu->registerEvent(PanelMemberMenuEvent::MENU_SELECTED, this, &PanelLegionMemberItem::onMenuEvent);
    }
    // The touch is relative to the row: a row at (100, 300) touched at (50, 20) asks for the menu
    // at (150, 320), which open() then fits to the screen.
    m_menu->open(CoordinateUtil::getScreenPosition(this) + point);
}

void PanelLegionMemberItem::dropMenu() {
    if (!m_menu)
        return;
    // Taken off the screen at once but destroyed later: onMenuEvent() gets here from a click on
    // one of the menu's own buttons, which is still being handled.
    m_menu->close();
    UiSystem::getInstance()->destroyLater(std::move(m_menu));
}

// The member list is drawn anew as members join, leave or change rank, also while the player is asked: the yes is for
// the member who was tapped.
void PanelLegionMemberItem::ask(std::string_view key, void (*onYes)(int64_t playerId)) {
    confirm(tr(key), {rowAnswerReceiver(*this), [onYes, playerId = m_playerId] { onYes(playerId); }});
}

void PanelLegionMemberItem::onMenuEvent(const PanelMemberMenuEvent& event) {
    using enum MemberMenuEntry;
    dropMenu();
    switch (MemberMenuEntry{event.index}) {
    case Details: legion().queryLegionMemberDetail(m_playerId); break;
    case AddFriend: HandlerSocial::getInstance()->applyForFriend(m_playerId, true); break;
    case Promote:
        ask("LEGION_MGR_CONFIRM_PROMOTION", [](int64_t id) { legion().prompoteLegionMember(id, true); });
        break;
    case Demote:
        ask("LEGION_MGR_CONFIRM_DEMOTION", [](int64_t id) { legion().prompoteLegionMember(id, false); });
        break;
    case Dismiss: ask("LEGION_MGR_CONFIRM_FIRE", [](int64_t id) { legion().fireLegionMember(id); }); break;
    case HandOver: ask("LEGION_MGR_CONFIRM_DEMISE", [](int64_t id) { legion().demiseChief(id); }); break;
    // Disbanding and leaving end in the same request and differ only in the question; neither
    // needs the id.
    case Disband: ask("LEGION_MGR_CONFIRM_DISBAND", [](int64_t) { legion().quitLegion(); }); break;
    case ApplyForChief: legion().applyForChief(); break;
    case Leave: ask("LEGION_MGR_CONFIRM_QUIT_LEGION", [](int64_t) { legion().quitLegion(); }); break;
    }
}

// The page

PanelLegionMine::~PanelLegionMine() {
    // The sample belongs to this page, so the rows' static pointer must not outlast it; with null,
    // a tap builds no menu.
    PanelLegionMemberItem::setMenuSample(nullptr);
}

bool PanelLegionMine::postAttachedFromXml() {
    m_BtnApp = bindButton("m_PanelInfo/m_BtnApp", &PanelLegionMine::onBtnAppClicked);
    m_BtnInvite = bindButton("m_PanelInfo/m_BtnInvite", &PanelLegionMine::onBtnInviteClicked);
    m_BtnEdit = bindButton("m_PanelInfo/m_BtnEdit", &PanelLegionMine::onBtnEditClicked);
    m_LblName = bind<RichLabel>("m_PanelInfo/m_LblName");
    m_LblActivity = bind<RichLabel>("m_PanelInfo/m_PanelActivity/m_PicActivity/m_LblActivity");
    m_LblNumMember = bind<RichLabel>("m_PanelInfo/m_LblNumMember");
    m_LblLimitedLv = bind<RichLabel>("m_PanelInfo/m_LblLimitedLv");
    m_LblNotice = bind<RichLabel>("m_PanelInfo/m_LblNotice");
    m_PicBanner = bind<Picture>("m_PanelInfo/m_BtnFlag/m_PicBanner");
    m_PicNoticeBg = bind<Picture>("m_PanelInfo/m_PicNoticeBg");
    m_rows.bind(*this, "m_ListMember/m_PanelTemplateItem");
    auto* menu = bind<PanelMemberMenu>("m_PanelMemberMenu");
    // The sample is lifted out of the page, so that it serves only for cloning. The pointer from
    // takeChild() has to let go before m_menuSample takes the same window, as two owners would
    // delete it twice.
    if (IWindow* parent = menu->getParent()) {
        std::unique_ptr<IWindow> taken = parent->takeChild(menu);
        taken.release();
        m_menuSample.reset(menu);
    }
    PanelLegionMemberItem::setMenuSample(m_menuSample.get());
    // setupUi() starts from these stored sizes rather than the present ones, so repeated calls do
    // not widen the notice further.
    m_noticeSize = m_LblNotice->getSize();
    m_noticeBgSize = m_PicNoticeBg->getSize();
    return true;
}

void PanelLegionMine::onBtnAppClicked() {
    MsgBoxLegionApp::getInstance()->showModalFor(ScreenId::LegionMgr);
}

void PanelLegionMine::onBtnInviteClicked() {
    MsgBoxLegionRecruit::getInstance()->setupUi();
    MsgBoxLegionRecruit::getInstance()->showModalFor(ScreenId::LegionMgr);
}

void PanelLegionMine::onBtnEditClicked() {
    MsgBoxLegionEdit::getInstance()->setupUi();
    MsgBoxLegionEdit::getInstance()->showModalFor(ScreenId::LegionMgr);
}

void PanelLegionMine::setupUi() {
    const LegionCore& guild = legion().core();
    const bool isOfficer = guild.duty > LegionDuty::Member;
    for (Button* button : {m_BtnEdit, m_BtnInvite, m_BtnApp})
        button->setVisible(isOfficer);
    m_LblName->setText(StringUtilEx::formatSystemFont(guild.guildName, false));
    m_LblName->setTip(m_LblName->getText());
    m_PicBanner->setPieceInfo(ConfigLegionFlag::getLegionFlagPieceId(guild.bannerId));
    const HandlerCommon& common = *HandlerCommon::getInstance();
    m_LblActivity->setText(std::to_string(guild.activity));
    m_LblActivity->setTip(trMarkup("LEGION_MGR_ACTIVITY_TIP_#0_#1", common.getGlobalInt(GlobalCfg::GuildActivityFirst),
                                   common.getGlobalInt(GlobalCfg::GuildActivityThird)));
    setMemberCount();
    m_LblLimitedLv->setText(trMarkup("LEGION_MGR_LIMITED_LV_#0", guild.joinLevel));
    // A copy, so that the vote's line is added to the shown text and not to the guild's notice.
    // With a vote ending at 5000 and the clock at 2000, chiefVoteDays() gets 3000; from 5000 on
    // the line is left out.
    std::string notice = guild.notice;
    const int64_t now = serverTime();
    if (guild.chiefVoteEnd > 0 && guild.chiefVoteRunning && guild.chiefVoteEnd > now)
        notice += trMarkup("LEGION_MGR_CHIEF_VOTE_END_TIME_#0",
                           LegionRules::chiefVoteDays(saturatingSub(guild.chiefVoteEnd, now)));
    // At a stored width of 300 and an extra of 60, a plain member gets 360 and, once promoted, 300
    // again.
    const float wider = isOfficer ? 0 : kWiderNotice;
    m_LblNotice->setSize(m_noticeSize.x + wider, m_noticeSize.y, m_noticeSize.z);
    m_LblNotice->setText(StringUtilEx::formatSystemFont(notice, false));
    m_PicNoticeBg->setSize(m_noticeBgSize.x + wider, m_noticeBgSize.y, m_noticeBgSize.z);
}

void PanelLegionMine::setMemberCount() {
    m_LblNumMember->setText(trMarkup("LEGION_MGR_NUM_MEMBER_#0_#1", legion().getNumMember(), memberLimit()));
}

void PanelLegionMine::updateMemberList() {
    m_rows.clear();
    m_rows.show(legion().getMemberList(), &PanelLegionMemberItem::setupUi);
    // Set here too, because a new member list can arrive without a call of setupUi().
    setMemberCount();
}

} // namespace qf
