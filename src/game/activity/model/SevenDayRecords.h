#pragma once

#include "protocol/messages/SevenDays.h"
#include "protocol/records/Kinds.h"

#include <vector>

// What the activity handler keeps of the seven-day event: the server's configuration, the event's calendar and the
// player's spending and tasks. The score itself is a balance of the player's.

namespace qf {

/// The kinds of seven-day task; each word names the task's two texts.
enum class E_HAPPYDAY_TASK_TYPE : int32_t {
    COIN_CARD = 0,
    HORNOR_GEM = 1,
    SKILLSCORE_SKILL = 2,
    ENERGY_MINE = 3,
    COIN_BOX = 4,
    CASH_CARD = 5,
    CASH_HERO = 6,
    CASH_GEM = 7,
    CASH_SKILLCASH = 8,
    CASH_MINE = 9,
    CASH_BOX = 10,
    CHARGE = 11,
    BUY_ENERGY = 12,
    GAMBLE_RUN = 13,
    CAR_BAG = 14,
};

/// The trader's favour points, which the money types leave unnamed, as the score exchange numbers them.
inline constexpr auto kFavorScoreMoney = static_cast<money_type>(17);

struct SevenDayState {
    static constexpr int32_t kDays = 7;
    static constexpr int32_t kLastDay = kDays - 1;
    static constexpr int32_t kNoFreeDay = -1;
    /// Rates and shares are in ten-thousandths.
    static constexpr int64_t kRateUnit = 10'000;

    // The configuration, asked once.
    int32_t freeCashRate = 0;
    int32_t piecePrice = 0;
    int32_t pieceCardId = 0;
    int32_t fourthValue = 19; ///< Kept as the server sends it; nothing reads it.
    int32_t huntCostOne = 0;
    int32_t huntCostTen = 0;
    std::vector<SC_HAPPYDAY_TASK_CFG> taskConfigs;
    /// Key: the money type; value: how many of it 10,000 score buy.
    std::vector<KEY_VAL> exchangeRates;

    // The calendar.
    int32_t firstValue = -1; ///< Kept as the server sends it; nothing reads it.
    int64_t startTime = 0;
    int64_t rewardTime = 0; ///< The tasks end here, and the free cash can be claimed from here to the end.
    int64_t endTime = 0;
    int32_t freeDay = 0; ///< kNoFreeDay while none is named.

    // The player's.
    int32_t freeCashClaimed = 0;
    std::vector<int32_t> dailySpending = std::vector<int32_t>(kDays, 0);
    std::vector<HappyDayTask> tasks;

    // When the marquee last told of the tasks and of the free day.
    int64_t lastTaskNoticeTime = 0;
    int64_t lastRewardNoticeTime = 0;
};

} // namespace qf
