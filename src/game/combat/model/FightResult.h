#pragma once

#include "protocol/messages/Campaign.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qf {

/// What a fight brought, as the server reports it at its end: in the campaign, and in the modes that report alike.
struct MAP_AREA_FIGHT_RESULT_tag {
    enum DoubleMark : size_t { DoubleCoins = 0, DoubleHonor = 1, DoubleCash = 3 };

    /// The drops were scaled to `adjustPercent`.
    static constexpr int32_t kAdjusted = 1;
    static constexpr int32_t kCleared = 1;

    bool win = false;
    int32_t exp = 0;
    int32_t coins = 0;
    int32_t honor = 0;
    int32_t clearFlag = 0;
    int32_t scrolls = 0;
    std::vector<AreaPassRs> passResults;
    std::array<uint8_t, 4> doubleMarks{};
    int32_t expBonus = 0; ///< In percent.
    int32_t adjustType = kAdjusted;
    int32_t adjustPercent = 0;
    int32_t battlePoints = 0; ///< Only in the arena, like the next.
    int32_t pvpPoints = 0;
};

} // namespace qf
