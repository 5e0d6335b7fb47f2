#pragma once

#include "protocol/messages/FactionWarRewards.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qf {

class Sandbox;

/// A sandbox player's faction war: `playerOf(sandbox).state<WarState>()`. The war is placed around the clock when it is
/// first asked for, so that a test can begin before it, while it runs or after it by setting the offsets first.
struct WarState {
    static constexpr int64_t kHour = 3'600;
    static constexpr int64_t kDay = 24 * kHour;
    static constexpr int kZones = 3;
    static constexpr int kLines = 3;
    static constexpr int kNoCamp = -1;

    int64_t startsIn = -kHour;
    int64_t lasts = 3 * kDay;
    int64_t start = 0; ///< 0 until placed.
    int64_t end = 0;
    /// -1 while undecided; set when the war ends.
    int32_t outcome = -1;

    int32_t camp = kNoCamp;
    int32_t zone = -1;
    int32_t line = 3;
    /// Zones that take no one more.
    std::array<bool, kZones> isFull{false, false, true};
    /// By zone: even (0), ahead for the empire (1) or the union (2), won by the empire (3) or the union (4).
    std::array<int32_t, kZones> zoneStates{1, 2, 0};
    std::array<int32_t, 2> forcePlayers{1'204, 987};
    int32_t joinBonus = 50; ///< Cash for joining the smaller force, the union.

    int32_t horns = 3;
    int32_t exploit = 120;
    int32_t construction = 40;
    int32_t materials = 30;
    int32_t fightState = -1;
    int32_t winStreak = 0;
    /// The wins that the next chain brings before a loss ends it; ten wins end it by themselves.
    int32_t chainWins = 3;
    /// The next match waits until a test calls `matchWarFight`.
    bool delaysMatch = false;
    bool isMatched = false;
    /// When the last match was sent: its fight starts by itself once the start window has passed.
    int64_t matchedAt = 0;

    uint32_t rewardState = 0;
    std::array<BATTLE::QuestTask, 3> quests{{{3, 3}, {1, 5}, {-1, 2}}};
    /// Buff levels of the three zones, by zone 2, 0 and 1, then the points there.
    std::array<int32_t, 2 * kZones> buffs{1, 2, 0, 150, 320, 40};
    /// By line: level and points of each tower.
    std::array<std::array<int32_t, 2>, kLines> towers{{{1, 80}, {2, 260}, {0, 10}}};
    std::vector<BattleFightVideo> reports;
    int64_t nextVideo = 7'000;
};

WarState& warOf(Sandbox& sandbox);
/// Sends the match that the last accepted fight waits for.
void matchWarFight(Sandbox& sandbox);

} // namespace qf
