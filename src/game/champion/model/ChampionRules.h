#pragma once

#include "protocol/messages/BettingTournament.h"

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The tournament's arithmetic of stakes, odds and brackets, on plain values.

namespace qf {

/// What the panels show of a user's latest play-off fight.
struct ChampionLastBet {
    int32_t group = -1; ///< -1 until a fight is seen.
    int32_t odds = 0;
    int32_t buff = 0;
    int32_t bet = 0;
};

using ChampionDivisions = std::map<int32_t, std::vector<WQXFightRecord>>;

namespace ChampionRules {

/// The step of the bet box's plus and minus, and the stake it starts at.
inline constexpr int32_t kStakeStep = 100;
/// The stake field takes as many digits as the largest int32 stake has; a longer number is clamped to it.
inline constexpr int kStakeDigits = std::numeric_limits<int32_t>::digits10 + 1;
/// Odds are in hundredths.
inline constexpr int32_t kOddsUnit = 100;
/// The reward kinds that a ranking's claim asks for, as the server numbers them.
inline constexpr int32_t kFinalRankReward = 1;
inline constexpr int32_t kBetRankReward = 2;
inline constexpr int32_t kSpecialReward = 3;
/// Final grades 0 to 6 have rewards of their own; any grade beyond them earns the special reward.
inline constexpr int32_t kRewardedGrades = 7;

/// What a stake wins at those odds, rounded up to a whole unit; 0 for nothing staked. Never overflows.
int64_t winnings(int64_t stake, int32_t odds);
/// A stake within 0 and the ceiling, which is at most what an int32 holds.
int32_t clampStake(int64_t stake, int64_t ceiling = std::numeric_limits<int32_t>::max());
/// The number that the field's text begins with, clamped to the ceiling; text that is no number gives 0.
int32_t parseStake(std::string_view text, int64_t ceiling = std::numeric_limits<int32_t>::max());
/// 150 reads "1.50".
std::string oddsText(int32_t odds);
/// A whole percentage with two decimals: 5 reads "5.00".
std::string percentText(int32_t percent);

/// Whether the record has a winner among its two sides.
bool isDecided(const WQXFightRecord& fight);
/// Each user's values from the fight of the highest group he is in; among equal groups the later record wins. A
/// decided fight keeps his odds but no bet or buff.
std::map<int64_t, ChampionLastBet> lastBetsOf(const ChampionDivisions& divisions);

/// The stake and the winnings of the player's fight bets.
struct Totals {
    int64_t stake = 0;
    int64_t winnings = 0;
};
Totals fightBetTotals(const std::vector<WQXFightRecord>& myBets);
/// The champion bets, which win once the final has a winner above 0.
Totals championBetTotals(const std::vector<WQXUserInfo>& players, int64_t championId);

/// A bet buff as the stakes on a fighter reach it: the stakes, the tier that they reach (the first tier below it,
/// null without tiers), and whether the buff's type is one the battles know.
struct BuffReach {
    int32_t stake = 0;
    int32_t tierBet = 0;
    bool hasTier = false;
    bool knownType = false;
};
/// Whether the stakes have earned the fighter a buff: a known type, and at least the bet of a tier.
bool hasEarnedBuff(const BuffReach& reach);

/// How a score-buff row looks at so many won rounds: its value is grey until the row is reached, and the row stands
/// out only at exactly its round count.
struct ScoreRowLook {
    bool greyed = false;
    bool opaque = false;
};
ScoreRowLook scoreRowLook(int32_t rounds, int32_t roundCount);

/// The reward kind that a claim of the shown ranking asks for: the bet ranking's or the score steps' stand for the
/// bet rank, and a final grade above the rewarded ones claims the special reward.
int32_t rankClaimKind(int32_t shownKind, int32_t grade);

} // namespace ChampionRules
} // namespace qf
