#pragma once

#include "protocol/messages/BettingTournament.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace qf {

class Sandbox;

/// The betting tournament as one player sees it. A test sets the stage, and whatever goes with it; a client that is
/// already in the game hears the summary of a new stage at the next round, or at once by `pushTournament`.
struct SandboxTournament {
    static constexpr int64_t kHour = 3600;
    static constexpr int64_t kDay = 24 * kHour;
    static constexpr int32_t kDivisions = 4;
    static constexpr int32_t kFightersADivision = 16;

    int32_t stage = 4; ///< 0 none, 1 sign-up, 2 audition, 3 divisions, 4 finals, 5 rewards, 6 ended.
    /// The rounds of a stage; bets on the champion are taken only in the first.
    int32_t round = 1;
    int64_t signUpLeft = kHour + 2 * 60 + 5; ///< While signing up.
    int64_t nextRoundIn = 30 * 60;
    int64_t endsIn = 3 * kDay;
    /// The first fighter of division 1, whose own audition fights are reported.
    bool signedUp = false;
    std::array<WQXCardGroup, kWQXCardGroups> groups{};

    /// A larger stake is refused.
    int32_t betLimit = 20000;
    /// The player's stakes by fight, each on one of its two sides.
    struct Stake {
        int64_t fighterId = 0;
        int32_t amount = 0;
    };
    std::map<int32_t, Stake> fightStakes{{101, {880001, 300}}, {103, {880006, 200}}};
    std::map<int64_t, int32_t> championStakes{{880001, 500}};
    std::set<int32_t> paidFights;
    bool championPaid = false;

    int32_t winRounds = 3;
    int32_t betScore = 650;
    int32_t betRank = 12;  ///< Below 1: none.
    int32_t rankGrade = 3; ///< -1: none.
    std::vector<int32_t> scoreStates{1, 0, 0, 0, 0};
    std::array<bool, 5> claimed{};
};

SandboxTournament& tournamentOf(Sandbox& sandbox);
/// The summary, unasked, as the server sends it when a stage begins.
void pushTournament(Sandbox& sandbox);

} // namespace qf
