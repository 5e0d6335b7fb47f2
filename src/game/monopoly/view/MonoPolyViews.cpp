/*
 * Feeds the lobby from the board game's event state. The entry's visibility, caption and badge are
 * worked out from HandlerActivity at each call, with nothing cached here.
 * connectMonoPolyLobbyViews hands callbacks to the ticket purchase box and the common reward list,
 * which read the same state when they run, and passes each MONOPOLY_UPDATE on to the reward list.
 */
#include "game/monopoly/view/MonoPolyViews.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/CommonRewards.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {

using Status = MonoPolyRules::Status;

namespace {

constexpr int32_t kRankAward = 0;
constexpr int32_t kFloorAward = 1;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

// Both rewards count down to the event's end: an end of 1000 at server time 940 gives 60, and a
// time past the end gives 0.
int64_t secondsToEnd() {
    return std::max<int64_t>(0, activity().getMonoPoly().monoPolyEndTime -
                                    HandlerHeartbeat::getInstance()->getServerTime());
}

// No award gives an empty list, otherwise there is exactly one line. `number` is the player's rank
// or floor and also fills the title's placeholder.
std::vector<COMMON_REWARD_tag> listMonoPolyReward(const RankAward* award, CommonRewardKind kind, int32_t number,
                                                  std::string_view titleKey) {
    if (!award)
        return {};
    return {{.items = award->rewards, .kind = kind, .number = number, .title = tr(titleKey, number)}};
}

} // namespace

bool isMonoPolyOffered() {
    const Status status = HandlerActivity::getInstance()->getMonoPolyStatus();
    // A locked event is still offered; any status not named here hides the entry.
    return status == Status::Running || status == Status::Rewarding || status == Status::Locked;
}

std::string monoPolyCaption() {
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    const MonoPolyEventState& event = activity.getMonoPoly();
    const Status status = activity.getMonoPolyStatus();
    // Only the rewarding phase counts to the event's end; every other status, locked included,
    // counts to the start of the rewards.
    const int64_t end = status == Status::Rewarding ? event.monoPolyEndTime : event.monoPolyRewardTime;
    const int64_t left = saturatingSub(end, HandlerHeartbeat::getInstance()->getServerTime());
    // Within its last day only: a longer time does not fit under the entry's icon.
    constexpr int64_t kDay = 24 * 60 * 60;
    // Both limits are strict: 86399 seconds left gives a caption, while 86400 or 0 gives an empty
    // string.
    return left > 0 && left < kDay && isMonoPolyOffered()
               ? trMarkup("LOBBY_MONOPOLY_TIME_#0", TimeUtil::getTimeDurationString(left, true))
               : std::string();
}

int monoPolyBadge() {
    const HandlerActivity& activity = *HandlerActivity::getInstance();
    // Each getter's result is tested for an award, so the badge is 0, 1 or 2.
    return (activity.canClaimMonoPolyRankReward() ? 1 : 0) + (activity.canClaimMonoPolyFloorReward() ? 1 : 0);
}

void connectMonoPolyLobbyViews() {
    MsgBoxBuyScroll::supply(MsgBoxBuyScroll::BUY_TYPE::BoardGameTicket,
                            {.getStock =
                                 [] {
                                     // Read at each call, so the box gets current figures. A
                                     // ticket time of 500 at server time 530 gives 0 seconds, not
                                     // -30.
                                     const MonoPolyEventState& event = activity().getMonoPoly();
                                     const int64_t now = HandlerHeartbeat::getInstance()->getServerTime();
                                     return MsgBoxBuyScroll::Stock{
                                         .held = event.monoPolyTickets,
                                         .cap = activity().getMonoPolyTicketMax(),
                                         .secondsToFree =
                                             std::max<int64_t>(0, saturatingSub(event.monoPolyTicketTime, now))};
                                 },
                             .onFreeItemDue = {&activity(), [] { activity().requestMonoPolySummary(); }}});
    // The callbacks below capture nothing and fetch the handler when run, so they hold no state
    // that could go stale.
    CommonRewards& rewards = *CommonRewards::getInstance();
    rewards.supply(CommonRewardKind::MonopolyRank,
                   {.claim = [] { activity().requestMonoPolyGetAward(kRankAward); },
                    .getSecondsLeft = secondsToEnd,
                    .listClaimable =
                        [] {
                            return listMonoPolyReward(
                                activity().canClaimMonoPolyRankReward(), CommonRewardKind::MonopolyRank,
                                activity().getMonoPoly().monoPolyRank, "COMMON_REWARD_TITLE_C_MONOPOLY_RANK_#0");
                        }});
    // The kind, the award number, the getter and the title must all name the same reward, or a
    // claim would ask for the other one.
    rewards.supply(CommonRewardKind::MonopolyFloor,
                   {.claim = [] { activity().requestMonoPolyGetAward(kFloorAward); },
                    .getSecondsLeft = secondsToEnd,
                    .listClaimable =
                        [] {
                            return listMonoPolyReward(
                                activity().canClaimMonoPolyFloorReward(), CommonRewardKind::MonopolyFloor,
                                activity().getMonoPoly().monoPolyFloor, "COMMON_REWARD_TITLE_C_MONOPOLY_FLOOR_#0");
                        }});
    // A claimed line stays in an open list, its button pressed, until the list is filled again.
    activity().registerEvent(HandlerActivityEvent::MONOPOLY_UPDATE, &activity(),
                             [] { CommonRewards::getInstance()->tellChanged(); });
}

} // namespace qf
