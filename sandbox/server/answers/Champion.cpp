/*
 * Answers the messages of a betting tournament out of one tournament state per player. Fighters,
 * brackets and winners are not stored: they are computed anew from the fighter ids, the stage and
 * the round, so the same state gives the same bracket. What is kept is what the player does:
 * groups, stakes, paid fights and claimed rewards; winnings come from holding the stakes against
 * the computed winners. A second small state remembers the last summary told, so that a change in
 * the tournament or the passing of time brings the next one.
 */
#include "sandbox/server/answers/Champion.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Combat.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Power.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <tuple>

namespace qf {
namespace {

using Tournament = SandboxTournament;
using Result = E_WQX_RESULT;

// The order carries meaning: the code below compares stages with >=, so a new stage must take its
// place in time, and the numbers are the ones SandboxTournament::stage holds.
enum Stage : int32_t { None = 0, SignUp, Audition, Divisions, Finals, Rewards, Ended };
namespace RewardKind {
// The values double as places in SandboxTournament::claimed, which has five, 0 to 4. A further
// kind needs a longer array and a wider clamp where rewards are claimed.
enum : int32_t { FinalRank = 1, BetRank = 2, Special = 3, Score = 4 };
}

// Fighter ids count from one above this: 880001 to 880064 for four divisions of sixteen.
constexpr int64_t kFirstFighter = 880000;
// The finals pass through the same functions as a division, under this number, so it must differ
// from the numbers of the real divisions, 1 to 4.
constexpr int32_t kFinalsDivision = 11;
// A fight id is division * 100 + group: 103 is group 3 of division 1, and 1151 is group 51 of the
// finals. Groups must stay below 100, or findFight would divide its way to the wrong division.
constexpr int32_t kFightIdsADivision = 100;
constexpr int32_t kSignUpLevel = 35; ///< As the function lock of the sign-up asks.
constexpr int32_t kRegistered = 12;
constexpr int32_t kBetRankRows = 20;
constexpr int32_t kSpecialGrade = 7; ///< The grade beyond the seven rewarded ones, which earns the special reward.
// A hero's definition id is type * 100 + level, so type 12 at level 40 is 1240. Dividing by this
// gives the type back as long as levels stay below 100.
constexpr int32_t kHeroDefsAType = 100;

/// The levels of a bracket, from its first fights to its final.
struct Level {
    // The group number of the level's first fight; the others count up from it. Whether a group is
    // odd or even also decides who wins, so a shift by one here changes the winners.
    int32_t firstGroup;
    int32_t fights;
};
// Each level has half the fights of the one before it, because its entrants are the winners of
// that level taken in pairs. The finals start from four division winners and so have two fights,
// then one.
constexpr Level kDivisionLevels[] = {{1, 8}, {11, 4}, {21, 2}, {31, 1}};
constexpr Level kFinalsLevels[] = {{41, 2}, {51, 1}};

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

/// The rival who fights under that id. Spread over the roster, so that the winners of the brackets' first places
/// differ.
const Rival& rivalOf(int64_t id) {
    // Id 880001 has index 0. Steps of 7 spread the ids over the roster, and one more for each
    // division shifts the later ones: 880017 has index 16 and asks for place 16 * 7 + 1 = 113.
    const auto index = static_cast<size_t>(id - kFirstFighter - 1);
    return rivalAt(index * 7 + index / 16);
}

// Odds are percent of the stake and depend on the id alone, from 120 to 270: 880001 % 7 is 3,
// which gives 195. The bet is left at 0 for the caller to fill, either with everybody's stakes or
// with the player's own.
WQXUserInfo fighter(int64_t id) {
    const Rival& rival = rivalOf(id);
    return WQXUserInfo{.playerId = id,
                       .bet = 0,
                       .odds = 120 + static_cast<int32_t>(id % 7) * 25,
                       .name = std::string(rival.name),
                       .heroId = rival.face,
                       .level = rival.level,
                       .power = rival.power()};
}

/// How many levels of the bracket have been fought out.
int32_t decidedLevels(const Tournament& tournament, int32_t division) {
    // The result counts levels whose winners are known, and the level after them is drawn but
    // open. So 0 means that the first fights can be seen and betted on, while -1 means that there
    // is no bracket at all.
    const bool isFinals = division == kFinalsDivision;
    if (tournament.stage >= Rewards)
        return isFinals ? 2 : 4;
    // In the finals round 1 has nothing decided, round 2 has the two first fights and round 3 the
    // last one as well. The divisions are complete by then, with all four levels.
    if (tournament.stage == Finals)
        return isFinals ? std::clamp(tournament.round - 1, 0, 2) : 4;
    // During the divisions the round itself is the count: in round 1 the eight first fights are
    // over and the next four are drawn. Round 0 shows the first fights still open.
    if (tournament.stage == Divisions && !isFinals)
        return std::clamp(tournament.round, 0, 4);
    return -1; // not yet drawn
}

/// The first fights of a division are its sixteen fighters in order; each later fight meets two winners.
std::vector<WQXFightRecord> bracketOf(const Tournament& tournament, int32_t division) {
    // Builds the bracket level by level. The winners of one level become the entrants of the next,
    // and an undecided fight passes on 0, which leaves its place in the next level empty.
    const int32_t decided = decidedLevels(tournament, division);
    std::vector<WQXFightRecord> fights;
    // An undrawn bracket is an empty list. Callers must check for it before they read the last
    // fight with back().
    if (decided < 0)
        return fights;
    const bool isFinals = division == kFinalsDivision;
    std::vector<int64_t> entrants;
    if (isFinals) {
        // The finalists are the winners of the four divisions, read from a copy set to a stage at
        // which the divisions are complete. The copy leaves the player's tournament alone, and the
        // recursion ends there, since the divisions do not ask for other brackets.
        Tournament whole = tournament;
        whole.stage = Rewards;
        for (int32_t first = 1; first <= Tournament::kDivisions; ++first)
            entrants.push_back(bracketOf(whole, first).back().winnerId);
    } else {
        // Division 2, for example, gets the ids 880017 to 880032.
        for (int32_t slot = 1; slot <= Tournament::kFightersADivision; ++slot)
            entrants.push_back(kFirstFighter + (division - 1) * Tournament::kFightersADivision + slot);
    }
    const auto levels = isFinals ? std::span<const Level>(kFinalsLevels) : std::span<const Level>(kDivisionLevels);
    for (size_t level = 0; level < levels.size(); ++level) {
        std::vector<int64_t> winners;
        for (int32_t place = 0; place < levels[level].fights; ++place) {
            WQXFightRecord fight;
            fight.division = division;
            fight.group = levels[level].firstGroup + place;
            fight.fightId = division * kFightIdsADivision + fight.group;
            fight.replayExtra = fight.fightId;
            // One level beyond the decided ones is drawn: with one level decided, levels 0 and 1
            // show their fighters, and later ones have id 0 on both sides.
            const bool drawn = static_cast<int32_t>(level) <= decided;
            const int64_t a = drawn ? entrants[2 * place] : 0;
            const int64_t b = drawn ? entrants[2 * place + 1] : 0;
            fight.fighter1 = a > 0 ? fighter(a) : WQXUserInfo{.playerId = 0, .bet = 0};
            fight.fighter2 = b > 0 ? fighter(b) : WQXUserInfo{.playerId = 0, .bet = 0};
            // Everybody's stakes, which decide the buffs.
            for (auto [side, buff] :
                 {std::pair{&fight.fighter1, &fight.buff1}, std::pair{&fight.fighter2, &fight.buff2}}) {
                // An empty side keeps its bet of 0 and the buff that the record starts with.
                if (side->playerId <= 0)
                    continue;
                // Made-up totals that depend on the id alone: 880001 % 9 is 8, so 400 + 8 * 900 =
                // 7600, and with 880001 % 3 being 2 its buff is 3.
                side->bet = 400 + static_cast<int32_t>(side->playerId % 9) * 900;
                *buff = 1 + static_cast<int32_t>(side->playerId % 3);
            }
            // The first side wins in odd groups, the second in even ones. In division 1, group 1
            // goes to 880001 and group 2 to 880004; carried through, 880001 takes the division
            // with group 31 and the finals with group 51.
            const int64_t winner = (fight.group % 2 == 1) ? a : b;
            if (static_cast<int32_t>(level) < decided) {
                fight.winnerId = winner;
                // Both videos name the winner of the fight. Their ids add a digit to the fight's:
                // 1011 and 1012 for fight 101.
                fight.videos = {{.videoId = fight.fightId * 10 + 1, .winnerId = winner},
                                {.videoId = fight.fightId * 10 + 2, .winnerId = winner}};
            } else {
                fight.winnerId = 0;
            }
            // Pushed for undecided fights too, as 0, so that the pairs of the next level stay in
            // place.
            winners.push_back(fight.winnerId);
            fights.push_back(fight);
        }
        entrants = std::move(winners);
    }
    return fights;
}

std::optional<WQXFightRecord> findFight(const Tournament& tournament, int32_t fightId) {
    // The id gives the division by division, 1151 / 100 = 11, and that bracket is then searched.
    // An id whose bracket is not drawn, or whose group does not exist, gives nullopt. The fight is
    // returned as a copy, since the bracket lives no longer than the loop.
    for (WQXFightRecord& fight : bracketOf(tournament, fightId / kFightIdsADivision)) {
        if (fight.fightId == fightId)
            return fight;
    }
    return std::nullopt;
}

/// The fight as the player's bets see it: the own stake on each side.
WQXFightRecord ownView(const Tournament& tournament, WQXFightRecord fight) {
    // The record arrives by value, with everybody's stakes in it. Both sides are overwritten, so
    // the side the player did not choose shows 0, as do both sides of a fight without a stake.
    const auto stake = tournament.fightStakes.find(fight.fightId);
    for (WQXUserInfo* side : {&fight.fighter1, &fight.fighter2})
        side->bet = stake != tournament.fightStakes.end() && stake->second.fighterId == side->playerId
                        ? stake->second.amount
                        : 0;
    return fight;
}

int64_t championOf(const Tournament& tournament) {
    // Gives 0 until the last fight of the finals is decided, that is from round 3 of the finals or
    // from the rewards stage on. Callers take 0 as "no champion yet".
    const std::vector<WQXFightRecord> finals = bracketOf(tournament, kFinalsDivision);
    return finals.empty() ? 0 : finals.back().winnerId;
}

int32_t fightWinnings(const Tournament& tournament) {
    // Sums what the won fights pay that have not been paid yet. An undecided fight has winner 0,
    // which does not match the fighter of a stake, and so adds nothing.
    int64_t total = 0;
    for (const auto& [fightId, stake] : tournament.fightStakes) {
        const auto fight = findFight(tournament, fightId);
        // Rounded up to a whole amount, in 64 bits so that the product cannot overflow. With the
        // starting stakes, 300 on 880001 at 195 percent pays 585, while the 200 on 880006 is lost,
        // since 880005 wins fight 103.
        if (fight && fight->winnerId == stake.fighterId && !tournament.paidFights.contains(fightId))
            total += (int64_t{stake.amount} * fighter(stake.fighterId).odds + 99) / 100;
    }
    return static_cast<int32_t>(total);
}

int32_t championWinnings(const Tournament& tournament) {
    const int64_t champion = championOf(tournament);
    const auto stake = tournament.championStakes.find(champion);
    // A champion of 0, a bet already paid and a champion without a stake all come to 0, which the
    // claim handler turns into a refusal.
    if (champion <= 0 || tournament.championPaid || stake == tournament.championStakes.end())
        return 0;
    // The odds must stay the same as those in the list of all fighters, 300 + id % 11 * 50. For
    // 880001 that is 350 percent, so the starting stake of 500 pays 1750.
    return static_cast<int32_t>((int64_t{stake->second} * (300 + champion % 11 * 50) + 99) / 100);
}

MsgWQXMain summaryOf(const Tournament& tournament) {
    // One reading of the clock serves all three times, which keeps them consistent with each
    // other. Past times are set a fixed span back, and future ones come from the settings, so they
    // move along with the clock.
    const int64_t time = now();
    MsgWQXMain summary;
    summary.startTime = tournament.stage == None ? time + Tournament::kDay : time - 2 * Tournament::kDay;
    summary.signUpEndTime = tournament.stage == SignUp ? time + tournament.signUpLeft : time - Tournament::kDay;
    summary.endTime = tournament.stage == Ended ? time - 60 : time + tournament.endsIn;
    summary.stage = tournament.stage;
    summary.round = tournament.round;
    // A player who signed up counts as a member of division 1 once the divisions are drawn; -1
    // stands for no division.
    summary.myDivision = tournament.signedUp && tournament.stage >= Divisions ? 1 : -1;
    summary.signedUp = tournament.signedUp ? 1 : 0;
    summary.lineUpReleased = tournament.stage >= Rewards ? 1 : 0;
    return summary;
}

PlayerCombatDataEx4 formationOf(std::string_view name, int32_t heroType, int32_t level,
                                const std::vector<int32_t>& cardDefIds, int32_t power) {
    // Serves rivals and the player alike. The hero's definition is put together from type and
    // level, and each card carries its definition id.
    PlayerCombatDataEx4 formation;
    formation.name = NameBlock<35>(name);
    formation.heroDefId = heroType * kHeroDefsAType + level;
    formation.level = level;
    formation.power = power;
    formation.cards.resize(0);
    for (int32_t defId : cardDefIds)
        formation.cards.push_back({.cardDefId = defId});
    return formation;
}

/// The player's own line-up with those cards and that hero.
PlayerCombatDataEx4 ownFormation(SandboxPlayer& player, std::span<const int32_t> cardIds, int32_t heroId,
                                 int32_t power) {
    std::vector<int32_t> defIds;
    for (int32_t cardId : cardIds) {
        // Cards the player no longer has are left out, so the formation may hold fewer cards than
        // the group names.
        if (const SC_CARDINFO* card = player.findCard(cardId))
            defIds.push_back(card->cardDefId);
    }
    const SandboxPlayer::Hero* hero = player.findHero(heroId);
    // The record's definition id, divided by 100, leaves the type; formationOf then adds the
    // player's level to it rather than the hero's. Without such a hero, the portrait stands in for
    // the type.
    const int32_t heroType = hero ? hero->record.heroDefId / kHeroDefsAType : player.portrait();
    return formationOf(player.profile.name, heroType, player.profile.level, defIds, power);
}

MsgWQXCardGroup ownGroups(const Tournament& tournament, SandboxPlayer& player) {
    MsgWQXCardGroup answer;
    answer.groups = tournament.groups;
    // Formations keep the order of the groups, one for each. Their power is sent as 0.
    for (size_t group = 0; group < kWQXCardGroups; ++group) {
        answer.formations[group] =
            ownFormation(player, tournament.groups[group].cardIds, tournament.groups[group].heroId, 0);
    }
    return answer;
}

std::vector<WQXReward> rewardTable(int32_t kind) {
    const auto items = [](int32_t cash, int32_t gold) {
        return std::vector<RewardItem>{{ERewardItemType::Cash, 0, cash}, {ERewardItemType::Gold, 0, gold}};
    };
    // An unknown kind gives an empty table, which the claim handler answers with "no reward". What
    // rankFrom and rankTo hold depends on the kind, as the branches show.
    switch (kind) {
    case RewardKind::FinalRank: {
        std::vector<WQXReward> grades;
        int32_t rank = 1;
        // The rank doubles and the reward halves with each grade: grade 0 is rank 1 with 1000 cash
        // and 50000 gold, grade 3 is rank 8 with 125 and 6250, and grade 6 is rank 64 with 15 and
        // 781. The place in the table is the grade.
        for (int32_t grade = 0; grade < 7; ++grade, rank *= 2)
            grades.push_back({.rankFrom = rank, .rankTo = rank, .rewards = items(1000 >> grade, 50000 >> grade)});
        return grades;
    }
    case RewardKind::BetRank:
        // Bands of ranks, both ends included: the starting rank of 12 falls into 11 to 50 and
        // earns 100 cash and 5000 gold.
        return {{1, 3, items(500, 20000)},
                {4, 10, items(300, 10000)},
                {11, 50, items(100, 5000)},
                {51, 100, items(50, 2000)}};
    case RewardKind::Special: return {{0, 0, items(20, 1000)}};
    case RewardKind::Score:
        // Here the first number is the step, counted from 1, and the second the score it asks for.
        // A score of 650 reaches the first three steps, but not the fourth at 1000.
        return {{1, 100, items(10, 500)},
                {2, 300, items(20, 1000)},
                {3, 600, items(30, 1500)},
                {4, 1000, items(50, 2500)},
                {5, 2000, items(80, 4000)}};
    default: return {};
    }
}

/// The client never asks for the summary: besides one at each step of the tournament, it hears one at this rhythm,
/// at which its pages, which ask for their lists when one comes, fill in.
constexpr int64_t kSummaryEverySeconds = 60;

/// The moment of the tournament that the player's client last heard of, by the summary: what the summary tells
/// but its times, which follow the clock; and when.
struct TournamentHeard {
    using Moment = std::tuple<int32_t, int32_t, bool, int64_t, int64_t>;
    // Empty until a first summary has gone out; until then the regular round stays silent.
    std::optional<Moment> moment;
    int64_t at = 0;

    static Moment of(const Tournament& tournament) {
        // signUpLeft and endsIn are spans that change when they are set, not as time passes, so
        // comparing them does not bring a new summary at each round.
        return {tournament.stage, tournament.round, tournament.signedUp, tournament.signUpLeft, tournament.endsIn};
    }
};

} // namespace

SandboxTournament& tournamentOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxTournament>();
}

namespace {

void tellSummary(Sandbox& sandbox, Session& session) {
    const Tournament& tournament = tournamentOf(sandbox);
    TournamentHeard& heard = playerOf(sandbox).state<TournamentHeard>();
    // Noted on every way a summary goes out, so that one sent on request or by pushTournament also
    // restarts the rhythm and is not repeated at the next round.
    heard.moment = TournamentHeard::of(tournament);
    heard.at = now();
    session.send(summaryOf(tournament));
}

} // namespace

void pushTournament(Sandbox& sandbox) {
    sandbox.messages().withNewestSession([&sandbox](Session& session) { tellSummary(sandbox, session); });
}

void answerChampion(Sandbox& sandbox) {
    // The handlers registered here hold the sandbox by reference, so it must outlive them. They
    // look up the player and the tournament at each call and do not keep them.
    MessageServer& server = sandbox.messages();
    // A player who has signed up hears of his groups at each entry: the client has no request for them.
    whenPlayerEnters(sandbox, [&sandbox](Session& session) {
        const Tournament& tournament = tournamentOf(sandbox);
        if (tournament.signedUp)
            session.send(ownGroups(tournament, playerOf(sandbox)));
        tellSummary(sandbox, session);
    });
    // The client never asks for the summary: it is told of each step of the tournament as the step comes, and
    // again at a steady rhythm.
    server.everyRound([&sandbox](Session& session) {
        // Compares the moment last told with the present one. A test that changes the stage is
        // noticed here, and without a change the summary is repeated after 60 seconds.
        const TournamentHeard& heard = playerOf(sandbox).state<TournamentHeard>();
        if (heard.moment &&
            (heard.moment != TournamentHeard::of(tournamentOf(sandbox)) || now() - heard.at >= kSummaryEverySeconds))
            tellSummary(sandbox, session);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetMain&) { tellSummary(sandbox, session); });

    server.on([&sandbox](Session& session, const MsgWQXSetCardGroupReq& request) {
        SandboxPlayer& player = playerOf(sandbox);
        Tournament& tournament = tournamentOf(sandbox);
        MsgWQXErrorMsg refusal;
        // The level is checked before the stage, so a player of too low a level hears of the level
        // even when the sign-up is closed.
        if (player.profile.level < kSignUpLevel)
            refusal.result = Result::LevelTooLow;
        else if (tournament.stage != SignUp)
            refusal.result = Result::BadRequest;
        if (refusal.result != Result::Ok)
            return session.send(refusal);
        // Stored before the answer, because ownGroups reads the groups from the tournament.
        // Signing up again during the same stage replaces them.
        tournament.groups = request.groups;
        tournament.signedUp = true;
        session.send(ownGroups(tournament, player));
        tellSummary(sandbox, session);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetRegisterListReq&) {
        const Tournament& tournament = tournamentOf(sandbox);
        MsgWQXRegisterList answer;
        for (int32_t place = 1; tournament.stage >= SignUp && place <= kRegistered; ++place)
            answer.players.push_back(fighter(kFirstFighter + place));
        if (tournament.signedUp) {
            const SandboxPlayer& player = playerOf(sandbox);
            // The player goes to the top of the list, before the twelve made-up fighters.
            answer.players.insert(answer.players.begin(),
                                  WQXUserInfo{.playerId = player.profile.playerId,
                                              .bet = 0,
                                              .odds = 0,
                                              .name = player.profile.name,
                                              .heroId = player.portrait(),
                                              .level = player.profile.level,
                                              .power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power))});
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetAuditionInfoReq&) {
        const Tournament& tournament = tournamentOf(sandbox);
        const int64_t time = now();
        MsgWQXAuditionInfo answer;
        if (tournament.signedUp && tournament.stage >= Audition) {
            // Ages of the reports in seconds: a minute and a half, somewhat over an hour and
            // somewhat over a day. The 0 marks a report without an opponent, whose id and time are
            // then sent as 0.
            constexpr std::array<int64_t, 4> kAgo{90, 4000, 90000, 0};
            for (size_t report = 0; report < kAgo.size(); ++report) {
                const WQXUserInfo opponent = fighter(kFirstFighter + 20 + static_cast<int64_t>(report));
                answer.reports.push_back({.opponentId = kAgo[report] > 0 ? opponent.playerId : 0,
                                          .opponentName = opponent.name,
                                          .heroId = opponent.heroId,
                                          .level = opponent.level,
                                          .power = opponent.power,
                                          .outcome = static_cast<int32_t>(report % 2),
                                          .fightTime = kAgo[report] > 0 ? time - kAgo[report] : 0});
            }
        }
        answer.nextRoundTime = time + tournament.nextRoundIn;
        answer.auditionFightTime = tournament.stage == Audition ? time + 600 : 0;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetPlayOffDivisionReq& request) {
        MsgWQXPlayOffDivisionInfo answer;
        // Sends everybody's stakes, not the player's own, and an empty list as long as the
        // division is not drawn.
        answer.fights = bracketOf(tournamentOf(sandbox), request.division);
        answer.nextRoundTime = now() + tournamentOf(sandbox).nextRoundIn;
        session.send(answer);
    });

    server.on([&sandbox](Session& session, const MsgWQXBetReq& request) {
        Tournament& tournament = tournamentOf(sandbox);
        MsgWQXBetRes answer;
        const auto fight = findFight(tournament, request.fightId);
        const auto held = tournament.fightStakes.find(request.fightId);
        // A player may add to a stake, but not bet on both sides of one fight.
        const bool otherSide = held != tournament.fightStakes.end() && held->second.fighterId != request.playerId;
        // The missing fight must be tested first: the later conditions and the branches below read
        // through the optional.
        if (!fight || request.amount <= 0 || otherSide ||
            (request.playerId != fight->fighter1.playerId && request.playerId != fight->fighter2.playerId))
            answer.result = Result::BadRequest;
        else if (fight->winnerId > 0) // a decided fight is code 7, whose text tells of the fight
            answer.result = Result::FinalOver;
        else if (request.amount > tournament.betLimit)
            answer.result = Result::OverLimit;
        else if (!playerOf(sandbox).charge(session, money_type::Cash, request.amount))
            answer.result = Result::NotEnoughCash;
        if (answer.result != Result::Ok)
            return session.send(answer);
        Tournament::Stake& stake = tournament.fightStakes[request.fightId];
        // A first bet creates the stake with amount 0, and later ones add to it. It is booked
        // before ownView runs, which reads the stakes to show the new sum.
        stake.fighterId = request.playerId;
        stake.amount += request.amount;
        answer.fight = ownView(tournament, *fight);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetCombatData& request) {
        MsgWQXCombatData answer;
        answer.playerId = request.playerId;
        SandboxPlayer& player = playerOf(sandbox);
        const Tournament& tournament = tournamentOf(sandbox);
        if (request.playerId == player.profile.playerId) {
            // The player's own: the first group signed up, or else the deck they play with.
            const auto deck = player.decks.find(player.profile.currentDeckId);
            // The hero of a group or deck is named by its id; a deck without heroes passes 0. With
            // neither a sign-up nor a deck, the formation stays empty apart from the power.
            if (tournament.signedUp)
                answer.combatData =
                    ownFormation(player, tournament.groups.front().cardIds, tournament.groups.front().heroId, 0);
            else if (deck != player.decks.end())
                answer.combatData = ownFormation(player, deck->second.cardIds,
                                                 deck->second.heroIds.empty() ? 0 : deck->second.heroIds.front(), 0);
            // Set afterwards for both cases, since ownFormation was given 0 in place of the power.
            answer.combatData.power = playerPower(sandbox, player);
        } else {
            const Rival& rival = rivalOf(request.playerId);
            answer.combatData = formationOf(rival.name, rival.face, rival.level, rival.deck(), rival.power());
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetBetRewardReq&) {
        Tournament& tournament = tournamentOf(sandbox);
        MsgWQXGetBetRewardRes answer;
        // Computed before the loop marks the fights as paid, because fightWinnings passes over
        // paid ones; the other way round it would come to 0.
        answer.amount = fightWinnings(tournament);
        for (const auto& [fightId, stake] : tournament.fightStakes) {
            const auto fight = findFight(tournament, fightId);
            // Lost fights are marked and listed too, since they are settled as well. With the
            // starting stakes the answer is 585 with fights 101 and 103, and a second request
            // gives 0 and no ids.
            if (fight && fight->winnerId > 0 && tournament.paidFights.insert(fightId).second)
                answer.rewardIds.push_back(fightId);
        }
        if (answer.amount > 0)
            playerOf(sandbox).earn(session, money_type::Cash, answer.amount);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetVideoReq&) {
        // Whichever video is asked for, the same fight is shown: the player's deck against the
        // first fighter. It is played out apart from a battle that may be running.
        showReplay(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::Champion),
                    .enemy = rivalOf(kFirstFighter + 1).lineUp(kFirstFighter + 1)});
    });
    server.on([&sandbox](Session& session, const MsgWQXGetAllPlayOffPlayer&) {
        const Tournament& tournament = tournamentOf(sandbox);
        MsgWQXAllPlayOffPlayer answer;
        for (int32_t index = 1;
             tournament.stage >= Divisions && index <= Tournament::kDivisions * Tournament::kFightersADivision;
             ++index) {
            WQXUserInfo player = fighter(kFirstFighter + index);
            // Replaces the odds of a single fight with those of a bet on the champion, by the
            // formula that championWinnings pays by.
            player.odds = 300 + static_cast<int32_t>(player.playerId % 11) * 50;
            const auto stake = tournament.championStakes.find(player.playerId);
            player.bet = stake == tournament.championStakes.end() ? 0 : stake->second;
            answer.players.push_back(player);
        }
        answer.championBetWinnings = championWinnings(tournament);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXChampionBetReq& request) {
        Tournament& tournament = tournamentOf(sandbox);
        const int64_t first = kFirstFighter + 1;
        const int64_t last = kFirstFighter + Tournament::kDivisions * Tournament::kFightersADivision;
        MsgWQXErrorMsg refusal;
        // The range is checked before the map is touched, so that the lookup by [] below cannot
        // add entries for ids that are no fighters.
        if (request.playerId < first || request.playerId > last || request.amount <= 0)
            refusal.result = Result::BadRequest;
        else if (championOf(tournament) > 0) // a decided final is code 8, whose text tells of the final
            refusal.result = Result::GroupFightOver;
        else if (tournament.championStakes[request.playerId] + int64_t{request.amount} > tournament.betLimit)
            refusal.result = Result::OverLimit;
        else if (!playerOf(sandbox).charge(session, money_type::Cash, request.amount))
            refusal.result = Result::NotEnoughCash;
        // The answer itself has no word for a refusal.
        if (refusal.result != Result::Ok)
            return session.send(refusal);
        MsgWQXChampionBetRes answer;
        answer.playerId = request.playerId;
        // The answer carries the new total on that fighter, not just the amount added.
        answer.amount = tournament.championStakes[request.playerId] += request.amount;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetChampionBetRewardReq&) {
        Tournament& tournament = tournamentOf(sandbox);
        const int32_t won = championWinnings(tournament);
        if (won <= 0) {
            MsgWQXErrorMsg refusal;
            refusal.result = Result::Failed;
            return session.send(refusal);
        }
        playerOf(sandbox).earn(session, money_type::Cash, won);
        // From here on championWinnings gives 0, so a second claim is refused.
        tournament.championPaid = true;
        session.send(MsgWQXGetChampionBetRewardRes{});
    });
    server.on([&sandbox](Session& session, const MsgWQXGetMyBetListReq&) {
        const Tournament& tournament = tournamentOf(sandbox);
        MsgWQXMyBetList answer;
        for (const auto& [fightId, stake] : tournament.fightStakes) {
            // A stake on a fight that is not drawn at the present stage is left out of the list,
            // but kept in the tournament.
            if (const auto fight = findFight(tournament, fightId))
                answer.fights.push_back(ownView(tournament, *fight));
        }
        answer.betWinnings = fightWinnings(tournament);
        answer.scoreBuffPoints = tournament.winRounds;
        session.send(answer);
    });

    server.on([&sandbox](Session& session, const MsgWQXGetFinalRangeReq&) {
        const Tournament& tournament = tournamentOf(sandbox);
        MsgWQXFinalRange answer;
        const std::vector<WQXFightRecord> finals = bracketOf(tournament, kFinalsDivision);
        // Champion and runner-up stay at their defaults until the last fight has a winner; a drawn
        // but open final is not enough.
        if (!finals.empty() && finals.back().winnerId > 0) {
            const WQXFightRecord& final = finals.back();
            const bool firstWon = final.winnerId == final.fighter1.playerId;
            answer.champion = firstWon ? final.fighter1 : final.fighter2;
            answer.runnerUp = firstWon ? final.fighter2 : final.fighter1;
        }
        answer.rankGrade = tournament.rankGrade;
        answer.rankRewardTaken = tournament.claimed[RewardKind::FinalRank];
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetBetRangeReq&) {
        const Tournament& tournament = tournamentOf(sandbox);
        const SandboxPlayer& player = playerOf(sandbox);
        MsgWQXBetRangeList answer;
        answer.listKey = kBetRankRows;
        answer.myRank = tournament.betRank;
        answer.myScore = tournament.betScore;
        answer.rewardTaken = tournament.claimed[RewardKind::BetRank];
        for (int32_t rank = 1; tournament.stage >= Divisions && rank <= kBetRankRows; ++rank) {
            WQXUserBetScoreInfo row;
            row.rank = rank;
            // The player takes the row at their own rank, in place of the rival who would stand
            // there. With a rank below 1 or above 20, they appear just in myRank and myScore.
            const bool isOwn = rank == tournament.betRank;
            const WQXUserInfo rival = fighter(kFirstFighter + 30 + rank);
            row.playerId = isOwn ? player.profile.playerId : rival.playerId;
            row.name = NameBlock<36>(isOwn ? player.profile.name : rival.name);
            row.heroId = isOwn ? player.portrait() : rival.heroId;
            row.level = isOwn ? player.profile.level : rival.level;
            row.score = isOwn ? tournament.betScore : 5000 - rank * 200;
            answer.rows.push_back(row);
        }
        session.send(answer);
    });
    // Needs no sandbox: the tables are the same for every player and at every stage.
    server.on([](Session& session, const MsgWQXGetRewardCfg& request) {
        MsgWQXRewardCfg answer;
        answer.rewardType = request.rewardType;
        answer.tiers = rewardTable(request.rewardType);
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXScoreRewardReq&) {
        MsgWQXScoreRewardRes answer;
        answer.taken = tournamentOf(sandbox).scoreStates;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetRewardReq& request) {
        Tournament& tournament = tournamentOf(sandbox);
        MsgWQXGetRewardRes answer;
        answer.rewardType = request.rewardType;
        std::vector<RewardItem> rewards;
        // Picks the row by kind: by grade for the final rank, by band for the betting rank, and
        // the single row for the special grade 7, which lies just past the seven of the table.
        // Score rewards yield nothing here, as they are claimed step by step in the next handler.
        const std::vector<WQXReward> table = rewardTable(request.rewardType);
        if (request.rewardType == RewardKind::FinalRank && tournament.rankGrade >= 0 &&
            tournament.rankGrade < static_cast<int32_t>(table.size()))
            rewards = table[static_cast<size_t>(tournament.rankGrade)].rewards;
        else if (request.rewardType == RewardKind::Special && tournament.rankGrade == kSpecialGrade && !table.empty())
            rewards = table.front().rewards;
        else if (request.rewardType == RewardKind::BetRank)
            for (const WQXReward& row : table)
                if (row.rankFrom <= tournament.betRank && tournament.betRank <= row.rankTo)
                    rewards = row.rewards;
        // Clamped so that a kind from outside stays within the five places. Such a kind has no
        // rewards, so it is refused before the place is read.
        const auto position = static_cast<size_t>(std::clamp(request.rewardType, 0, 4));
        // Nothing is paid out before the champion is known, even if the player's rank already
        // earns something.
        if (rewards.empty() || championOf(tournament) <= 0)
            answer.result = MsgWQXGetRewardRes::Result::NoReward;
        else if (tournament.claimed[position])
            answer.result = MsgWQXGetRewardRes::Result::AlreadyClaimed;
        else {
            // Marked as claimed along with the grant, so a repeated request gets the answer that
            // it was claimed.
            tournament.claimed[position] = true;
            playersOf(sandbox).grantShown(session, rewards);
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgWQXGetSignalRewardReq& request) {
        Tournament& tournament = tournamentOf(sandbox);
        MsgWQXGetRewardRes answer;
        answer.rewardType = RewardKind::Score;
        const std::vector<WQXReward> steps = rewardTable(RewardKind::Score);
        // Steps are counted from 0 here, and a negative one is taken as the first. Both lists are
        // checked for length, since scoreStates is a vector of its own that a test may set
        // shorter.
        const auto step = static_cast<size_t>(std::max(request.milestone, 0));
        if (step >= steps.size() || step >= tournament.scoreStates.size() || tournament.betScore < steps[step].rankTo)
            answer.result = MsgWQXGetRewardRes::Result::NoReward;
        else if (tournament.scoreStates[step] > 0)
            answer.result = MsgWQXGetRewardRes::Result::AlreadyClaimed;
        else {
            // The same states are sent to the client when it asks which score rewards are taken.
            tournament.scoreStates[step] = 1;
            playersOf(sandbox).grantShown(session, steps[step].rewards);
        }
        session.send(answer);
    });
}

} // namespace qf
