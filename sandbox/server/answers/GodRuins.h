#pragma once

#include "protocol/messages/GodRuins.h"

#include <array>
#include <map>
#include <vector>

namespace qf {

/// What God Ruins knows of one player: the own ruins with their resource cards and growth, the opponent that the
/// last search found, the running challenge with its slot results and the hit points that carry over, the fight
/// records and what the player may still pick as booty. A test moves `growEnd` to let a growth ripen.
struct GodRuinsVault {
    static constexpr size_t kSlots = kGodRuinsSlots;

    std::array<GodRuinsSlotInfo, kSlots> slots{};
    int32_t growState = 0; ///< 1 while growing.
    int64_t growEnd = 0;
    int64_t protectEnd = 0;
    std::vector<GodRuinsResourceInfo> plunder;
    int32_t usedChallenges = 0;
    int32_t boughtChallenges = 0;
    int32_t speedUps = 0;

    int64_t opponentId = 0; ///< 0 until a search has found one.
    std::array<GodRuinsSlotInfo, kSlots> enemySlots{};
    std::array<int32_t, kSlots> enemyHeroDefIds{};
    int64_t challengeEnd = 0;                  ///< 0 without a challenge.
    std::array<int32_t, kSlots> slotResults{}; ///< 1 once beaten.
    std::map<int32_t, int32_t> cardHps;        ///< The attacking copies that have fought, by instance.
    std::map<int32_t, int32_t> heroHps;
    bool isBootyOpen = false;
    int32_t rivalBooty = 2;               ///< The pieces that each slot of the next rival still gives.
    std::vector<GodRuinFightMeta> fights; ///< The newest last.
};

} // namespace qf
