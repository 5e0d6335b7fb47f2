/*
 * Links the tower's model to the views that show it. connectTowerViews fills hooks that need no
 * owner, while supplyTowerViews registers what depends on an owner and its subscriptions. Most of
 * the callbacks read the tower handler when they are called, so they hand out its current state
 * and keep no copy. Requests to the server are answered by events, and the listeners here pass
 * those on to the scroll box, the common rewards and the result panels.
 */
#include "game/tower/view/TowerViews.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/cards/view/PortraitButton.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/ScreenMgr.h"
#include "game/lobby/model/HandlerPushService.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/PanelResultRewards.h"
#include "game/tower/model/HandlerPveBuff.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/TowerNotices.h"
#include "net/HandlerHeartbeat.h"

namespace qf {
namespace {

using TowerEvent = HandlerTowerEvent;

/// The most scrolls a player holds: with one, the add buttons tell that the most are held and sell none.
constexpr int kScrollCap = 1;

// The result is dereferenced unchecked, so the handler must exist whenever one of the callbacks
// runs.
HandlerTower& tower() {
    return *HandlerTower::getInstance();
}

/// The result panel lists what the fight gave, and again once, with the spinner taken away, when the result comes
/// after the battle's end.
std::function<void()> showTowerResult(MsgBoxCombatResult& box, std::string_view panelId) {
    // The closure keeps a reference to the box and a view of the id, not copies, so both must
    // outlive it. The callers below pass string literals, whose text lasts as long as the program.
    return [&box, panelId] {
        auto& panel = box.showPanel<PanelResultRewards>(panelId);
        // A registration may remain from an earlier showing whose result never came; it is dropped
        // before the panel is filled again, so that the panel does not listen twice.
        tower().unregisterEvent(&panel);
        panel.showRewards(tower().getFightRewards());
        // The rewards shown above may be incomplete while the result is still on its way, so the
        // panel then waits for the event.
        if (!tower().getFightResult().isPresent)
            tower().registerEvent(TowerEvent::TOWER_FIGHT_RESULT, &panel, [&panel] {
                Prompts::get().hideWaiting();
                tower().unregisterEvent(&panel);
                panel.showRewards(tower().getFightRewards());
            });
    };
}

/// The season's rank award, while it waits to be claimed.
std::vector<COMMON_REWARD_tag> listClaimableRankAward() {
    const TowerRankAwardEx* award = tower().getCurrentRankAward();
    // Both must hold: the status says claimable and the award's data is there. An empty list means
    // nothing to claim, both to openTower and to the common rewards.
    if (tower().getRankAwardStatus() != HandlerTower::AWARD_STATUS::Claimable || !award)
        return {};
    return {{.items = award->rewards, .kind = CommonRewardKind::TowerRank, .number = tower().getRank()}};
}

} // namespace

void openTower() {
    ScreenMgr::getInstance()->pushScreen(ScreenId::Tower);
    // Asked for after the page is pushed, so that the box opens on top of the page and not beneath
    // it.
    const std::vector<COMMON_REWARD_tag> award = listClaimableRankAward();
    if (award.empty())
        return;
    MsgBoxCommonReward& box = *MsgBoxCommonReward::getInstance();
    box.setupUi(award);
    box.showModal();
}

std::string towerCaption() {
    // The subtraction saturates, so an extreme start time cannot wrap round to the wrong sign.
    // With a start of 1000 and a server time of 400 the caption counts 600 seconds; from 1000 on
    // the difference is not positive and the caption is empty.
    const int64_t toStart = saturatingSub(tower().getSeason().start, HandlerHeartbeat::getInstance()->getServerTime());
    return toStart > 0 ? trMarkup("LOBBY_TOWER_STARTS_#0", TimeUtil::getTimeDurationString(toStart, true))
                       : std::string();
}

bool isTowerAnnounced() {
    return tower().isNoticeEnable();
}

void connectTowerViews() {
    HandlerTower::Hooks& hooks = tower().hooks;
    hooks.announceFightResult = &announceTowerFightResult;
    hooks.announceGraceAward = &announceTowerGraceAward;
    // A label of this field reads the score through the first function and, through the second,
    // updates itself whenever a tower summary arrives.
    DataSourceLabel::supply(
        DataSourceLabel::FIELD_TOWER_SCORE,
        {[](int /*dataId*/) { return DataSourceLabel::Reading::of(tower().getScore(), "DATA_SOURCE_TOWER_SCORE_#0"); },
         [](Subscriptions& changes) {
             changes.listen(tower(), TowerEvent::TOWER_SUMMARY, &DataSourceLabel::updateUi);
         }});
    // The buttons' mark needs both: a running tower whose bonus configuration has not come yet
    // does not count.
    PortraitButton::towerHooks.isRunning = [] { return tower().isAdditionCfgReceived() && tower().isTowerEnable(); };
    PortraitButton::towerHooks.isAnnounced = &isTowerAnnounced;
    HandlerPushService::getInstance()->hooks.getTower = [] {
        return HandlerPushService::Tower{.scrolls = tower().getScrolls(), .isEnabled = tower().isTowerEnable()};
    };
    combatHooks.showsPveBuffs = [] { return HandlerPveBuff::isEnabled(); };
}

void supplyTowerViews(IEventDispatcher& owner, Subscriptions& events) {
    // When the free scroll falls due, the box has the battle info requested; the answer arrives as
    // TOWER_BATTLE_INFO, and the listener below makes the box read its stock anew.
    MsgBoxBuyScroll::supply(MsgBoxBuyScroll::BUY_TYPE::TowerScroll,
                            {.getStock =
                                 [] {
                                     return MsgBoxBuyScroll::Stock{.held = tower().getScrolls(),
                                                                   .cap = kScrollCap,
                                                                   .secondsToFree = tower().getLeftFreeTime()};
                                 },
                             .onFreeItemDue = {&owner, [] { tower().requestTowerBattleInfo(); }}});
    events.listen(tower(), TowerEvent::TOWER_BATTLE_INFO, [] { MsgBoxBuyScroll::onDataUpdate(); });
    // The lobby's badge of the rank award follows the end of the battle phase.
    events.listen(tower(), TowerEvent::TOWER_BATTER_END, [] { tower().requestTower(); });

    CommonRewards& rewards = *CommonRewards::getInstance();
    // Claiming only sends the request. The entry is settled later, when the award update comes
    // back.
    rewards.supply(CommonRewardKind::TowerRank, {.claim = [] { tower().requestTowerRankAward(); },
                                                 .getSecondsLeft = [] { return tower().getLeftAwardTime(); },
                                                 .listClaimable = &listClaimableRankAward});
    events.listen(tower(), TowerEvent::TOWER_AWARD_UPDATE, [](const HandlerTowerEvent& event) {
        // Updates of the tower's other awards arrive through the same event and must not settle
        // the rank award.
        if (event.awardKind == TowerEvent::kRankAward)
            CommonRewards::getInstance()->settle(CommonRewardKind::TowerRank);
    });

    MsgBoxCombatResult& box = *MsgBoxCombatResult::getInstance();
    // Victory and defeat differ only in the panel they use.
    box.setMode(CombatType::Tower, {.showVictory = showTowerResult(box, "m_PanelResultNormal"),
                                    .showDefeat = showTowerResult(box, "m_PanelResultLoseCommon")});
}

} // namespace qf
