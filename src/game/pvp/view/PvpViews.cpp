/*
 * Fills the callbacks that other screens leave open with functions that read and drive the
 * HandlerPvp singleton. connectPvpViews does the whole wiring: the arena turn, player profiles,
 * rewards, tickets, the rating label, the assistant panel and the battle timings. The supplied
 * callbacks hold no copy of the arena's data but look it up when they are called. Changes come
 * back as handler events, and PVP_SUMMARY_INFO feeds three listeners at once: the reward box, the
 * ticket box and the rating label.
 */
#include "game/pvp/view/PvpViews.h"

#include "base/Saturating.h"
#include "base/Translate.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/model/ICombatView.h"
#include "game/combat/view/CombatHooks.h"
#include "game/combat/view/PanelCombat.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/view/DataSourceLabel.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/gods/view/MsgBoxEnemyPlayerInfo.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/quests/view/ScreenAssistant.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using PvpEvent = HandlerPvpEvent;
using AwardType = PvpArenaState::E_PVP_AWARD_TYPE;

/// The page of the field that shows the whole of it, for clipping.
constexpr int32_t kWholeField = -1;

HandlerPvp& pvp() {
    return *HandlerPvp::getInstance();
}

// Scrolling and clipping to the whole field are switched on before updateUi, so the refresh runs
// with both in force. The own turn is played last, and is left out when no combat panel exists.
void showArenaTurn(bool playOwnTurn) {
    ICombatView& view = HandlerCombat::getInstance()->getView();
    view.enableBattleScrolling(true);
    view.enableBattleCliping(true, kWholeField);
    view.updateUi();
    if (playOwnTurn && PanelCombat::getInstance())
        PanelCombat::getInstance()->startSimulatorCombat();
}

void connectPlayerInfo() {
    using Mode = MsgBoxPlayerInfo::VIEW_MODE;
    HandlerPvp* handler = &pvp();
    // Wraps a handler method as the callback that the box takes; the pointer to member picks the
    // request, and the bool it returns is dropped. The inner lambda copies handler and send
    // because it outlives this function's locals.
    const auto request = [handler](bool (HandlerPvp::*send)(int64_t)) {
        return Callback<int64_t>(handler, [handler, send](int64_t id) { (handler->*send)(id); });
    };
    MsgBoxPlayerInfo::supplyRequest(Mode::VIEW_BY_VIDEO, request(&HandlerPvp::requestPlayerInfoByVideoId));
    MsgBoxPlayerInfo::supplyRequest(Mode::VIEW_BY_LADDER, request(&HandlerPvp::requestPlayerInfoByPlayerId));
    MsgBoxPlayerInfo::supplyRequest(Mode::VIEW_HURT_RANK, request(&HandlerPvp::requestPlayerInfo));
    MsgBoxPlayerInfo::supplyRequest(Mode::VIEW_TOWER_RANK, request(&HandlerPvp::requestPlayerInfo));
    MsgBoxPlayerInfo::supplyRequest(Mode::VIEW_LOOT_TARGET, request(&HandlerPvp::queryLootableTargetDetail));
    // The box takes only the answer it waits for: a late one about another player is not it.
    handler->registerEvent(PvpEvent::PLAYER_INFO_UPDATE, handler, [](const HandlerPvpEvent& event) {
        // The two boxes are checked independently, so one event may fill the profile box, the
        // line-up box, both or neither.
        if (MsgBoxPlayerInfo& box = *MsgBoxPlayerInfo::getInstance(); box.awaits(event.playerId))
            box.showPlayer(event.rank, event.honor, event.combatData);
        // The line-up of a God Ruins slot comes as any player's detail.
        if (MsgBoxEnemyPlayerInfo* lineUp = MsgBoxEnemyPlayerInfo::findInstance())
            lineUp->onPlayerInfoUpdate(event.combatData);
    });
}

/// The first battle reward that may be claimed now, by its index; -1 for none.
int32_t claimableBattleIndex() {
    const auto& awards = pvp().arena().battleAwards;
    const auto found = std::ranges::find_if(awards, [](const ScoreAward& award) {
        return pvp().getPvPRPFightAward(award.awardId) && !pvp().arena().isClaimed(award.awardId);
    });
    // Turns the award's id into its offset from kFirstBattleRewardId, which is the form
    // requestPvPGetReward is given for a battle tier. An award two ids above the first gives 2.
    // The first one gives 0, so "none" has to be -1.
    return found == awards.end() ? -1 : found->awardId - PvpArenaState::kFirstBattleRewardId;
}

void connectRewards() {
    // Computed afresh at each call, so a changed seasonEnd counts at once. The result is never
    // negative: with the end at 1000 and the server's clock at 1200, the difference of -200
    // becomes 0.
    const auto secondsLeft = [] {
        return std::max<int64_t>(
            0, saturatingSub(pvp().arena().seasonEnd, HandlerHeartbeat::getInstance()->getServerTime()));
    };
    CommonRewards& rewards = *CommonRewards::getInstance();
    // The season's rank and grade wait in the list that the lobby offers; the battle tiers, which come all season,
    // are claimed in the arena's own box, and in a list that names them.
    rewards.supply(CommonRewardKind::PvpFirst, {.claim = [] { pvp().requestPvPGetReward(AwardType::AWARD_RANK, 0); },
                                                .getSecondsLeft = secondsLeft,
                                                .listClaimable =
                                                    [] {
                                                        const RankAward* award = pvp().getPvPBPRankAward();
                                                        // Both conditions are needed: the award supplies the
                                                        // items, and canClaimPvPReward tells whether they
                                                        // may be taken now. If either fails, the list is
                                                        // empty.
                                                        if (!award || !pvp().canClaimPvPReward(AwardType::AWARD_RANK))
                                                            return std::vector<COMMON_REWARD_tag>();
                                                        // One copy of the rank serves the number and the
                                                        // title: rank 3 gives .number 3 and puts 3 in place
                                                        // of #0.
                                                        const int32_t rank = pvp().arena().bpRank;
                                                        return std::vector<COMMON_REWARD_tag>{
                                                            {.items = award->rewards,
                                                             .kind = CommonRewardKind::PvpFirst,
                                                             .number = rank,
                                                             .title = tr("COMMON_REWARD_TITLE_C_PVP_RANK_#0", rank)}};
                                                    }});
    rewards.supply(CommonRewardKind::PvpSecond,
                   {.claim = [] { pvp().requestPvPGetReward(AwardType::AWARD_SEGMENT, 0); },
                    .getSecondsLeft = secondsLeft,
                    .listClaimable =
                        [] {
                            const ScoreAward* award = pvp().getPvPRPSegmentAward();
                            if (!award || !pvp().canClaimPvPReward(AwardType::AWARD_SEGMENT))
                                return std::vector<COMMON_REWARD_tag>();
                            return std::vector<COMMON_REWARD_tag>{{.items = award->rewards,
                                                                   .kind = CommonRewardKind::PvpSecond,
                                                                   .title = tr("COMMON_REWARD_TITLE_C_PVP_GRADE")}};
                        }});
    rewards.supply(CommonRewardKind::PvpThird, {.claim =
                                                    [] {
                                                        // The tier is looked up at the moment of claiming,
                                                        // so the next claim moves on once the arena state
                                                        // records this one as claimed. When nothing is
                                                        // claimable the index is -1 and no request is sent.
                                                        if (const int32_t index = claimableBattleIndex(); index >= 0)
                                                            pvp().requestPvPGetReward(AwardType::AWARD_BATTLE, index);
                                                    },
                                                .getSecondsLeft = secondsLeft});
    pvp().registerEvent(PvpEvent::PVP_AWARD_INFO, &pvp(), [] { CommonRewards::getInstance()->tellChanged(); });
    pvp().registerEvent(PvpEvent::PVP_SUMMARY_INFO, &pvp(), [] {
        constexpr std::pair<AwardType, CommonRewardKind> kKinds[] = {
            {AwardType::AWARD_RANK, CommonRewardKind::PvpFirst},
            {AwardType::AWARD_SEGMENT, CommonRewardKind::PvpSecond},
            {AwardType::AWARD_BATTLE, CommonRewardKind::PvpThird}};
        // Kinds that cannot be claimed are settled before tellChanged, so whoever is told finds
        // them settled already. With the rank claimable and the other two not, PvpSecond and
        // PvpThird are settled and PvpFirst stays.
        for (const auto& [award, kind] : kKinds) {
            if (!pvp().canClaimPvPReward(award))
                CommonRewards::getInstance()->settle(kind);
        }
        CommonRewards::getInstance()->tellChanged();
        // The ticket box asks for this same summary when a free ticket is due, so the arrival of
        // the summary has to refresh that box too.
        MsgBoxBuyScroll::onDataUpdate();
    });
}

void connectTickets() {
    MsgBoxBuyScroll::supply(MsgBoxBuyScroll::BUY_TYPE::ArenaTicket,
                            {.getStock =
                                 [] {
                                     return MsgBoxBuyScroll::Stock{.held = pvp().arena().tickets,
                                                                   .cap = PvpConfig::getInstance()->maxTickets,
                                                                   .secondsToFree = pvp().getPvPTicketCD()};
                                 },
                             .onFreeItemDue = {&pvp(), [] { pvp().requestPvPSummary(); }},
                             .onStillHeld = {&pvp(), [] { HandlerPvp::notifyPvP(E_PVP_RES::NoNeedToBuy); }}});
}

} // namespace

void connectPvpViews() {
    HandlerPvp& handler = pvp();
    handler.hooks.showArenaTurn = &showArenaTurn;
    connectPlayerInfo();
    connectRewards();
    connectTickets();
    // The data id is ignored, as there is one rating to show. The label is redrawn on
    // PVP_SUMMARY_INFO, so a change of rpScore without that event would not show by itself.
    DataSourceLabel::supply(DataSourceLabel::FIELD_PVP_RP,
                            {[](int /*dataId*/) {
                                 return DataSourceLabel::Reading::of(pvp().arena().rpScore,
                                                                     "DATA_SOURCE_PVP_RP_C_TIP_#0");
                             },
                             [](Subscriptions& changes) {
                                 changes.listen(pvp(), PvpEvent::PVP_SUMMARY_INFO, &DataSourceLabel::updateUi);
                             }});
    PanelAssistant::listenToModes = [](Subscriptions& panel) {
        panel.listen(pvp(), PvpEvent::PVP_INFO_INITIALIZED, &PanelAssistant::refreshUi);
    };
    // Both timings are supplied as functions, so the config is read when the battle asks and not
    // when the wiring runs.
    combatHooks.getArenaThinkTime = [] { return PvpConfig::getInstance()->thinkTime; };
    combatHooks.getArenaShowTime = [] { return PvpConfig::getInstance()->showTime; };
}

} // namespace qf
