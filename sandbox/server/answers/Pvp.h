#pragma once

#include "protocol/records/Common.h"

#include <cstdint>
#include <vector>

namespace qf {

class Sandbox;
class Session;

/// The ladder as one player sees it: their rank, counts and cool-down, and the rivals above and below.
struct SandboxLadder {
    static constexpr int32_t kChallengesADay = 5;
    static constexpr int64_t kCooldownSeconds = 600;

    /// The diamonds that each place of a new best rank earns.
    static constexpr int32_t kDiamondsABestPlace = 2;

    int32_t rank = 120;
    /// The best rank the player has held, below which a win earns diamonds.
    int32_t bestRank = 120;
    int32_t challengesLeft = kChallengesADay;
    int64_t cooldownEnd = 0;
    static constexpr int64_t kPeakCooldownSeconds = 600;

    int32_t peakChallengesLeft = 5;
    int64_t peakCooldownEnd = 0;
    int32_t wins = 0;
};

/// Robbing: the searches left, the player's protection, and the robbers who may be paid back.
struct SandboxRobbing {
    static constexpr int32_t kSearchesADay = 10;

    int32_t searchesLeft = kSearchesADay;
    int64_t protectEnd = 0;
    int32_t found = -1; ///< The target of the last search, by its place in the pool; -1 for none.
    int32_t revengesUsed = 0;
    std::vector<int64_t> revenged; ///< Logs already paid back.
};

/// The real-time arena's season, placed by the clock at the first question, and the player's standing in it.
struct SandboxArena {
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;

    // Where the season lies from the first question on, in seconds from then.
    int64_t beganAgo = kDay;
    int64_t fightsLast = 6 * kDay;
    int64_t rewardsLast = kDay;

    int64_t seasonBegin = 0; ///< 0 until placed.
    int64_t fightEnd = 0;
    int64_t seasonEnd = 0;
    int32_t tickets = 3;
    int64_t nextTicketTime = 0;
    int32_t bpScore = 320;
    int32_t rpScore = 540;
    int32_t claimed = 0;
    /// The daily hours of double points, (start, end) as HHMMSS.
    std::vector<KEY_VAL> crazyWindows = {{120000, 130000}, {200000, 210000}};
};

/// The peak-arena score that the player's rank gathers by the hour, up to the cap that the page shows, until claimed.
struct SandboxPeakScore {
    static constexpr int64_t kHour = 3600;
    static constexpr int32_t kStarting = 80;

    int32_t stored = kStarting;
    /// The hours from then on are not paid yet; 0 until the player is first seen.
    int64_t gatheredAt = 0;
};

SandboxLadder& ladderOf(Sandbox& sandbox);
SandboxPeakScore& peakScoreOf(Sandbox& sandbox);
SandboxRobbing& robbingOf(Sandbox& sandbox);
/// Placed.
SandboxArena& arenaOf(Sandbox& sandbox);
/// A peak-arena challenge was fought: one fewer is left, and the rest before the next one begins.
void spendPeakChallenge(Sandbox& sandbox, Session& session);

} // namespace qf
