/*
 * Drives the guild's screen: picks the page under the tab bar, asks HandlerLegion for what that
 * page shows, and redraws when the answers come back as events. On entry the listeners are
 * registered first, then queryInitInfo() sends the requests for the current tab; the listeners
 * read the state from HandlerLegion rather than keep a copy here. Answers to member actions become
 * a notice or a redrawn list. onLegionChanged() listens beyond the single visit and takes the
 * guild's screens off the stack when the guild is lost.
 */
#include "game/legion/view/PanelLegionMgr.h"

#include "base/TimeUtil.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/Guards.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/PictureMarking.h"
#include "game/common/view/ScreenMgr.h"
#include "game/legion/model/HandlerLegion.h"
#include "game/legion/view/LegionStoreItem.h"
#include "game/legion/view/MsgBoxLegionApp.h"
#include "game/legion/view/MsgBoxLegionEdit.h"
#include "game/legion/view/MsgBoxLegionFlag.h"
#include "game/legion/view/MsgBoxLegionMemberInfo.h"
#include "game/legion/view/MsgBoxLegionRecruit.h"
#include "game/legion/view/PanelLegionMine.h"
#include "game/legion/view/PanelLegionWar.h"
#include "game/legionwar/view/MsgBoxLegionShipList.h"
#include "game/legionwar/view/MsgBoxLegionTargetInfo.h"
#include "game/legionwar/view/MsgBoxLegionWarRank.h"
#include "game/legionwar/view/PanelLegionNewWar.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/PanelTitleBar.h"
#include "game/shop/model/HandlerMall.h"
#include "game/social/model/HandlerSocial.h"
#include "gui/controls/Button.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/GuildMembership.h"

#include <algorithm>
#include <iterator>

namespace qf {
namespace {

HandlerLegion& legion() {
    return *HandlerLegion::getInstance();
}

using LegionEvent = HandlerLegionEvent;

using DetailResult = MsgGetGuildMemberDetailResult::Result;
// Ok is absent because onMemberDetailInfo() handles it before it looks here. The promotion,
// dismissal and leaving tables below leave out success for the same reason.
constexpr ResultText<DetailResult> kDetailTexts[] = {
    {DetailResult::InvalidTarget, "LEGION_MGR_INVALID_TARGET"},
    {DetailResult::NoPermission, "LEGION_MGR_NO_PERMISSION"},
};

using PromoteResult = MsgPrompoteGuildMemberResult::Result;
constexpr ResultText<PromoteResult> kPromoteTexts[] = {
    {PromoteResult::InvalidTarget, "LEGION_MGR_INVALID_TARGET"},
    {PromoteResult::ViceChiefsFull, "LEGION_MGR_VICE_FULL"},
    {PromoteResult::NoPermission, "LEGION_MGR_NO_PERMISSION"},
    {PromoteResult::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

using FireResult = MsgFireGuildMemberResult::Result;
constexpr ResultText<FireResult> kFireTexts[] = {
    {FireResult::NoPermission, "LEGION_MGR_NO_PERMISSION"},
    {FireResult::InvalidTarget, "LEGION_MGR_INVALID_TARGET"},
    {FireResult::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

using LeaveResult = MsgLeaveGuildResult::Result;
constexpr ResultText<LeaveResult> kLeaveTexts[] = {
    {LeaveResult::GuildNotEmpty, "LEGION_MGR_LEGION_NO_EMPTY"},
    {LeaveResult::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

using DemiseResult = MsgAssignGuildChiefResult::Result;
// Ok has a text here, and in the table below, because onDemiseChiefResult() and
// onApplyForChiefResult() have no branch for success: the notice is their whole effect.
constexpr ResultText<DemiseResult> kDemiseTexts[] = {
    {DemiseResult::Ok, "LEGION_MGR_DEMISE_SUCCESS"},
    {DemiseResult::InvalidTarget, "LEGION_MGR_INVALID_TARGET"},
    {DemiseResult::NoPermission, "LEGION_MGR_NO_PERMISSION"},
    {DemiseResult::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

using ChiefResult = MsgApplyForGuildChiefResult::Result;
constexpr ResultText<ChiefResult> kChiefTexts[] = {
    {ChiefResult::Ok, "LEGION_MGR_APPLY_FOR_CHIEF_SUCCESS"},
    {ChiefResult::InvalidTime, "LEGION_MGR_APPLY_INVALID_TIME"},
    {ChiefResult::InvalidDuty, "LEGION_MGR_APPLY_INVALID_DUTY"},
    {ChiefResult::AlreadyApplied, "LEGION_MGR_APPLY_ALREADY"},
    {ChiefResult::SystemError, "LEGION_MGR_SYSTEM_ERROR"},
};

/// The screens that show the player's own guild, the one that the others are opened from last.
constexpr ScreenId kGuildScreens[] = {ScreenId::LegionCopy, ScreenId::LegionNewWarSelectGroup,
                                      ScreenId::LegionNewWarMilitary, ScreenId::LegionMgr};

/// The guild's screens leave the stack, wherever they stand in it; once gone, they are not left again. The boxes shown
/// for them go with them: they act for a guild that is no longer the player's, and would stand over the lobby. Those
/// below the top go first, so that only the screen the player comes back to is entered.
void leaveGuildScreen() {
    ScreenMgr& screens = *ScreenMgr::getInstance();
    // Read once, before anything is erased, so that the loop and the last step agree on which
    // screen was on top. With LegionMgr in the stack and LegionCopy on top, the loop erases
    // LegionMgr and LegionCopy goes last.
    const ScreenId top = screens.getCurScreenId();
    for (const ScreenId id : kGuildScreens) {
        if (id != top)
            screens.eraseScreen(id);
    }
    // A top screen that is not one of the guild's stays where it is.
    if (std::ranges::find(kGuildScreens, top) != std::end(kGuildScreens))
        screens.eraseScreen(top);
}

void reportToHost(MsgLocAction::ACTION_TYPE type, int64_t value) {
    // The guild's name and id are read at this moment, so the report has to be made while the
    // handler still holds those of the guild concerned.
    HandlerMisc::requestAction(type, value, legion().core().guildName, legion().getGuildId());
}

} // namespace

bool PanelLegionMgr::postAttachedFromXml() {
    bind<PanelTitleBar>("m_TitleBar")->setTitle("LEGION_MGR_TITLE");
    m_PanelMgr = bind("m_PanelMgr");
    m_BtnHelp = bindButton("m_BtnHelp", &PanelLegionMgr::onBtnHelpClicked);
    m_TabBar = bind<TabBar>("m_PanelMgr/m_ScrollContainer1/m_TabBar");
    m_TabButton3 = bind<TabButton>("m_PanelMgr/m_ScrollContainer1/m_TabBar/m_TabButton3");
    m_PanelLegionMine = bind<PanelLegionMine>("m_PanelMgr/m_PanelLegionMine");
    m_PicAppNotice = bind<PictureMarking>("m_PanelMgr/m_PanelLegionMine/m_PanelInfo/m_BtnApp/m_PicAppNotice");
    m_LblStoreCredit = bind<RichLabel>("m_PanelMgr/m_PanelStores/m_PicActionBg/m_LblStoreCredit");
    m_LblStorePoint = bind<RichLabel>("m_PanelMgr/m_PanelStores/m_PicActionBg_1/m_LblStorePoint");
    m_LblLimitTime = bind<RichLabel>("m_PanelMgr/m_PanelStores/m_Panel/m_Picture1/m_LblLimitTime");
    m_BtnRefresh =
        bindButton("m_PanelMgr/m_PanelStores/m_Panel/m_BtnRefresh", &PanelLegionMgr::onBtnRefreshStoreClicked);
    // The row has to be bound before the grid is emptied, since its path leads through the grid.
    // onStoreItemUpdate() later fits the list to the goods.
    m_storeItems.bind(*this, "m_PanelMgr/m_PanelStores/m_ListStore/m_Panel0");
    // Whatever else the layout put in the grid is no goods of the store.
    bind("m_PanelMgr/m_PanelStores/m_ListStore")->removeAllChildren();
    m_storeItems.shrinkFromFront();
    m_PicWarNotice = bind<PictureMarking>("m_PanelMgr/m_ScrollContainer1/m_TabBar/m_TabButton3/m_PicWarNotice");
    m_PanelWar = bind<PanelLegionWar>("m_PanelMgr/m_PanelWar");
    m_PanelWarNew = bind<PanelLegionNewWar>("m_PanelMgr/m_PanelWarNew");
    m_PicWarNotice->setVisible(false);
    m_PicAppNotice->setCount(0);
    m_handlerEvents.listen(*m_TabBar, TabBarEvent::TAB_CHANGED, &PanelLegionMgr::onTabChanged);
    // For the panel's whole life: a guild lost while a screen opened from here (a dungeon, a deck editor) stands over
    // this one must take this one away too, or the way back would lead to a guild that is no longer the player's.
    m_handlerEvents.listen(legion(), LegionEvent::LEGION_CHANGED, &PanelLegionMgr::onLegionChanged);
    return true;
}

bool PanelLegionMgr::initialize() {
    m_TabBar->showTab(TabDungeon, true, true);
    return true;
}

int PanelLegionMgr::currentTab() const {
    return m_TabBar->getCurrentTab();
}

void PanelLegionMgr::selectTab(TAB_INDEX index) {
    m_TabBar->selectTab(index);
    // The store hides the bar and the help button, and another page brings both back.
    // onPostExitScreen() does so as well, so that a visit to the store does not leave the next
    // entry without them.
    const bool standsAlone = index == TabStore;
    m_TabBar->setVisible(!standsAlone);
    m_BtnHelp->setVisible(!standsAlone);
}

void PanelLegionMgr::onPreEnterScreen() {
    // These listeners last for one visit, unlike those in m_handlerEvents. They are in place
    // before queryInitInfo() below sends its requests, so that the answers find them.
    Subscriptions& events = whileShown();
    events.listen(legion(),
                  {LegionEvent::LEGION_APPLICATION_LIST, LegionEvent::APPROVE_APPLICATION_RESULT,
                   LegionEvent::NEW_LEGION_APPLICATION},
                  [this] { onNewLegionApply(); });
    events.listen(legion(), LegionEvent::LEGION_DETAIL_INFO, [this] { onLegionDetailInfo(); });
    events.listen(legion(), LegionEvent::LEGION_MEMBER_LIST, [this] { onLegionMemberList(); });
    events.listen(legion(), LegionEvent::MEMBER_DETAIL_INFO,
                  [this](const HandlerLegionEvent& event) { onMemberDetailInfo(event); });
    events.listen(legion(), LegionEvent::PROMPT_MEMBER_RESULT,
                  [this](const HandlerLegionEvent& event) { onPrompoteMemberResult(event); });
    events.listen(legion(), LegionEvent::FIRE_MEMBER_RESULT,
                  [this](const HandlerLegionEvent& event) { onFireMemberResult(event); });
    events.listen(legion(), LegionEvent::QUIT_LEGION_RESULT,
                  [this](const HandlerLegionEvent& event) { onQuitLegionResult(event); });
    events.listen(legion(), LegionEvent::DEMISE_CHIEF_RESULT,
                  [this](const HandlerLegionEvent& event) { onDemiseChiefResult(event); });
    events.listen(legion(), LegionEvent::APPLY_FOR_CHIEF_RESULT,
                  [this](const HandlerLegionEvent& event) { onApplyForChiefResult(event); });
    events.listen(legion(), LegionEvent::LEGION_INFO_SYNC, [this] { updateLegionDetailInfo(); });
    events.listen(legion(), LegionEvent::DUTY_CHANGED, [this] { queryInitInfo(); });
    events.listen(legion(), LegionEvent::LEGION_STORE_UPDATE, [this] { onStoreItemUpdate(); });
    events.listen(legion(), LegionEvent::WAR_INFO_UPDATE, [this] { onWarInfoUpdate(); });
    events.listen(legion(), LegionEvent::WAR_CLOSED, [this] { onWarClosed(); });
    events.listen(legion(), LegionEvent::LEGION_NEWWAR_TAB_STORE, [this] { onWarTabStoreWind(); });
    m_PanelWar->onPreEnterScreen();
    m_PanelWarNew->onPreEnterScreen(currentTab() == TabNewWar);
    m_TabButton3->setVisible(isFeatureOn(Feature::LegionWar));
    m_TabBar->updateTabPos();
    m_storeTimer = everySecond({this, &PanelLegionMgr::updateStoreCD});
    queryInitInfo();
    updateLegionDetailInfo();
    // With the war feature on, onWarInfoUpdate() picks the music when the war's information
    // arrives. Without it queryInitInfo() does not ask for that information, so the music is
    // picked here.
    if (!isFeatureOn(Feature::LegionWar))
        playBgm();
}

void PanelLegionMgr::onPostExitScreen() {
    m_PanelWar->onPostExitScreen();
    m_PanelWarNew->onPostExitScreen();
    m_TabBar->setVisible(true);
    m_BtnHelp->setVisible(true);
    m_storeTimer = {};
}

// Runs on entry, on a change of duty and, if this screen is on top, on a change of guild. It sends
// requests for the page in view and leaves the drawing to the listeners. The application list is
// asked for only by those above a plain member.
void PanelLegionMgr::queryInitInfo() {
    switch (currentTab()) {
    case TabMine:
        HandlerSocial::getInstance()->queryFriendList();
        legion().queryLegionDetail();
        legion().queryLegionMemberList();
        if (legion().getDuty() > LegionDuty::Member)
            legion().queryLegionApplicationList();
        break;
    case TabNewWar:
        legion().queryLegionMemberList();
        legion().queryLegionDetail();
        break;
    case TabStore:
        legion().queryLegionStore();
        HandlerMall::requestShopFlagClear(EShopType::SHOP_TYPE_LEGION);
        break;
    default: break;
    }
    // Coming back from choosing an attack team, the war is asked for once the fight is over.
    if (isFeatureOn(Feature::LegionWar) && !m_PanelWar->isReturning())
        legion().queryWarMainInfo();
    // Cleared whether or not the query was held back, so the mark skips a single request and the
    // next call asks again.
    m_PanelWar->clearReturning();
}

void PanelLegionMgr::onTabChanged(const TabBarEvent& event) {
    switch (event.index) {
    case TabMine:
        legion().queryLegionMemberList();
        legion().queryLegionDetail();
        break;
    case TabNewWar: m_PanelWarNew->randomLocationHold(false, true); break;
    case TabStore: legion().queryLegionStore(); break;
    case TabWar: legion().queryWarMainInfo(); break;
    default: break;
    }
    // Chosen from the war state known so far. On the war tab the answer to the query above leads
    // to onWarInfoUpdate(), which chooses again.
    playBgm();
}

void PanelLegionMgr::playBgm() {
    SoundMgr& sound = *SoundMgr::getInstance();
    // Both conditions are needed: a running war does not change the music on the store tab, nor
    // does the war tab before the war has begun.
    if (currentTab() == TabWar && legion().isLegionWarStart())
        sound.playBgm("sound/map/legion_war.mp3");
    else
        sound.playBgm2("sound/lobby/main_theme_1.mp3", "sound/lobby/main_theme_2.mp3");
}

void PanelLegionMgr::onBtnHelpClicked() {
    using enum ConfigHelp::HELP_MODE;
    const ConfigHelp::HELP_MODE mode = currentTab() == TabWar      ? GuildWar
                                       : currentTab() == TabNewWar ? GuildWarehouse
                                                                   : Guild;
    MsgBoxHelp::getInstance()->setupUi(mode);
    MsgBoxHelp::getInstance()->showModal();
}

void PanelLegionMgr::onNewLegionApply() {
    // Three events lead here: a list that arrived, an application answered and a new one. The mark
    // is set from the handler's count instead of being added to, so a repeated event does not
    // count twice.
    m_PicAppNotice->setCount(legion().core().pendingApplications);
}

void PanelLegionMgr::onLegionDetailInfo() {
    m_PanelLegionMine->setupUi();
    updateLegionDetailInfo();
}

void PanelLegionMgr::onLegionMemberList() {
    m_PanelLegionMine->updateMemberList();
}

void PanelLegionMgr::onMemberDetailInfo(const HandlerLegionEvent& event) {
    if (DetailResult{event.result} != DetailResult::Ok) {
        noticeResult(kDetailTexts, DetailResult{event.result});
        return;
    }
    // The member may be gone from the handler's list when the answer comes; then no box is opened.
    if (const _ST_MEMBER_INFO* member = legion().getMemberInfo(event.targetId)) {
        MsgBoxLegionMemberInfo::getInstance()->setupUi(*member);
        MsgBoxLegionMemberInfo::getInstance()->showModalFor(ScreenId::LegionMgr);
    }
}

void PanelLegionMgr::onPrompoteMemberResult(const HandlerLegionEvent& event) {
    const auto result = PromoteResult{event.result};
    // Two codes count as success, and neither brings a notice: the redrawn list is the answer.
    if (result == PromoteResult::Ok || result == PromoteResult::AlsoOk)
        m_PanelLegionMine->updateMemberList();
    else
        noticeResult(kPromoteTexts, result);
}

void PanelLegionMgr::onFireMemberResult(const HandlerLegionEvent& event) {
    const auto result = FireResult{event.result};
    if (result != FireResult::Ok) {
        noticeResult(kFireTexts, result);
        return;
    }
    reportToHost(MsgLocAction::ACTION_TYPE::GuildMemberDismissed, event.targetId);
    m_PanelLegionMine->updateMemberList();
}

void PanelLegionMgr::onQuitLegionResult(const HandlerLegionEvent& event) {
    const auto result = LeaveResult{event.result};
    if (result != LeaveResult::Ok) {
        noticeResult(kLeaveTexts, result);
        return;
    }
    // The order matters: the report reads the guild's name and id from the handler, the screens go
    // next, and only then is HandlerRole told. A LEGION_CHANGED that finds LegionMgr no longer in
    // the stack is then passed over by onLegionChanged().
    reportToHost(MsgLocAction::ACTION_TYPE::GuildLeft, event.targetId);
    leaveGuildScreen();
    HandlerRole::getInstance()->onQuitLegion();
}

void PanelLegionMgr::onDemiseChiefResult(const HandlerLegionEvent& event) {
    noticeResult(kDemiseTexts, DemiseResult{event.result});
}

void PanelLegionMgr::onApplyForChiefResult(const HandlerLegionEvent& event) {
    noticeResult(kChiefTexts, ChiefResult{event.result});
}

void PanelLegionMgr::onLegionChanged(const HandlerLegionEvent& event) {
    const ScreenMgr& screens = *ScreenMgr::getInstance();
    // Three cases follow: with a guild, new queries are sent if this screen is on top; without one
    // and with the screen not open, nothing is to be done; without one and with the screen still
    // in the stack, it has to go.
    const bool isEntered = screens.getCurScreenId() == ScreenId::LegionMgr;
    if (legion().hasGuild()) {
        // Under another screen, the entry that brings this one back asks for everything anew.
        if (isEntered)
            queryInitInfo();
        return;
    }
    // For a player dismissed while LegionCopy stands over this screen, isEntered is false but
    // isInStack() is true, so both screens are taken away.
    if (!isEntered && !screens.isInStack(ScreenId::LegionMgr))
        return;
    // Leaving of his own accord has taken the screen away already; only a dismissal still has it to leave.
    leaveGuildScreen();
    if (!event.flag)
        alert(tr("LEGION_MGR_KICK_OUT"));
}

void PanelLegionMgr::onWarInfoUpdate() {
    // The mark calls to a war that is running and not yet joined; once the player has joined or
    // the war is over, the next update hides it.
    m_PicWarNotice->setVisible(legion().isLegionWarStart() && !legion().getTransportWar().joined);
    m_PanelWar->setupUi();
    playBgm();
}

void PanelLegionMgr::onWarClosed() {
    // On another tab nothing is asked: onTabChanged() queries the war when the player turns to its
    // page.
    if (currentTab() != TabWar)
        return;
    // The yes button alone: it asks for the war's information again.
    confirm(tr("LEGION_WAR_CLOSE_NOTIFY"), {this, [] { legion().queryWarMainInfo(); }}, {.noButton = false});
}

// The store

void PanelLegionMgr::onStoreItemUpdate() {
    const size_t count = legion().getStoreItemList().size();
    // Fitted first, so that the indices below have their rows; 6 goods use 0 to 5. For an empty
    // store the loop does not run, and the countdown is still brought up to date.
    m_storeItems.fit(count);
    for (size_t index = 0; index < count; ++index)
        m_storeItems[index].setItemIndex(static_cast<int>(index));
    updateStoreCD();
}

void PanelLegionMgr::updateStoreCD() {
    // Counted against the server's clock, so a wrongly set device does not shift the time. Besides
    // the timer, onStoreItemUpdate() calls this, so a new refresh time shows without waiting for
    // the next second.
    const int64_t left = legion().getStore().secondsToRefresh(HandlerHeartbeat::getInstance()->getServerTime());
    m_LblLimitTime->setText(TimeUtil::getTimeDurationStringHMS(left));
}

void PanelLegionMgr::updateLegionDetailInfo() {
    // The two amounts have different sources: the credit comes with the guild's data, the points
    // from the player's balances. Each is read once per call, so label and tip show the same
    // number.
    const int32_t credit = legion().core().guildCredit;
    const auto points = HandlerRole::getInstance()->getBalance(money_type::GuildPoint);
    m_LblStoreCredit->setText(std::to_string(credit));
    m_LblStoreCredit->setTip(trMarkup("LEGION_MGR_CREDIT_TIP_#0", credit));
    m_LblStorePoint->setText(std::to_string(points));
    m_LblStorePoint->setTip(trMarkup("LEGION_MGR_LEGION_POINT_TIP_#0", points));
}

void PanelLegionMgr::onBtnRefreshStoreClicked() {
    HandlerCommon::getInstance()->requestNormalBuy(1, E_NORMAL_BUY_TYPE::GuildStoreRefresh);
}

void PanelLegionMgr::onWarTabStoreWind() {
    // Asks the tab bar itself instead of this class's selectTab(), so the bar and the help button
    // keep the visibility they have.
    if (currentTab() != TabStore)
        m_TabBar->selectTab(TabStore);
}

} // namespace qf
