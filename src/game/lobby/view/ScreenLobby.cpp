#include "game/lobby/view/ScreenLobby.h"

#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/SoundMgr.h"
#include "game/common/view/NoticePasses.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/HandlerMisc.h"
#include "game/lobby/model/HandlerNotice.h"
#include "game/lobby/view/PanelLobbyEntries.h"
#include "game/lobby/view/PanelRoleHead.h"
#include "game/login/model/AccountMgr.h"
#include "gui/actions/Actions.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "protocol/messages/Chat.h"

#include <algorithm>

namespace qf {
namespace {

/// The narrowest screen, a tablet's: the entries take three lines beside the player's head at every shape.
constexpr float kNarrowestAspect = 4.0f / 3;
/// The middle of the scene's bottom edge, which a smaller scene keeps where it was.
constexpr Vector3 kSceneStandsOn{0.5f, 1, 0};

/// Each window that names an action in the layout, such as a cloud.
void addOwnActions(IWindow& window, ActionCombine& actions) {
    if (!window.getActionId().empty())
        actions.addAction(act::load(&window));
    for (IWindow* child : window.getChildren())
        addOwnActions(*child, actions);
}

} // namespace

PanelLobby::PanelLobby() : PanelEntryPage({LobbyPlace::Scene, LobbyPlace::Bar, LobbyPlace::Side, LobbyPlace::Events}) {}

bool PanelLobby::postAttachedFromXml() {
    m_Scene = bind("m_Scene");
    m_PanelHead = bind<PanelRoleHead>("m_PanelHead");
    m_PanelBar = bind<PanelLobbyBottom>("m_PanelBar");
    m_PanelSide = bind<PanelLobbyEntries>("m_PanelSide");
    m_PanelEvents = bind<PanelLobbyEntries>("m_PanelEvents");
    m_PanelNotice = bind("m_PanelNotice");
    m_LblNotice = m_PanelNotice->bind<RichLabel>("m_LblNotice");
    m_PanelNotice->setTouchable(false);
    m_PanelNotice->setVisible(false);
    return true;
}

void PanelLobby::reset() {
    PanelEntryPage::reset();
    m_isFirstVisit = true;
    m_offeredRewards.clear();
}

void PanelLobby::onPreEnterScreen() {
    fitSceneBelowEntries();
    PanelEntryPage::onPreEnterScreen();
    m_PanelHead->onShow();
    animateScene();
    SoundMgr::getInstance()->playBgm2("sound/lobby/main_theme_1.mp3", "sound/lobby/main_theme_2.mp3");
    m_isShown = true;
    whileShown().listen(*HandlerCommon::getInstance(), HandlerCommonEvent::NEW_NOTICE, &PanelLobby::takeNotices);
    takeNotices();
}

void PanelLobby::fitSceneBelowEntries() {
    // The scene shows a little smaller than its art, as a tablet shows all of it, standing on the bottom bar, so that
    // the lines of entries above it stay clear of the isles at every shape.
    const float narrowest = kNarrowestAspect * UiSystem::getInstance()->getDesignSize().y;
    const float shownShare = std::min(1.0f, narrowest / m_Scene->getWidth());
    m_Scene->setAnchorPoint(kSceneStandsOn);
    m_Scene->setScale(shownShare, shownShare, 1);
}

void PanelLobby::onPostEnterScreen() {
    // The modes tell of their rewards as their answers come, the board game's only after the lobby has asked.
    m_rewardsWatch.clear();
    m_rewardsWatch.listen(*CommonRewards::getInstance(), CommonRewardsEvent::CLAIMABLE_CHANGED,
                          &PanelLobby::offerRewards);
    CommonRewards::getInstance()->askAgain();
    offerRewards();
    if (!std::exchange(m_isFirstVisit, false))
        return;
    HandlerMisc::requestAction(MsgLocAction::ACTION_TYPE::LobbyEntered, 0, currentAccount().ulvoAccessToken);
    HandlerNotice::getInstance()->requestNoticeShow();
}

void PanelLobby::onPostExitScreen() {
    m_rewardsWatch.clear();
    PanelEntryPage::onPostExitScreen();
    ActionMgr::getInstance()->removeActionById(m_sceneActionId);
    // What was queued for the lobby, and for the wars while the player was here, ends as the lobby leaves.
    m_isShown = false;
    HandlerCommon::getInstance()->clearNotice();
    ActionMgr::getInstance()->removeActionById(m_noticeActionId);
    m_LblNotice->setText("");
    m_PanelNotice->setVisible(false);
}

void PanelLobby::takeNotices() {
    HandlerCommon& common = *HandlerCommon::getInstance();
    while (common.hasSysNotice()) {
        const auto notice = common.popFrontSysNotice();
        // A key that the server's table lacks says nothing.
        if (const std::string text = notice ? NoticeQueues::textOf(*notice) : ""; !text.empty())
            hooks.addSystemMsg(text);
    }
    nextNoticeAction();
}

void PanelLobby::nextNoticeAction() {
    HandlerCommon& common = *HandlerCommon::getInstance();
    if (!m_isShown || ActionMgr::getInstance()->isActionRunning(m_noticeActionId))
        return;
    while (common.hasNormalNotice()) {
        const auto notice = common.popFrontNormalNotice();
        const std::string text = notice ? NoticeQueues::textOf(*notice) : "";
        if (text.empty())
            continue;
        NoticePasses{.label = m_LblNotice,
                     .strip = m_PanelNotice,
                     .actionId = m_noticeActionId,
                     .repeats = notice->repeatCount,
                     .onStop = [this] { onNoticeActStop(); }}
            .run(text, this);
        return;
    }
}

void PanelLobby::onNoticeActStop() {
    if (!m_isShown)
        return;
    m_LblNotice->setText("");
    nextNoticeAction();
}

void PanelLobby::offerRewards() {
    std::vector<COMMON_REWARD_tag> rewards = CommonRewards::getInstance()->listClaimable();
    const auto isOffered = [this](const COMMON_REWARD_tag& reward) { return m_offeredRewards.contains(reward.kind); };
    if (std::ranges::all_of(rewards, isOffered))
        return;
    for (const COMMON_REWARD_tag& reward : rewards)
        m_offeredRewards.insert(reward.kind);
    MsgBoxCommonReward::getInstance()->showQueued(
        BoxType::LastReward, [rewards = std::move(rewards)] { MsgBoxCommonReward::getInstance()->setupUi(rewards); });
}

void PanelLobby::updateFunctionLock() {
    for (const LobbyEntry* entry : LobbyEntries::at(LobbyPlace::Scene))
        m_Scene->bind<ButtonLobbyEntry>(entry->id)->setEntry(entry->isAvailable() ? entry : nullptr);
    m_PanelBar->show(LobbyPlace::Bar);
    m_PanelSide->show(LobbyPlace::Side);
    m_PanelEvents->show(LobbyPlace::Events);
}

void PanelLobby::animateScene() {
    auto actions = act::combine();
    addOwnActions(*m_Scene, *actions);
    ActionMgr::getInstance()->removeActionById(m_sceneActionId);
    act::run(std::move(actions), m_sceneActionId);
}

void PanelLobby::doEnterAction() {
    constexpr float kFadeSeconds = 0.2f;
    auto entrance = act::sequence();
    for (IWindow* panel : std::initializer_list<IWindow*>{m_PanelHead, m_PanelSide, m_PanelBar, m_PanelEvents}) {
        panel->setAlpha(0);
        entrance->addAction(act::alphaTo(panel, 0, 1, kFadeSeconds));
    }
    act::run(std::move(entrance));
}

void PanelLobby::sendGiftNotify() {
    MsgMarqueeNotify notice;
    notice.repeatCount = 1;
    notice.text = "NOTICE_GIFT_OPEN";
    HandlerCommon::getInstance()->addMsgMarqueeNotify(notice);
}

std::optional<Vector3> ScreenLobby::findPanelPosition() {
    const ScreenLobby* screen = ScreenMgr::getInstance()->getScreen<ScreenLobby>();
    if (!screen || !screen->hasPanel())
        return std::nullopt;
    return screen->panel().getPosition();
}

} // namespace qf
