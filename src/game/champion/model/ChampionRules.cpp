/*
 * Computes stakes, winnings and display texts for the tournament as free functions that keep no
 * state. The callers pass in the records they hold: `lastBetsOf` condenses the divisions into one
 * entry per user, and the two totals functions sum stakes and winnings through `winnings`.
 * `parseStake` leaves its limits to `clampStake`, so typed and computed stakes obey the same
 * range.
 */
#include "game/champion/model/ChampionRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>

namespace qf::ChampionRules {

int64_t winnings(int64_t stake, int32_t odds) {
    if (stake <= 0 || odds <= 0)
        return 0;
    // Adding 99 before the division rounds up: 101 at odds 150 is 15150, plus 99 is 15249, which
    // gives 152 for an exact 151.5.
    return (stake * odds + (kOddsUnit - 1)) / kOddsUnit;
}

int32_t clampStake(int64_t stake, int64_t ceiling) {
    // The ceiling is clamped first, so a negative one becomes 0; `std::clamp` needs a lower bound
    // that is not above the upper one.
    const int64_t highest = std::clamp<int64_t>(ceiling, 0, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::clamp<int64_t>(stake, 0, highest));
}

int32_t parseStake(std::string_view text, int64_t ceiling) {
    // Only leading digits are parsed: "12a3" gives 12, while "-5" and an empty text have none and
    // give 0. For text that is all digits the search returns `npos`, which `min` cuts to the
    // length.
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    int64_t stake = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, stake);
    // `from_chars` leaves the value untouched when the number is too large, so it is set to the
    // maximum here and ends up at the ceiling instead of 0.
    if (error == std::errc::result_out_of_range)
        stake = std::numeric_limits<int64_t>::max();
    else if (error != std::errc())
        stake = 0;
    return clampStake(stake, ceiling);
}

std::string oddsText(int32_t odds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", odds * (1.0 / kOddsUnit));
    return text;
}

bool isDecided(const WQXFightRecord& fight) {
    return fight.winnerId == fight.fighter1.playerId || fight.winnerId == fight.fighter2.playerId;
}

std::map<int64_t, ChampionLastBet> lastBetsOf(const ChampionDivisions& divisions) {
    std::map<int64_t, ChampionLastBet> lastBets;
    for (const auto& [division, fights] : divisions) {
        for (const WQXFightRecord& fight : fights) {
            const bool decided = isDecided(fight);
            const auto take = [&](const WQXUserInfo& side, int32_t buff) {
                ChampionLastBet& last = lastBets[side.playerId];
                // Only a lower group is turned away, so a record of an equal group overwrites the
                // earlier one. Groups 1, 2, 1 leave the values of 2.
                if (fight.group < last.group)
                    return;
                last.group = fight.group;
                last.odds = side.odds;
                last.bet = decided ? 0 : side.bet;
                last.buff = decided ? 0 : buff;
            };
            take(fight.fighter1, fight.buff1);
            take(fight.fighter2, fight.buff2);
        }
    }
    return lastBets;
}

Totals fightBetTotals(const std::vector<WQXFightRecord>& myBets) {
    Totals totals;
    for (const WQXFightRecord& fight : myBets) {
        for (const WQXUserInfo* side : {&fight.fighter1, &fight.fighter2}) {
            // A negative bet counts as 0, so that it cannot lower the sum. A bet of 200 at odds
            // 150 on the winner adds 200 to the stake and 300 to the winnings.
            totals.stake += std::max(side->bet, 0);
            if (fight.winnerId > 0 && fight.winnerId == side->playerId)
                totals.winnings += winnings(side->bet, side->odds);
        }
    }
    return totals;
}

Totals championBetTotals(const std::vector<WQXUserInfo>& players, int64_t championId) {
    Totals totals;
    for (const WQXUserInfo& player : players) {
        totals.stake += std::max(player.bet, 0);
        if (championId > 0 && player.playerId == championId)
            totals.winnings += winnings(player.bet, player.odds);
    }
    return totals;
}

std::string percentText(int32_t percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(percent));
    return text;
}

bool hasEarnedBuff(const BuffReach& reach) {
    // The stake is compared as well because the tier may be the first one, not yet reached: a
    // stake of 50 with a tier of 100 earns nothing.
    return reach.hasTier && reach.knownType && reach.stake >= reach.tierBet;
}

ScoreRowLook scoreRowLook(int32_t rounds, int32_t roundCount) {
    // At 3 rounds, the row for 5 is greyed, the row for 3 is opaque and the row for 1 is neither.
    return {.greyed = rounds < roundCount, .opaque = rounds == roundCount};
}

int32_t rankClaimKind(int32_t shownKind, int32_t grade) {
    if (shownKind != kFinalRankReward)
        return kBetRankReward;
    return grade >= kRewardedGrades ? kSpecialReward : kFinalRankReward;
}

} // namespace qf::ChampionRules
