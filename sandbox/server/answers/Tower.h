#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace qf {

class Sandbox;

/// A tower season and one player's place in it, and the player's daily buffs. The season is placed relative to the
/// clock when it is first asked for, so that a test can begin in any of its phases: before it, in its battle phase,
/// in its award phase or after it.
struct SandboxTower {
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    // Where the season lies from the first question on, in seconds from then.
    int64_t startsIn = -kHour;
    int64_t battleLasts = 2 * kDay;
    int64_t awardLasts = kDay;
    /// The fever that closes the battle phase; the player's own runs this long from the first question.
    int32_t closingFever = 2 * static_cast<int32_t>(kHour);
    int64_t ownFeverLasts = 0;

    int64_t start = 0; ///< 0 until placed.
    int64_t battleEnd = 0;
    int64_t awardEnd = 0;
    int64_t feverEnd = 0;

    int32_t score = 250;
    int32_t claimed = 0;
    int32_t scrolls = 2;
    /// A free scroll comes this long after the last, and is there at the next battle info.
    int64_t freeScrollEvery = 2 * kHour;
    int64_t nextFreeScroll = 0; ///< Server time; placed with the season.
    /// The score that a victory earns, before fever.
    int32_t scoreAWin = 120;
    /// A victory's grace award follows it while this holds.
    bool givesGrace = true;
};

struct SandboxBuff {
    int32_t type = 0;
    int32_t level = 1;
    float value = 0;
    int32_t startTime = 0; ///< 0: never activated.
};

/// The buffs in the order the server lists them. A type of the client's table is 1, 2, 3 or 5.
struct SandboxBuffs {
    std::vector<SandboxBuff> slots;
    bool isFurnished = false;
    /// The next level-up fails, once.
    bool failsNextLevelUp = false;
};

SandboxTower& towerOf(Sandbox& sandbox);
SandboxBuffs& buffsOf(Sandbox& sandbox);

} // namespace qf
