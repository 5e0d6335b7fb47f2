#pragma once

#include "game/activity/model/ActivityRecords.h"

#include <optional>

// Which of the activity hub's tabs show and how many red dots each carries, on plain values.

namespace qf::ActivityHubRules {

/// The hub's tabs, in the order of its strip.
enum class TAB_ID : int32_t {
    TAB_WELFARE = 0,
    TAB_GIFT_COUPON = 1,
    TAB_RECHARGE_REBATE = 2,
    TAB_CONSUME_REBATE = 3,
    TAB_FINANCIAL = 4,
    TAB_CAPSULE = 5,
    TAB_GAMBLE = 6,
    TAB_EXCHANGE_CARD = 7,
    TAB_CASH_COW = 8,
    TAB_CARD_PACK_1 = 9,
    TAB_CARD_PACK_2 = 10,
    TAB_CARD_PACK_3 = 11,
    TAB_CARD_MIX = 12,
    TAB_LUCKY_BAG = 13,
};

inline constexpr int32_t kTabCount = 14;

/// The activity type that the server reports for the tab; 0 for a tab without one.
E_ACTIVITY_STATE_TYPE getServerActivityType(TAB_ID tab);
/// 1 to 3 for the card-pack tabs, else 0.
int32_t cardPackOfTab(TAB_ID tab);
/// The rebate that a rebate tab shows.
std::optional<E_CASH_AWARD_TYPE> rebateOfTab(TAB_ID tab);

/// What a tab's visibility and dot depend on.
struct TabFacts {
    bool isOpen = true;       ///< The server's state of the tab's activity type.
    bool hasNotice = false;   ///< The server's state is "something to claim".
    bool isOffered = true;    ///< The feature's own check: its window, its stock, its claims.
    int32_t featureCount = 0; ///< What the feature has waiting for the player.
};

bool isTabShown(TAB_ID tab, const TabFacts& facts);
int32_t markingOf(TAB_ID tab, const TabFacts& facts);

} // namespace qf::ActivityHubRules
