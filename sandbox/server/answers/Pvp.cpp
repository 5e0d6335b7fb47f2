/*
 * Answers the client's requests about the ladder, robbing and the real-time arena, with rivals
 * from a roster in the place of other players. answerPvp hooks handlers onto the message server,
 * the purchase callbacks and the player's entry; they work on state kept with the player and
 * reached through ladderOf, robbingOf, logsOf and arenaOf. A ladder or rob fight takes two steps:
 * the request is checked and answered, then startFight receives a handler that settles the outcome
 * once the fight ends. Rivals are looked up afresh by rank, place or name, so that lists, logs and
 * fights agree on them. The arena runs on a season laid out at first use and a bit mask of claimed
 * awards.
 */
#include "sandbox/server/answers/Pvp.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Power.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qf {
namespace {

using ChargeType = MsgChargeTounament::CHARGE_TYPE;
using LadderResult = LadderChallengeResultBody::Result;
using RobResult = MsgPlunderTargetRs::Result;
using RevengeResult = MsgPlunderRevengeResult::Result;

// Ladder ids are this plus the rank, so rank 7 is 770007, and rankOfRival subtracts it again. Both
// directions must change together. The arena's ranking starts its own ids at half of it, 385000,
// which keeps them apart from the ladder's.
constexpr int64_t kFirstRivalId = 770000;
constexpr int32_t kTopListLength = 20;
/// The ranks above the player's that the ladder offers, nearest last.
constexpr int32_t kOfferedSteps[] = {12, 7, 3, 1};

constexpr int32_t kLadderHonor = 20;
constexpr int32_t kLadderGold = 1500;
constexpr int32_t kCountPrice = 20;
constexpr int32_t kCooldownPrice = 10;
constexpr int32_t kSearchFee = 200; ///< As define.xml gives it.
constexpr int32_t kSearchPrice = 10;
constexpr int32_t kProtectionPrice = 30;
constexpr int32_t kProtectionMinutes = 120;
constexpr int32_t kSecondsAMinute = 60;
// Revenges up to this count cost nothing; from the next one on, revenge() charges kRevengePrice.
constexpr int32_t kFreeRevenges = 1;
constexpr int32_t kRevengePrice = 15;
constexpr int32_t kRobHonor = 35;
constexpr int32_t kRobGold = 2500;

// In seconds: cool-downs, protection and log ages are added to it or taken from it as seconds.
int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

/// What a won fight of the ladder or a rob brings.
struct Spoils {
    // Stays 0 for a revenge, which pays honour alone; endFight then leaves gold out of the grant.
    int32_t gold = 0;
    int32_t honor = 0;
};

/// The result box lists a fight's gold and honour from its result, as it lists a campaign fight's.
void endFight(Sandbox& sandbox, Session& session, bool isWon, Spoils spoils) {
    // The result goes out first, whether won or lost, and the grant follows only for a win. A lost
    // fight's result names no spoils, as the fields are filled in only when isWon is set.
    MsgAreaFightRs result;
    result.win = isWon ? 1 : 0;
    if (isWon) {
        result.coins = spoils.gold;
        result.honor = spoils.honor;
    }
    session.send(result);
    if (!isWon)
        return;
    // Honour is granted on each win, while gold joins the list only above 0, so that a revenge
    // does not grant an empty gold reward.
    std::vector<RewardItem> rewards{{ERewardItemType::Honor, 0, spoils.honor}};
    if (spoils.gold > 0)
        rewards.push_back({ERewardItemType::Gold, 0, spoils.gold});
    playersOf(sandbox).grant(session, rewards);
}

// Rivals

/// Who stands at that rank of the ladder, or at that place of another list: one name, face and level each.
const Rival& rivalOf(int64_t rank) {
    // Ranks below 0 become 0 before the cast: a negative value turned into size_t would be a huge
    // index.
    return rivalAt(static_cast<size_t>(std::max<int64_t>(rank, 0)));
}

const char* rivalName(int64_t rank) {
    return rivalOf(rank).name.data();
}

/// Lists and logs show a hero's type; fights and formations name its definition at the rival's level.
int32_t rivalHeroType(int64_t rank) {
    return rivalOf(rank).face;
}

int32_t rivalLevel(int64_t rank) {
    return rivalOf(rank).level;
}

ChallengeUserRankInfo ladderEntry(int32_t rank) {
    ChallengeUserRankInfo entry;
    // The id carries the rank, which is how a later detail request finds the same rival again
    // through rankOfRival.
    entry.playerId = kFirstRivalId + rank;
    entry.rank = rank;
    entry.name = FixedText<32>(rivalName(rank));
    entry.heroDefId = rivalHeroType(rank);
    entry.level = static_cast<uint8_t>(rivalLevel(rank));
    entry.winRate = 55;
    // Varies from 40 to 56 with the rank alone, so a rank shows the same count each time it is
    // listed: rank 20 gives 40 + 3 = 43.
    entry.battleCount = 40 + rank % 17;
    entry.power = rivalOf(rank).power();
    return entry;
}

/// The player at their place of the ladder: their own face and power, not those of the rival who stands there.
ChallengeUserRankInfo ownEntry(Sandbox& sandbox, const SandboxLadder& ladder) {
    SandboxPlayer& player = playerOf(sandbox);
    // Begins as the rival's entry for that rank and overwrites what identifies the player. The
    // rank, win rate and battle count remain those that ladderEntry worked out from the rank.
    ChallengeUserRankInfo entry = ladderEntry(ladder.rank);
    entry.playerId = player.profile.playerId;
    entry.name = FixedText<32>(player.profile.name);
    entry.heroDefId = player.portrait();
    entry.level = static_cast<uint8_t>(player.profile.level);
    entry.power = playerPower(sandbox, player);
    return entry;
}

/// A rival's formation as every module shows it: their face, level, power and deck.
PlayerCombatDataEx4 formationOf(const Rival& rival) {
    PlayerCombatDataEx4 formation;
    formation.name = NameBlock<35>(rival.name);
    formation.heroDefId = rival.heroDefId();
    formation.level = rival.level;
    formation.power = rival.power();
    // Emptied first, so that the formation holds exactly the cards of the rival's deck, whatever a
    // new formation starts with.
    formation.cards.resize(0);
    for (int32_t defId : rival.deck())
        formation.cards.push_back({.cardDefId = defId});
    return formation;
}

/// The ladder's rank of a rival by its id; an id of any other player ranks among the last.
int32_t rankOfRival(int64_t playerId) {
    // 770005 gives rank 5, and 990001 gives 220001. The lower bound turns an id at or below 770000
    // into rank 1; the upper bound keeps the difference within int32_t before the cast.
    return static_cast<int32_t>(std::clamp<int64_t>(playerId - kFirstRivalId, 1, std::numeric_limits<int32_t>::max()));
}

PlayerCombatDataEx4 rivalFormation(int64_t playerId) {
    return formationOf(rivalOf(rankOfRival(playerId)));
}

// The caller chooses the id under which the rival fights: the requested one on the ladder, the
// target's own for a rob, and kFirstRivalId for a revenge.
LineUp lineUpOf(const Rival& rival, int64_t playerId) {
    return rival.lineUp(playerId);
}

// The ladder

void pushCounts(Session& session, const SandboxLadder& ladder, const SandboxRobbing& robbing) {
    // One message carries the ladder's, the peak's and the robbing counts together, so a change to
    // one of them sends them all. The counts are cut to uint8_t and must lie between 0 and 255.
    // Cool-downs go out as the moment they end, not as time left.
    MsgInitPlayerTounamentInfo counts;
    counts.ladderChallengesLeft = static_cast<uint8_t>(ladder.challengesLeft);
    counts.ladderCooldownEnd = ladder.cooldownEnd;
    counts.peakChallengesLeft = static_cast<uint8_t>(ladder.peakChallengesLeft);
    counts.peakCooldownEnd = ladder.peakCooldownEnd;
    counts.robCountLeft = static_cast<uint8_t>(robbing.searchesLeft);
    session.send(counts);
}

void pushProtection(Session& session, const SandboxRobbing& robbing) {
    MsgPlunderProtectTime protection;
    // Protection, unlike the cool-downs, is sent as seconds left. An end that has passed, or the 0
    // that rob() sets, gives 0 rather than a negative number.
    protection.secondsLeft = static_cast<int32_t>(std::max<int64_t>(0, robbing.protectEnd - now()));
    session.send(protection);
}

void sendOpponents(Session& session, const SandboxLadder& ladder) {
    MsgChallengUserInfo list;
    list.ownRank = ladder.rank;
    // From rank 50 the offers are 38, 43, 47 and 49. The largest step comes first and guards the
    // subtraction: rank 13 is the last to use it and gives 1, 6, 10 and 12, so no offer falls
    // below rank 1. The loop writes one slot of list.opponents for each step, so the two lengths
    // belong together.
    for (size_t i = 0; i < std::size(kOfferedSteps); ++i) {
        // Near the top the offers are the places just above, or just below for the leader.
        const int32_t rank =
            ladder.rank > kOfferedSteps[0] ? ladder.rank - kOfferedSteps[i] : ladder.rank + static_cast<int32_t>(i) + 1;
        list.opponents[i] = ladderEntry(rank);
    }
    session.send(list);
}

struct LadderLogs {
    std::vector<MsgTounamentVidieos::Log> ladder;
    std::vector<MsgTounamentVidieos::Log> rob;
    // Shared by both lists, so an id names one log across the two. The value 1 also means that no
    // log has been made yet, which logsOf takes as its cue to fill in the first ones.
    int64_t nextId = 1;
};

/// A fight against that rival, who is named, drawn and weighed as every list shows them.
MsgTounamentVidieos::Log logOf(LadderLogs& logs, const Rival& rival, bool won, bool attacked, int32_t change,
                               int64_t ago = 0) {
    MsgTounamentVidieos::Log log;
    // Takes the next id even if the caller drops the log, and so ends the unfilled state that
    // logsOf tests for.
    log.logId = logs.nextId++;
    // The age is in seconds: 3600 dates the log an hour back, and the default 0 dates it now.
    log.time = now() - ago;
    log.heroDefId = rival.face;
    log.power = rival.power();
    log.name = FixedText<32>(rival.name.data());
    log.level = static_cast<uint8_t>(rival.level);
    log.won = won ? 1 : 0;
    log.attacked = attacked ? 1 : 0;
    // Its meaning depends on the list: places climbed for a ladder fight, honour lost for a
    // robbery. The revenge target's answer reads it back as honour.
    log.change = change;
    return log;
}

void keepRecent(std::vector<MsgTounamentVidieos::Log>& logs, MsgTounamentVidieos::Log log) {
    // Ladder logs stand newest first, so the cut to kMaxLogs drops the oldest from the end.
    logs.insert(logs.begin(), std::move(log));
    if (logs.size() > MsgTounamentVidieos::kMaxLogs)
        logs.resize(MsgTounamentVidieos::kMaxLogs);
}

/// The robberies are kept as the server sends them: the newest last.
void keepLatest(std::vector<MsgTounamentVidieos::Log>& logs, MsgTounamentVidieos::Log log) {
    logs.push_back(std::move(log));
    // One log is added per call, so erasing one is enough to stay within kMaxLogs; the oldest
    // stands at the front here.
    if (logs.size() > MsgTounamentVidieos::kMaxLogs)
        logs.erase(logs.begin());
}

LadderLogs& logsOf(Sandbox& sandbox) {
    LadderLogs& logs = playerOf(sandbox).state<LadderLogs>();
    // Runs once per player: the three logs below take the ids 1, 2 and 3 and leave nextId at 4.
    // Code that needs the logs has to come through this function, since a log made earlier would
    // move nextId on and these would not be added.
    if (logs.nextId == 1) {
        // Two robbers have come while the player was away: the first took honour, the second was held off. They
        // came half a minute past the hour: the client counts the server's clock in whole seconds from the ping it
        // last had answered, so it may stand a second behind, and the hours it reads must not hang on that.
        constexpr int32_t kHonorLost = 25;
        constexpr int64_t kHour = 3600;
        constexpr int64_t kPastTheHour = 30;
        keepLatest(logs.rob, logOf(logs, rivalOf(3), false, false, kHonorLost, 5 * kHour + kPastTheHour));
        keepLatest(logs.rob, logOf(logs, rivalOf(8), true, false, 0, 2 * kHour + kPastTheHour));
        keepRecent(logs.ladder, logOf(logs, rivalOf(5), true, true, 2, kHour));
    }
    return logs;
}

void challenge(Sandbox& sandbox, Session& session, const MsgChallengUser& request) {
    SandboxLadder& ladder = ladderOf(sandbox);
    // No branch below sets Ok, so the code counts on a new answer starting out as Ok. The case of
    // both count and cool-down comes before the two single ones, which would otherwise catch it
    // and report only half the reason.
    MsgChallengUserRs answer;
    if (request.rank <= 0 || request.playerId == playerOf(sandbox).profile.playerId)
        answer.result = LadderResult::ChallengedSelf;
    else if (ladder.challengesLeft <= 0 && ladder.cooldownEnd > now())
        answer.result = LadderResult::OutOfCountAndCoolingDown;
    else if (ladder.challengesLeft <= 0)
        answer.result = LadderResult::OutOfCount;
    else if (ladder.cooldownEnd > now())
        answer.result = LadderResult::CoolingDown;
    session.send(answer);
    if (answer.result != LadderResult::Ok)
        return;
    // The attempt and the cool-down are spent before the fight starts, so a lost fight costs as
    // much as a won one.
    --ladder.challengesLeft;
    ladder.cooldownEnd = now() + SandboxLadder::kCooldownSeconds;
    // The end handler keeps its own copy of the rank and does not lean on the request still
    // existing when the fight is over.
    const int32_t rank = request.rank;
    const int64_t rivalId = request.playerId;
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Ladder),
                .enemy = lineUpOf(rivalOf(rank), rivalId),
                .onEnd = [&sandbox, rank](Session& session, bool isWon) {
                    SandboxLadder& ladder = ladderOf(sandbox);
                    // Beating rank 43 from rank 50 climbs 7 places. A loss, or a win over someone
                    // placed lower, gives 0 and leaves the rank as it is. The player's rank is
                    // read when the fight ends, not when it was asked for.
                    const int32_t change = isWon && rank < ladder.rank ? ladder.rank - rank : 0;
                    if (change > 0)
                        ladder.rank = rank;
                    // Diamonds are paid only for places beyond the best rank so far. With a best
                    // of 30, climbing from 50 to 43 pays nothing; with a best of 50 the same climb
                    // pays for 7 places.
                    if (ladder.rank < ladder.bestRank) {
                        MsgNewTopRankNotify best;
                        // Has to be worked out before bestRank is overwritten on the next line, or
                        // the difference would be 0.
                        best.reward = (ladder.bestRank - ladder.rank) * SandboxLadder::kDiamondsABestPlace;
                        ladder.bestRank = ladder.rank;
                        playersOf(sandbox).grant(session, {ERewardItemType::Cash, 0, best.reward});
                        session.send(best);
                    }
                    if (isWon)
                        ++ladder.wins;
                    endFight(sandbox, session, isWon, {.gold = kLadderGold, .honor = kLadderHonor});
                    // Fetched through logsOf, so the first logs are in place before this fight is
                    // put in front of them.
                    LadderLogs& logs = logsOf(sandbox);
                    keepRecent(logs.ladder, logOf(logs, rivalOf(rank), isWon, true, change));
                    // Brings the client the lowered count and the cool-down that were set when the
                    // challenge was accepted.
                    pushCounts(session, ladder, robbingOf(sandbox));
                }});
}

void sendRanking(Sandbox& sandbox, Session& session, uint8_t type) {
    const SandboxLadder& ladder = ladderOf(sandbox);
    MsgTounamentRankingEx list;
    list.rankType = type;
    // Type 1 asks for the player's own place alone. Other types get the top 20, in which the
    // player's entry replaces the rival's if their rank falls within it; a player at rank 21 or
    // below is not in that list.
    if (type == 1) {
        list.entries.push_back(ownEntry(sandbox, ladder));
    } else {
        for (int32_t rank = 1; rank <= kTopListLength; ++rank)
            list.entries.push_back(rank == ladder.rank ? ownEntry(sandbox, ladder) : ladderEntry(rank));
    }
    session.send(list);
}

// Robbing

/// A rival of the roster, whose face and level the target shows.
struct RobTarget {
    int64_t playerId;
    const char* name;
    int32_t honor;
    bool hasCardPiece;
    bool hasHeroPiece;
    bool isProtected;
};

// The name is the key that rivalNamed looks up for power, formation and line-up, so it has to
// match the roster. The ids serve the fight and the hunt detail request. The second target is
// protected, which makes rob() refuse it.
constexpr RobTarget kRobTargets[] = {
    {990001, "Brannoc the Bold", 820, true, false, false},
    {990002, "Ysolde", 1310, false, true, true},
    {990003, "Old Fennick", 460, true, true, false},
};

void search(Sandbox& sandbox, Session& session) {
    SandboxRobbing& robbing = robbingOf(sandbox);
    MsgPlunderTargetInfo info;
    // The count is tested before the charge, so a player with no searches left pays nothing. The
    // fee is taken in gold, while the other prices here are in cash.
    if (robbing.searchesLeft <= 0 || !playerOf(sandbox).charge(session, money_type::Gold, kSearchFee)) {
        info.outcome = 0;
        session.send(info);
        return;
    }
    --robbing.searchesLeft;
    // Goes round the targets in order: 0, 1, 2, then 0 again. From -1, the value for no target, it
    // gives 0, so the first search after a rob finds the first target.
    robbing.found = (robbing.found + 1) % static_cast<int32_t>(std::size(kRobTargets));
    const RobTarget& target = kRobTargets[robbing.found];
    const Rival& rival = rivalNamed(target.name);
    info.summary.power = rival.power();
    info.summary.honor = target.honor;
    info.summary.honorToWin = kRobHonor;
    info.summary.hasCardPiece = target.hasCardPiece ? 1 : 0;
    info.summary.hasHeroPiece = target.hasHeroPiece ? 1 : 0;
    info.formation = formationOf(rival);
    session.send(info);
    pushCounts(session, ladderOf(sandbox), robbing);
}

// The end handler holds only the sandbox, not the target: a rob's spoils are fixed and do not
// depend on who was robbed.
void startRob(Sandbox& sandbox, Session& session, const RobTarget& target) {
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Rob),
                .enemy = lineUpOf(rivalNamed(target.name), target.playerId),
                .onEnd = [&sandbox](Session& session, bool isWon) {
                    endFight(sandbox, session, isWon, {.gold = kRobGold, .honor = kRobHonor});
                }});
}

void rob(Sandbox& sandbox, Session& session) {
    SandboxRobbing& robbing = robbingOf(sandbox);
    MsgPlunderTargetRs answer;
    answer.result = RobResult::Ok;
    // Must come before the lookup in the table, as -1 is no index. It also refuses a second rob
    // without a new search.
    if (robbing.found < 0)
        answer.result = RobResult::NoSuchPlayer;
    else if (kRobTargets[robbing.found].isProtected)
        answer.result = RobResult::Protected;
    session.send(answer);
    if (answer.result != RobResult::Ok)
        return;
    // Refers to the constant table rather than to the robbing state, so it still names the target
    // after found is reset.
    const RobTarget& target = kRobTargets[robbing.found];
    // One search is good for one rob. A refusal for protection returns earlier and keeps the
    // target.
    robbing.found = -1;
    // Robbing ends the robber's own protection.
    robbing.protectEnd = 0;
    pushProtection(session, robbing);
    startRob(sandbox, session, target);
}

void revenge(Sandbox& sandbox, Session& session, int64_t logId) {
    SandboxRobbing& robbing = robbingOf(sandbox);
    const LadderLogs& logs = logsOf(sandbox);
    const auto log = std::ranges::find(logs.rob, logId, &MsgTounamentVidieos::Log::logId);
    MsgPlunderRevengeResult answer;
    // Only robberies suffered can be avenged: an unknown id and a fight in which the player
    // attacked are turned down alike. The charge stands last in this chain, so a request refused
    // for another reason costs nothing.
    if (log == logs.rob.end() || log->attacked != 0)
        answer.result = MsgPlunderRevengeResult::Result{3};
    else if (std::ranges::find(robbing.revenged, logId) != robbing.revenged.end())
        answer.result = RevengeResult::AlreadyRevenged;
    else if (robbing.revengesUsed >= kFreeRevenges &&
             !playerOf(sandbox).charge(session, money_type::Cash, kRevengePrice))
        answer.result = RevengeResult::NotEnoughCash;
    session.send(answer);
    if (answer.result != RevengeResult::Ok)
        return;
    // The first revenge finds 0 used and is free; the second finds 1 and pays 15. The use and the
    // log's id are recorded before the fight, so a lost revenge cannot be tried again.
    ++robbing.revengesUsed;
    robbing.revenged.push_back(logId);
    // The rival is found again by the name kept in the log. No gold is given in the spoils, so a
    // win brings 35 honour only.
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Rob),
                .enemy = lineUpOf(rivalNamed(log->name.str()), kFirstRivalId),
                .onEnd = [&sandbox](Session& session, bool isWon) {
                    endFight(sandbox, session, isWon, {.honor = kRobHonor});
                }});
}

void sendLogs(Sandbox& sandbox, Session& session, MsgRequestTounamentVidieo::VIDEO_TYPE type) {
    const LadderLogs& logs = logsOf(sandbox);
    const SandboxRobbing& robbing = robbingOf(sandbox);
    MsgTounamentVidieos answer;
    answer.type = static_cast<int32_t>(type);
    // A copy, so the revenged marks set below go into the answer and not into the stored logs.
    answer.logs = type == MsgRequestTounamentVidieo::VIDEO_TYPE::Rob ? logs.rob : logs.ladder;
    // The mark is derived from robbing.revenged each time. Ladder logs pass through the same loop
    // but match nothing, because their ids come from the same counter as the robberies' and only
    // robbery ids are recorded as revenged.
    for (auto& log : answer.logs)
        log.revenged = std::ranges::find(robbing.revenged, log.logId) != robbing.revenged.end() ? 1 : 0;
    answer.revengeCost = kRevengePrice;
    answer.revengesUsed = robbing.revengesUsed;
    answer.freeRevenges = kFreeRevenges;
    session.send(answer);
}

// Purchases of counts, cool-downs and protection

void charge(Sandbox& sandbox, Session& session, const MsgChargeTounament& request) {
    SandboxLadder& ladder = ladderOf(sandbox);
    SandboxRobbing& robbing = robbingOf(sandbox);
    // The price for ending a cool-down, kept by the types that the switch does not name. Asking
    // and paying both use this one calculation, so the price shown is the price charged.
    int32_t price = kCooldownPrice;
    switch (request.type) {
    case ChargeType::ClassicCount:
    case ChargeType::ClassicCountAndTime: price = kCountPrice; break;
    case ChargeType::RobCount: price = kSearchPrice; break;
    case ChargeType::RobTime: price = kProtectionPrice; break;
    default: break;
    }
    // Asking changes nothing and ends here. Protection has its own answer because it also tells
    // how long it lasts.
    if (request.mode == MsgChargeTounament::Mode::AskPrice) {
        if (request.type == ChargeType::RobTime) {
            MsgPlunderProTimesCash answer;
            answer.price = price;
            answer.minutes = kProtectionMinutes;
            session.send(answer);
        } else {
            MsgChargeTounamentCash answer;
            answer.type = request.type;
            answer.price = price;
            session.send(answer);
        }
        return;
    }
    MsgChargeTounamentRS answer;
    answer.type = request.type;
    // Payment comes before the effect; if it fails, the counts and times stay as they were and no
    // new counts are sent.
    if (!playerOf(sandbox).charge(session, money_type::Cash, price)) {
        answer.result = MsgChargeTounamentRS::Result::NotEnoughMoney;
        session.send(answer);
        return;
    }
    // Bought counts are set back to the day's full number, not added to what is left, so buying
    // early gains less.
    switch (request.type) {
    case ChargeType::ClassicCount: ladder.challengesLeft = SandboxLadder::kChallengesADay; break;
    case ChargeType::ClassicTime: ladder.cooldownEnd = 0; break;
    case ChargeType::ClassicCountAndTime:
        ladder.challengesLeft = SandboxLadder::kChallengesADay;
        ladder.cooldownEnd = 0;
        break;
    case ChargeType::RobCount: robbing.searchesLeft = SandboxRobbing::kSearchesADay; break;
    case ChargeType::RobTime:
        // Time bought while protected is added to the rest: with 1000 seconds left it becomes
        // 8200. If protection has run out, max picks the present moment and the player gets the
        // full 7200.
        robbing.protectEnd = std::max(robbing.protectEnd, now()) + kProtectionMinutes * kSecondsAMinute;
        pushProtection(session, robbing);
        break;
    case ChargeType::SuperPvpTime: ladder.peakCooldownEnd = 0; break;
    default: answer.result = MsgChargeTounamentRS::Result::Failed; break;
    }
    session.send(answer);
    pushCounts(session, ladder, robbing);
}

// The real-time arena

std::vector<TowerUserRankInfo> arenaRanking(const SandboxPlayer& player, const SandboxArena& arena, bool bySegment) {
    constexpr int32_t kRivals = 15;
    constexpr int32_t kTopScore = 2400;
    constexpr int32_t kScoreStep = 130;
    std::vector<TowerUserRankInfo> entries;
    // Scores fall from 2400 at place 0 to 580 at place 14 and are the same for both rankings; only
    // the player's score depends on bySegment. A player with 600 comes in at rank 15 of 16,
    // between 710 and 580.
    for (int32_t place = 0; place < kRivals; ++place)
        entries.push_back({.playerId = kFirstRivalId / 2 + place,
                           .name = NameBlock<36>(rivalName(place)),
                           .heroId = rivalHeroType(place),
                           .level = rivalLevel(place),
                           .power = rivalOf(place).power(),
                           .score = kTopScore - place * kScoreStep});
    entries.push_back({.playerId = player.profile.playerId,
                       .name = NameBlock<36>(player.profile.name),
                       .heroId = player.portrait(),
                       .level = player.profile.level,
                       .power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power)),
                       .score = bySegment ? arena.rpScore : arena.bpScore});
    // A tie goes to the rival, who reached the score first.
    std::ranges::sort(entries, [](const TowerUserRankInfo& a, const TowerUserRankInfo& b) {
        // Equal scores go by the lower id, which also makes the order the same on each call. The
        // rivals' ids run from 385000 to 385014.
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    // Ranks can be given only after the sort, since the player is appended last whatever their
    // score.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].rank = static_cast<int32_t>(i + 1);
    return entries;
}

int32_t arenaRank(const SandboxPlayer& player, const SandboxArena& arena, bool bySegment) {
    // Builds and sorts the whole ranking for one number, so that the rank always agrees with the
    // list the client is shown. The player is among the entries, so the result lies between 1 and
    // 16.
    for (const TowerUserRankInfo& entry : arenaRanking(player, arena, bySegment))
        if (entry.playerId == player.profile.playerId)
            return entry.rank;
    return 0;
}

const std::vector<RankAward>& arenaRankAwards() {
    // Static because claimArenaAward keeps a pointer into the rows. They join without gaps, 1, 2
    // to 3, 4 to 10 and 11 to 100, so each of the ranking's 16 places has an award.
    static const std::vector<RankAward> awards{
        {1, 1, {{ERewardItemType::Cash, 0, 500}, {ERewardItemType::Gold, 0, 80000}}},
        {2, 3, {{ERewardItemType::Cash, 0, 300}, {ERewardItemType::Gold, 0, 50000}}},
        {4, 10, {{ERewardItemType::Cash, 0, 200}, {ERewardItemType::Gold, 0, 30000}}},
        {11, 100, {{ERewardItemType::Cash, 0, 100}, {ERewardItemType::Gold, 0, 20000}}},
    };
    return awards;
}

/// By segment level, from the lowest.
const std::vector<ScoreAward>& arenaSegmentAwards() {
    // The score of a row is a segment level here, not points. The levels 1 to 5 have to match what
    // segmentLevelOf returns.
    static const std::vector<ScoreAward> awards{
        {1, 1, {{ERewardItemType::Gold, 0, 5000}}},
        {2, 2, {{ERewardItemType::Gold, 0, 10000}, {ERewardItemType::Cash, 0, 20}}},
        {3, 3, {{ERewardItemType::Gold, 0, 20000}, {ERewardItemType::Cash, 0, 50}}},
        {4, 4, {{ERewardItemType::Gold, 0, 40000}, {ERewardItemType::Cash, 0, 100}}},
        {5, 5, {{ERewardItemType::Gold, 0, 80000}, {ERewardItemType::Cash, 0, 200}}},
    };
    return awards;
}

/// By RP, from the lowest; claimed by index.
const std::vector<ScoreAward>& arenaBattleAwards() {
    // The row's position is its identity: the client claims by index and the claimed bit is built
    // from it. Moving rows would tie claims already made to other awards.
    static const std::vector<ScoreAward> awards{
        {0, 100, {{ERewardItemType::Gold, 0, 3000}}},
        {0, 300, {{ERewardItemType::Gold, 0, 6000}}},
        {0, 600, {{ERewardItemType::Cash, 0, 30}}},
        {0, 1000, {{ERewardItemType::Cash, 0, 60}}},
    };
    return awards;
}

/// The segment level of an RP score, as the sample table grades them.
int32_t segmentLevelOf(int32_t rpScore) {
    // The level is the number of grades reached: 600 passes 0, 200 and 500 and gives 3, and 2000
    // or more gives 5. A score below 0 would give 0, which has no award row.
    constexpr int32_t kGradeScores[] = {0, 200, 500, 1000, 2000};
    int32_t level = 0;
    for (int32_t score : kGradeScores)
        level += rpScore >= score ? 1 : 0;
    return level;
}

void sendArenaInfo(Sandbox& sandbox, Session& session) {
    const SandboxArena& arena = arenaOf(sandbox);
    MsgPVPInfoRes info;
    info.nextTicketTime = arena.nextTicketTime;
    info.tickets = arena.tickets;
    info.battlePoints = arena.bpScore;
    info.battlePointRank = arenaRank(playerOf(sandbox), arena, false);
    info.rankPoints = arena.rpScore;
    info.rankPointRank = arenaRank(playerOf(sandbox), arena, true);
    // The whole bit mask that claimArenaAward writes, with bits 0 and 1 for the season's awards
    // and bits from 8 on for the battle awards.
    info.collected = arena.claimed;
    info.bonusWindows = arena.crazyWindows;
    session.send(info);
}

void claimArenaAward(Sandbox& sandbox, Session& session, const MsgPVPGetAwardReq& request) {
    SandboxArena& arena = arenaOf(sandbox);
    MsgPVPGetAwardRes answer;
    answer.awardType = request.awardType;
    answer.index = request.index;
    const int64_t time = now();
    // Both ends count as inside. Rank and segment awards can be claimed only in this span, battle
    // awards at any time.
    const bool isRewardPhase = arena.fightEnd <= time && time <= arena.seasonEnd;
    // Null means that the player does not qualify; otherwise it points into one of the static
    // award tables.
    const std::vector<RewardItem>* rewards = nullptr;
    int32_t bit = request.awardType;
    if (request.awardType == 0 && isRewardPhase) {
        // The award goes by the battle points ranking, while the segment award below goes by the
        // RP score.
        const int32_t rank = arenaRank(playerOf(sandbox), arena, false);
        const auto award = std::ranges::find_if(
            arenaRankAwards(), [rank](const RankAward& row) { return row.rankFrom <= rank && rank <= row.rankTo; });
        rewards = award == arenaRankAwards().end() ? nullptr : &award->rewards;
    } else if (request.awardType == 1 && isRewardPhase && arena.bpScore > 0) {
        const int32_t level = segmentLevelOf(arena.rpScore);
        const auto award = std::ranges::find(arenaSegmentAwards(), level, &ScoreAward::score);
        rewards = award == arenaSegmentAwards().end() ? nullptr : &award->rewards;
    } else if (request.awardType == 2 && request.index >= 0 &&
               request.index < static_cast<int32_t>(arenaBattleAwards().size())) {
        const ScoreAward& award = arenaBattleAwards()[static_cast<size_t>(request.index)];
        // Moved up by 8 to keep clear of bits 0 and 1, which the other two types use: index 2
        // takes bit 10.
        bit = 8 + request.index;
        rewards = arena.rpScore >= award.score ? &award.rewards : nullptr;
    }
    // Has to be tested before the bit. Rewards are set only for the three known types, so the
    // shift below sees bit 0, 1 or 8 to 11 and not an arbitrary number from the request.
    if (!rewards)
        answer.result = E_PVP_RES::NotQualified;
    else if ((arena.claimed & (1 << bit)) != 0)
        answer.result = E_PVP_RES::AlreadyClaimed;
    if (answer.result == E_PVP_RES::Ok) {
        arena.claimed |= 1 << bit;
        playersOf(sandbox).grantShown(session, *rewards);
    }
    session.send(answer);
}

void sendArenaVideos(Sandbox& sandbox, Session& session) {
    MsgPVPVideoListRes list;
    const int64_t playerId = playerOf(sandbox).profile.playerId;
    constexpr int32_t kVideos = 3;
    // The list is the same on each request and keeps no state: the rivals of places 4, 5 and 6,
    // with the first and third fights won and the second lost.
    for (int32_t i = 0; i < kVideos; ++i) {
        PVPFightVideo video;
        video.resultPlayerId = playerId;
        video.videoId = 5000 + i;
        video.fightId = 6000 + i;
        video.heroId = rivalHeroType(i + 4);
        video.name = NameBlock<36>(rivalName(i + 4));
        video.level = static_cast<uint8_t>(rivalLevel(i + 4));
        video.won = i % 2 == 0 ? 1 : 0;
        list.videos.push_back(video);
    }
    session.send(list);
}

// Other players' details

/// Whom a list showed under that id: a rival of the roster, a guild's member, or else the ladder's rival of that rank.
PlayerCombatDataEx4 detailOf(Sandbox& sandbox, int64_t playerId) {
    // The roster and the guilds are tried first because the last step takes any id: rivalFormation
    // turns whatever number it gets into a rank. So 770007, if neither knows it, shows the rival
    // of rank 7.
    if (const Rival* rival = rivalWithId(playerId))
        return formationOf(*rival);
    for (const auto& [id, guild] : legionOf(sandbox).guilds) {
        const auto member = std::ranges::find(guild.members, playerId, &LegionWorld::Member::id);
        if (member != guild.members.end())
            return formationOf(rivalNamed(member->name));
    }
    return rivalFormation(playerId);
}

void answerDetails(Sandbox& sandbox, MessageServer& server) {
    server.on([&sandbox](Session& session, const MsgGetPlayerDetailReqeust& request) {
        MsgGetPlayerDetailResult answer;
        answer.playerId = request.playerId;
        answer.formation = detailOf(sandbox, request.playerId);
        session.send(answer);
    });
    // Needs no sandbox: rank and formation both follow from the id by the rule ladderEntry used,
    // so the detail matches the entry that was listed.
    server.on([](Session& session, const MsgGetChallengeDetailReqeust& request) {
        MsgGetChallengeDetailResult answer;
        answer.playerId = request.playerId;
        answer.rank = rankOfRival(request.playerId);
        answer.formation = rivalFormation(request.playerId);
        session.send(answer);
    });
    server.on([](Session& session, const MsgGetHuntTargetDetailReq& request) {
        MsgGetHuntTargetDetailResult answer;
        answer.playerId = request.playerId;
        // Targets are looked up by their fixed ids, 990001 to 990003; another id is read as a
        // ladder id.
        const auto target = std::ranges::find(kRobTargets, request.playerId, &RobTarget::playerId);
        answer.combatData =
            target == std::end(kRobTargets) ? rivalFormation(request.playerId) : formationOf(rivalNamed(target->name));
        session.send(answer);
    });
}

} // namespace

SandboxLadder& ladderOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxLadder>();
}

void spendPeakChallenge(Sandbox& sandbox, Session& session) {
    SandboxLadder& ladder = ladderOf(sandbox);
    // Stops at 0, which matters because pushCounts casts the count to uint8_t and -1 would show as
    // 255. Whether a challenge is allowed is for the caller to test: the cool-down starts even if
    // none was left.
    ladder.peakChallengesLeft = std::max(0, ladder.peakChallengesLeft - 1);
    ladder.peakCooldownEnd = now() + SandboxLadder::kPeakCooldownSeconds;
    pushCounts(session, ladder, robbingOf(sandbox));
}

SandboxRobbing& robbingOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxRobbing>();
}

SandboxArena& arenaOf(Sandbox& sandbox) {
    SandboxArena& arena = playerOf(sandbox).state<SandboxArena>();
    // A begin of 0 means that the season has not been laid out. This happens on the first call, so
    // arena state should be reached through here and not read directly. With beganAgo 100,
    // fightsLast 300 and rewardsLast 50, a first call at 1000 gives a begin of 900, fights until
    // 1200 and an end at 1250.
    if (arena.seasonBegin == 0) {
        const int64_t time = now();
        arena.seasonBegin = time - arena.beganAgo;
        arena.fightEnd = arena.seasonBegin + arena.fightsLast;
        arena.seasonEnd = arena.fightEnd + arena.rewardsLast;
        arena.nextTicketTime = time + SandboxArena::kHour;
    }
    return arena;
}

void answerPvp(Sandbox& sandbox) {
    // The handlers registered from here on keep a reference to the sandbox, which must therefore
    // outlive them.
    SandboxPlayers& players = playersOf(sandbox);
    players.onPurchase(E_NORMAL_BUY_TYPE::PvpTicket,
                       [&sandbox](Session&, SandboxPlayer&, int32_t count) { arenaOf(sandbox).tickets += count; });
    // Unlike arena tickets, which add up by the bought count, this and the robbing purchase refill
    // to the day's number whatever the count, then send the client the new counts.
    players.onPurchase(E_NORMAL_BUY_TYPE::Tournament, [&sandbox](Session& session, SandboxPlayer&, int32_t) {
        ladderOf(sandbox).challengesLeft = SandboxLadder::kChallengesADay;
        pushCounts(session, ladderOf(sandbox), robbingOf(sandbox));
    });
    players.onPurchase(E_NORMAL_BUY_TYPE::Plunder, [&sandbox](Session& session, SandboxPlayer&, int32_t) {
        robbingOf(sandbox).searchesLeft = SandboxRobbing::kSearchesADay;
        pushCounts(session, ladderOf(sandbox), robbingOf(sandbox));
    });
    whenPlayerEnters(sandbox, [&sandbox](Session& session) {
        pushCounts(session, ladderOf(sandbox), robbingOf(sandbox));
        pushProtection(session, robbingOf(sandbox));
    });

    MessageServer& server = sandbox.messages();
    server.on(
        [&sandbox](Session& session, const MsgRequestTounamentInfos&) { sendOpponents(session, ladderOf(sandbox)); });
    server.on([&sandbox](Session& session, const MsgChallengUser& request) { challenge(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgRequestTounamentRanking& request) {
        sendRanking(sandbox, session, request.rankType);
    });
    server.on([&sandbox](Session& session, const MsgChargeTounament& request) { charge(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgRequestTounamentVidieo& request) {
        sendLogs(sandbox, session, request.type);
    });
    server.on([&sandbox](Session& session, const MsgSearchPlunderTarget&) { search(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPlunderTarget&) { rob(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPlunderRevengeRequest& request) {
        revenge(sandbox, session, request.logId);
    });
    server.on([&sandbox](Session& session, const MsgGetRevengeTargetInfoReq& request) {
        const LadderLogs& logs = logsOf(sandbox);
        const auto log = std::ranges::find(logs.rob, request.logId, &MsgTounamentVidieos::Log::logId);
        MsgGetRevengeTargetInfoResult answer;
        answer.playerId = kFirstRivalId + request.logId;
        // For an unknown log the answer still goes out, with the player id filled in and the rest
        // left as a new answer has it.
        if (log != logs.rob.end()) {
            answer.rank = 90;
            answer.honor = log->change;
            answer.formation = formationOf(rivalNamed(log->name.str()));
        }
        session.send(answer);
    });
    answerDetails(sandbox, server);

    server.on([&sandbox](Session& session, const MsgPVPSummaryReq&) {
        const SandboxArena& arena = arenaOf(sandbox);
        MsgPVPSummaryRes summary;
        summary.startTime = arena.seasonBegin;
        summary.fightEndTime = arena.fightEnd;
        summary.endTime = arena.seasonEnd;
        summary.thinkTime = 30;
        summary.showTime = 3;
        summary.ticketInterval = static_cast<int32_t>(SandboxArena::kHour);
        summary.matchTime = 60;
        session.send(summary);
    });
    server.on([&sandbox](Session& session, const MsgPVPInfoReq&) { sendArenaInfo(sandbox, session); });
    server.on([&sandbox](Session& session, const MsgPVPRankListReq& request) {
        const SandboxArena& arena = arenaOf(sandbox);
        // Type 1 ranks by RP and the others by battle points, the same split that sendArenaInfo
        // uses for its two ranks.
        const bool bySegment = request.rankType == 1;
        MsgPVPRankListRes list;
        list.rankType = request.rankType;
        list.myRank = arenaRank(playerOf(sandbox), arena, bySegment);
        list.entries = arenaRanking(playerOf(sandbox), arena, bySegment);
        session.send(list);
    });
    server.on([](Session& session, const MsgPVPAwardCfgReq&) {
        // Sends the very tables that claimArenaAward pays from, so the awards shown and the awards
        // granted cannot drift apart.
        MsgPVPAwardCfgRes config;
        config.rankAwards = arenaRankAwards();
        config.segmentAwards = arenaSegmentAwards();
        config.fightAwards = arenaBattleAwards();
        session.send(config);
    });
    server.on(
        [&sandbox](Session& session, const MsgPVPGetAwardReq& request) { claimArenaAward(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgPVPVideoListReq&) { sendArenaVideos(sandbox, session); });
}

} // namespace qf
