#pragma once

#include "protocol/records/BoardGameResult.h"
#include "protocol/records/Ranking.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The board game's pure rules: where the event stands, which failure text a result shows, which reward row a rank
// reaches, and how a throw and a fight read.

namespace qf::MonoPolyRules {

/// Where the event stands, as the lobby and the hub tell it.
enum class Status : int32_t {
    Locked = 0,
    Running = 100,
    Rewarding = 200,
    Ended = 301,
    NotStarted = 302,
    Disabled = 303,
};

struct Times {
    int64_t start = 0;
    int64_t reward = 0; ///< From here rewards may be claimed.
    int64_t end = 0;
};

/// "After" is strictly later: at the very second of the end the event still runs its reward phase.
Status status(bool enabled, bool functionOpen, const Times& times, int64_t now);

/// The key of a result's failure text, with "#0" for the code where the table has none; empty for success.
std::string_view resultTextKey(E_Richman_RES result);

/// The first row whose bounds hold the value, or null.
const RankAward* findAward(const std::vector<RankAward>& rows, int32_t value);

/// Of a throw written as decimal digits, one a die: all dice show the same face (a single die always does).
bool isDouble(int32_t faces);

/// Whether a fight went the own player's way, from the server's outcome flag as the fight's owner saw it.
bool isOwnSuccess(int16_t owner, int16_t target, int32_t outcome);

} // namespace qf::MonoPolyRules
