// The faction war as one server would run it for one player: the event placed around the clock, the two forces, the
// player's camp, zone and line, three zones of three lines, horns, fights that are matched and then fought out as a
// chain of up to ten, their reports, the war's copies of the player's cards and heroes, rewards and rankings with their
// versions, towers, buffs and materials.

#include "sandbox/server/answers/War.h"

#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarTowers.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Common.h"
#include "sandbox/server/answers/Decks.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr int32_t kIdsAType = 100; ///< A definition is a type at a level: type * 100 + level.
// Raise this whenever one of the reward tables below changes: a client that sends the same number
// is told Unchanged and gets no tables.
constexpr int32_t kRewardVersion = 3;
// A client that sends this number gets its own rank and score, but no rows.
constexpr int32_t kRankVersion = 5;
constexpr int32_t kZoneRankVersion = 2;
// With the player this makes a ranking of 13 rows, so no rank lies beyond 13 and each one falls
// into a tier of rankRewards.
constexpr int32_t kRivals = 12;
constexpr int32_t kTopExploit = 2'400;
// The rivals' scores fall evenly, 2400, 2230 and so on down to 530 for the twelfth. They are the
// same for exploit and for construction.
constexpr int32_t kExploitStep = 170;
/// The matched opponent's hero, of the sample heroes' five levels.
constexpr int32_t kRivalHeroLevel = 4;
// A rival's id is this plus his index; the player's own id must lie outside the range, since
// ranking finds his row by id.
constexpr int64_t kFirstRivalId = 810'000;
constexpr int32_t kPointsAWin = 15;
constexpr int32_t kPointsALoss = 3;
// Also the divisor that turns the price of one purchase into the price of one horn.
constexpr int32_t kHornsPerPurchase = 5;
constexpr int32_t kPowerFightHorns = 3;
constexpr int32_t kMirrorReward = 40;
constexpr int32_t kMaterialsADonation = 10;
constexpr int32_t kPointsADonation = 25;
constexpr int32_t kPointsALevel = 300;
constexpr int32_t kHighestTowerLevel = 3;
constexpr int32_t kRankRewardBase = 20'000;
// The two highest bits of rewardState belong to the rank rewards. The bits below are the score
// awards', picked by award id, so those ids must stay under 30.
constexpr uint32_t kExploitRankBit = 1u << 30;
constexpr uint32_t kConstructionRankBit = 1u << 31;
/// A matched fight that the player neither starts nor cancels starts by itself after this long.
constexpr int64_t kStartWindowSeconds = 30;

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// Declared ahead because placing the war already writes reports.
BattleFightVideo fightRecord(WarState& war, int32_t rival, bool won, int32_t streak);

/// Places the war on the first question, with the reports of a few fights of the day before.
WarState& placed(WarState& war) {
    // A start of 0 means not placed yet. Once it is set, later calls change nothing, so the war's
    // phases stay fixed while the clock runs on.
    if (war.start == 0) {
        war.start = now() + war.startsIn;
        war.end = war.start + war.lasts;
        constexpr int32_t kEarlierFights = 4;
        for (int32_t fight = 1; fight <= kEarlierFights; ++fight) { // The newest first.
            // Rivals 4 to 7; the second fight is lost and the fourth shows a streak of 2. These
            // records add nothing to the player's exploit, which only fightChain sums up.
            BattleFightVideo video = fightRecord(war, fight + 3, fight != 2, fight == 4 ? 2 : 0);
            // Fight 1 lies half a day and one hour back, fight 4 half a day and four hours.
            // Appending them in this order keeps the newest in front, as fightChain's insertion
            // does.
            video.fightTime -= WarState::kDay / 2 + fight * WarState::kHour;
            // The third gets a kind that fightRecord never gives by itself, so that the list shows
            // all three.
            video.kind = static_cast<uint8_t>(fight == 3 ? 1 : video.kind);
            war.reports.push_back(video);
        }
    }
    return war;
}

// The start belongs to the war, the end doesn't. Only the fight request asks this; the other
// answers are given before and after the war too.
bool isRunning(const WarState& war) {
    return war.start <= now() && now() < war.end;
}

// One table for the whole run, handed out by reference. Claim relies on that: it compares an
// iterator from one call with the end from another, which is valid only within the same vector.
const std::vector<BATTLE::RankReward>& rankRewards() {
    static const std::vector<BATTLE::RankReward> rewards{
        {1, 1, {{.type = 1, .count = 500, .id = 0}, {.type = 0, .count = 80'000, .id = 0}}},
        {2, 10, {{.type = 1, .count = 200, .id = 0}, {.type = 0, .count = 40'000, .id = 0}}},
        {11, 100, {{.type = 1, .count = 80, .id = 0}}},
    };
    return rewards;
}

// The award id does double duty: a claim looks up its row by it, and it picks the bit in
// rewardState that marks the award as taken.
const std::vector<BATTLE::ScoreReward>& scoreRewards() {
    static const std::vector<BATTLE::ScoreReward> rewards{
        {1, 100, {{.type = 0, .count = 5'000, .id = 0}}},
        {2, 300, {{.type = 1, .count = 30, .id = 0}}},
        {3, 800, {{.type = 2, .count = 1, .id = 401}}},
    };
    return rewards;
}

// Found by position: row 0 pays the quest at index 0 of war.quests, and so on. A quest added there
// needs its row here.
const std::vector<BATTLE::QuestReward>& questRewards() {
    static const std::vector<BATTLE::QuestReward> rewards{
        {0, {{.type = 0, .count = 3'000, .id = 0}}},
        {1, {{.type = 1, .count = 20, .id = 0}}},
        {2, {{.type = 6, .count = 2, .id = 0}}},
    };
    return rewards;
}

// Set by name, since the two types hold id and count in opposite order.
RewardItem itemOf(const BATTLE::Reward& reward) {
    return {.kind = ERewardItemType{reward.type}, .id = reward.id, .count = reward.count};
}

std::vector<RewardItem> itemsOf(const std::vector<BATTLE::Reward>& rewards) {
    std::vector<RewardItem> items;
    for (const BATTLE::Reward& reward : rewards)
        items.push_back(itemOf(reward));
    return items;
}

// Leaves the rank unset, as it depends on the list that the row ends up in; both callers number
// their rows themselves.
BATTLE::RankInfo rivalRow(int32_t index, int32_t score) {
    BATTLE::RankInfo row;
    row.playerId = kFirstRivalId + index;
    row.score = score;
    const Rival& rival = rivalAt(static_cast<size_t>(index));
    row.heroId = rival.face;
    row.level = static_cast<uint8_t>(rival.level);
    row.maxForce = 5'000 + 400 * index;
    row.name = std::string(rival.name);
    return row;
}

/// The rivals and the player, by score; the player's rank besides.
std::pair<std::vector<BATTLE::RankInfo>, int32_t> ranking(const SandboxPlayer& player, int32_t score) {
    std::vector<BATTLE::RankInfo> rows;
    for (int32_t index = 0; index < kRivals; ++index)
        rows.push_back(rivalRow(index, kTopExploit - kExploitStep * index));
    BATTLE::RankInfo own;
    own.playerId = player.profile.playerId;
    own.score = score;
    own.heroId = player.portrait();
    own.level = static_cast<uint8_t>(player.profile.level);
    own.name = player.profile.name;
    rows.push_back(own);
    // A tie goes to the lower id, so equal scores have a fixed order too. With a score of 600 the
    // player stands behind the eleven rivals from 2400 down to 700 and ahead of 530: rank 12.
    std::ranges::sort(rows, [](const BATTLE::RankInfo& left, const BATTLE::RankInfo& right) {
        return left.score != right.score ? left.score > right.score : left.playerId < right.playerId;
    });
    int32_t rank = 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        rows[index].rank = static_cast<int32_t>(index + 1);
        if (rows[index].playerId == own.playerId)
            rank = rows[index].rank;
    }
    return {rows, rank};
}

// What the client is told about a rank reward: 0 while the war is undecided or once the reward is
// claimed, otherwise the base plus the rank, so rank 12 gives 20012.
int32_t rankCode(const WarState& war, int32_t rank, uint32_t claimedBit) {
    return war.outcome != -1 && (war.rewardState & claimedBit) == 0 && rank <= 100 ? kRankRewardBase + rank : 0;
}

// Both ranks are worked out anew from the present scores, so a code follows the score until its
// reward is claimed.
void sendOverview(Session& session, const SandboxPlayer& player, WarState& war) {
    placed(war);
    MsgBattleOverViewRes overview;
    overview.open = true;
    overview.startTime = war.start;
    overview.endTime = war.end;
    overview.forceId = war.camp;
    overview.zone = war.zone;
    overview.outcome = war.outcome;
    overview.exploitAwardState = rankCode(war, ranking(player, war.exploit).second, kExploitRankBit);
    overview.constructionAwardState = rankCode(war, ranking(player, war.construction).second, kConstructionRankBit);
    session.send(overview);
}

void sendInfo(Session& session, const SandboxPlayer& player, const WarState& war) {
    MsgBattleInfoRes info;
    info.exploitRank = ranking(player, war.exploit).second;
    info.constructionRank = ranking(player, war.construction).second;
    info.exploitScore = war.exploit;
    info.constructionScore = war.construction;
    info.fightState = war.fightState;
    info.winStreak = war.winStreak;
    info.zoneState0 = war.zoneStates[0];
    info.zoneState1 = war.zoneStates[1];
    info.zoneState2 = war.zoneStates[2];
    info.tickets = war.horns;
    // Counted from the moment of the answer, so the free time lies an hour ahead whenever the
    // client asks.
    info.freeTimeEnd = now() + WarState::kHour;
    info.currentLine = war.line;
    session.send(info);
}

/// A zone's players and score for each force, which the front's box and the zone's map both show.
struct ZoneFigures {
    MsgBattleZoneStateRes::PeopleBattle empire;
    MsgBattleZoneStateRes::PeopleBattle union_;
};

// Falls evenly from zone to zone. Zone 0 has 132 against 120 players and 12400 against 11900
// points; in zone 2 it is 64 against 70, with both forces at 5300. The formula is meant for zones
// 0 to 2: further on, the figures turn negative.
ZoneFigures figuresOfZone(int32_t zone) {
    return {.empire = {.players = 132 - 34 * zone, .score = 12'400 - 3'550 * zone},
            .union_ = {.players = 120 - 25 * zone, .score = 11'900 - 3'300 * zone}};
}

// The caller checks the zone. Figures of single lines come from the seed, while the totals come
// from figuresOfZone, so that this map and the front's box agree.
MsgBattleZoneInfoRes zoneInfo(const WarState& war, int32_t zone) {
    MsgBattleZoneInfoRes info;
    info.zone = zone;
    for (int32_t line = 0; line < WarState::kLines; ++line) {
        const int32_t seed = zone * WarState::kLines + line;
        info.empireLines.push_back(
            {.lineValue = line == 1 ? 1 : 0, .players = 4 + 3 * seed, .marks = seed % 4, .score = 400 + 90 * seed});
        // The marks are the level of the player's tower on this line, so a donation shows here,
        // and in each zone alike.
        info.unionLines.push_back({.lineValue = line == 2 ? 1 : 0,
                                   .players = 14 - seed,
                                   .marks = war.towers[static_cast<size_t>(line)][0],
                                   .score = 700 - 50 * seed});
    }
    const ZoneFigures figures = figuresOfZone(zone);
    info.empireScore = figures.empire.score;
    info.unionScore = figures.union_.score;
    info.empirePlayers = figures.empire.players;
    info.unionPlayers = figures.union_.players;
    return info;
}

// Two days of three places for each line and force. The zone is only echoed: the rows are the same
// whichever is asked for.
MsgBattleZoneRankListR zoneRanks(int32_t zone) {
    MsgBattleZoneRankListR ranks;
    ranks.stamp = kZoneRankVersion;
    ranks.zone = zone;
    for (int32_t day = 0; day < 2; ++day) {
        BATTLE::DayZoneRankInfo info;
        for (size_t line = 0; line < WarState::kLines; ++line) {
            for (int32_t place = 0; place < 3; ++place) {
                // Adding the day shifts the rivals by one, so that the second day's lists differ
                // from the first's. The scores depend on place and line alone.
                const auto index = static_cast<int32_t>(line) * 3 + place + day;
                BATTLE::RankInfo row = rivalRow(index, 300 - 60 * place - 20 * static_cast<int32_t>(line));
                row.rank = place + 1;
                info.empireLines[line].push_back(row);
                BATTLE::RankInfo other = rivalRow(index + 5, row.score);
                other.rank = row.rank;
                // The index for the union overlaps the empire's, so its ids are moved past it: the
                // empire's rows use 810000 to 810009, the union's 810012 to 810021.
                other.playerId = row.playerId + kRivals;
                info.unionLines[line].push_back(other);
            }
        }
        ranks.dayRanks[day] = info;
    }
    return ranks;
}

// Builds the war's copies afresh from the player's heroes and cards. Only what befell them is
// stored, as a pair of a flag, true for a card, and the instance id; the flag keeps a hero and a
// card with the same id apart.
MsgGetBattleCardGoupRes cardGroup(Sandbox& sandbox, SandboxPlayer& player) {
    const WarCopiesState& copies = player.state<WarCopiesState>();
    const int64_t time = now();
    MsgGetBattleCardGoupRes group;
    for (const SandboxPlayer::Hero& hero : player.heroes) {
        const SC_HEROINFO& record = hero.record;
        const HeroCopy whole = heroCopyOf(sandbox, player, hero);
        BattleHero copy{.instanceId = record.heroId,
                        .heroTypeId = whole.type,
                        .level = whole.level,
                        .hp = whole.hp,
                        .skillId = record.skillIds[0],
                        .innateSkillIds = {record.talentIds.begin(), record.talentIds.end()},
                        .gemIds = whole.gemDefIds,
                        .awakeningId = hero.awakenLevel};
        // Fallen is asked first, so a copy that is in both sets counts as fallen. The fall is
        // stamped with the time of this answer, not with a stored one.
        if (copies.fallen.contains({false, record.heroId})) {
            copy.hp = 0;
            copy.fallTime = static_cast<int32_t>(time);
        } else if (copies.hurt.contains({false, record.heroId})) {
            // Half of the full health, rounded down: 901 becomes 450.
            copy.hp /= 2;
        }
        group.heroes.push_back(copy);
    }
    for (const SC_CARDINFO& card : player.cards) {
        BattleCard copy{.instanceId = card.cardId,
                        .hp = fullCardHpOf(sandbox, player, card),
                        .cardDefId = card.cardDefId,
                        .extraSkillId = card.evolveSkillId};
        copy.skills.skillIds = {card.skills[0].id, card.skills[1].id, card.skills[2].id};
        // The same rule as for the heroes, under the flag for cards.
        if (copies.fallen.contains({true, card.cardId})) {
            copy.hp = 0;
            copy.fallTime = static_cast<int32_t>(time);
        } else if (copies.hurt.contains({true, card.cardId})) {
            copy.hp /= 2;
        }
        group.cards.push_back(copy);
    }
    return group;
}

// Makes one report and nothing more: adding it to the list and its points to the exploit is left
// to the caller. Rival 5 leaves a remainder of 2, so his id is 0, though his name and face are
// still filled in.
BattleFightVideo fightRecord(WarState& war, int32_t rival, bool won, int32_t streak) {
    BattleFightVideo video;
    // Every third rival is the computer, whose name the client gives.
    video.opponentId = rival % 3 == 2 ? 0 : kFirstRivalId + rival;
    video.fightTime = now();
    const Rival& opponent = rivalAt(static_cast<size_t>(rival));
    video.opponentHeroId = opponent.face;
    video.opponentName = std::string(opponent.name);
    video.opponentLevel = static_cast<uint8_t>(opponent.level);
    video.kind = static_cast<uint8_t>(rival % 2 == 0 ? 0 : 2);
    video.won = won ? 1 : 0;
    // Raised before it is used, so no two records of a war share a number.
    video.videoId = ++war.nextVideo;
    video.points = won ? kPointsAWin : kPointsALoss;
    video.winStreak = streak;
    return video;
}

/// The chain that the player's fight turns into: wins until the planned number, then a loss, unless ten wins end it.
void fightChain(Session& session, const SandboxPlayer& player, WarState& war) {
    // The planned number may be set to anything; it is held between 0 and 10.
    const int32_t wins = std::clamp(war.chainWins, 0, 10);
    // Three planned wins make four fights, the fourth a loss, and earn 3 * 15 + 3 = 48 exploit.
    // With none planned there is a single lost fight; with ten, the limit leaves no room for a
    // loss.
    for (int32_t fight = 1; fight <= std::min(wins + 1, 10); ++fight) {
        const bool won = fight <= wins;
        const BattleFightVideo video = fightRecord(war, fight, won, won ? fight : 0);
        war.exploit += video.points;
        // The newest goes in front, the order in which the report request pages through the list.
        war.reports.insert(war.reports.begin(), video);
        MsgBattleField field;
        field.fight = video;
        session.send(field);
    }
    // A chain that ended in a loss leaves no streak; only the full ten remain to be shown.
    war.winStreak = wins == 10 ? 10 : 0;
    // Frees the player for the next fight. This has to come before sendInfo, or the client would
    // be told that he is still fighting.
    war.fightState = -1;
    war.isMatched = false;
    MsgBattleDayLineScorePasv daily;
    // The line comes unchecked from the fight request, so it is clamped before it serves as an
    // index.
    daily.dailyExploit[static_cast<size_t>(std::clamp(war.line, 0, 2))] = war.exploit;
    session.send(daily);
    sendInfo(session, player, war);
}

// Takes a fight from waiting, state 0, to matched, state 1. From matchedAt on the player can start
// or cancel it, until the server's round starts it for him.
void sendMatch(Session& session, WarState& war) {
    MsgBattleFightMatchInfo match;
    match.hero = {.instanceId = kFirstRivalId, .heroTypeId = 3, .level = kRivalHeroLevel, .hp = 900, .skillId = 0};
    match.hero.gemIds = {};
    for (int32_t index = 0; index < 4; ++index) {
        // Gives the definitions 301, 401, 501 and 601: four types, each at level 1.
        BattleCard card{.instanceId = kFirstRivalId + index, .hp = 300, .cardDefId = 301 + index * kIdsAType};
        match.cards.push_back(card);
    }
    war.fightState = 1;
    war.isMatched = true;
    war.matchedAt = now();
    session.send(match);
}

// Each case checks first, then marks the reward as taken and picks the items. The answer, the
// items and the new mask are sent only after that, so a claim that is repeated finds its mark and
// is refused.
void claim(Session& session, SandboxPlayers& players, WarState& war, const MsgBattleGetReward& request) {
    MsgBattleGetRewardR answer;
    answer.category = request.category;
    // Answers with a failure and changes nothing. It returns void, as claim does, which is why the
    // cases can leave with a single return.
    const auto refuse = [&session, &answer] {
        answer.result = PlainResult::Failed;
        session.send(answer);
    };
    std::vector<RewardItem> items;
    switch (request.category) {
    case 0:
    case 1: {
        const uint32_t bit = request.category == 0 ? kExploitRankBit : kConstructionRankBit;
        // The rank is worked out here from the server's own scores; for the two rank categories
        // the request's award id plays no part.
        const int32_t rank = ranking(players.current(), request.category == 0 ? war.exploit : war.construction).second;
        const auto tier = std::ranges::find_if(rankRewards(), [rank](const BATTLE::RankReward& row) {
            return row.firstRank <= rank && rank <= row.lastRank;
        });
        // Rank rewards open only when the war has an outcome; score rewards need just the score.
        if (war.outcome == -1 || (war.rewardState & bit) != 0 || tier == rankRewards().end())
            return refuse();
        war.rewardState |= bit;
        items = itemsOf(tier->rewards);
        break;
    }
    case 2: {
        const auto tier = std::ranges::find(scoreRewards(), request.awardId, &BATTLE::ScoreReward::awardId);
        // The remainder keeps the shift below 32 for whatever id arrives; an id without a row is
        // refused in the next step.
        const uint32_t bit = 1u << (static_cast<uint32_t>(request.awardId) % 32);
        if (tier == scoreRewards().end() || war.exploit < tier->score || (war.rewardState & bit) != 0)
            return refuse();
        war.rewardState |= bit;
        items = itemsOf(tier->rewards);
        break;
    }
    case 3: {
        // Checked before the id is used as an index into the quests and their rewards.
        if (request.awardId < 0 || request.awardId >= std::ssize(war.quests))
            return refuse();
        BATTLE::QuestTask& quest = war.quests[static_cast<size_t>(request.awardId)];
        // A progress below zero means that the reward is already taken. It is tested separately,
        // so that the target's value can't matter.
        if (quest.progress < 0 || quest.progress < quest.target)
            return refuse();
        // Quests have no bit in rewardState; this is their mark, and the update sent below tells
        // the client of it.
        quest.progress = -1;
        items = itemsOf(questRewards()[static_cast<size_t>(request.awardId)].rewards);
        MsgBattleQuestUpdatePasv quests;
        quests.quests = war.quests;
        session.send(quests);
        break;
    }
    default: return refuse();
    }
    answer.result = PlainResult::Ok;
    session.send(answer);
    players.grantShown(session, items);
    MsgBattleRewardStatePasv state;
    // The highest bit becomes the sign: once the construction reward is claimed, the number is
    // negative, but its bits are the same.
    state.claimedMask = static_cast<int32_t>(war.rewardState);
    session.send(state);
}

// For each line, key 0 carries the tower's level, key 1 its points and key 4 the line's own index.
MsgBattleTowerBattleFieldBuild towerInfo(const WarState& war) {
    MsgBattleTowerBattleFieldBuild info;
    for (size_t line = 0; line < WarState::kLines; ++line)
        info.towers[line] = {{0, war.towers[line][0]}, {1, war.towers[line][1]}, {4, static_cast<int32_t>(line)}};
    info.materials = war.materials;
    info.constructionScore = war.construction;
    return info;
}

MsgBattleTowerCfg towerConfig() {
    MsgBattleTowerCfg config;
    config.materialOffers = {{1, 10, 20}, {2, 50, 90}, {3, 120, 200}};
    // Must agree with the donation handler, which works with the same two constants: level 2 is
    // listed at 600 points and reached there.
    for (int32_t level = 1; level <= kHighestTowerLevel; ++level)
        config.towerLevels.push_back({level, 1, 5 * level, kPointsALevel * level});
    for (int32_t level = 1; level <= 5; ++level)
        config.contributionLevels.push_back({level, 2, 3 * level, 100 * level});
    return config;
}

} // namespace

// The war belongs to the player, not to the sandbox. It may be unplaced yet; the handlers below go
// through placed.
WarState& warOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<WarState>();
}

// Delivers the match that a fight request holds back while delaysMatch is set. It doesn't look at
// the fight state, so call it only when a fight is waiting.
void matchWarFight(Sandbox& sandbox) {
    sandbox.messages().withNewestSession([&sandbox](Session& session) { sendMatch(session, warOf(sandbox)); });
}

void answerWar(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    // Looks the war up on each call and places it if need be. The handlers keep a copy of this
    // lambda rather than a reference to one player's war.
    const auto war = [&sandbox]() -> WarState& { return placed(warOf(sandbox)); };
    players.onPurchase(E_NORMAL_BUY_TYPE::BattleTicket,
                       [war](Session&, SandboxPlayer&, int32_t) { war().horns += kHornsPerPurchase; });
    // On entering, the client gets the overview, the quests and the claimed mask without asking.
    whenPlayerEnters(sandbox, [&players, war](Session& session) {
        sendOverview(session, players.current(), war());
        MsgBattleQuestUpdatePasv quests;
        quests.quests = war().quests;
        session.send(quests);
        MsgBattleRewardStatePasv state;
        state.claimedMask = static_cast<int32_t>(war().rewardState);
        session.send(state);
    });

    MessageServer& server = sandbox.messages();
    server.on([](Session& session, const MsgBattleRewardCfg& request) {
        MsgBattleRewardCfgR config;
        config.stamp = kRewardVersion;
        // The client keeps the tables between visits; equal versions spare sending them again.
        if (request.stamp == kRewardVersion) {
            config.result = MsgBattleRewardCfgR::Result::Unchanged;
        } else {
            config.result = MsgBattleRewardCfgR::Result::Ok;
            config.exploitRankRewards = rankRewards();
            config.constructionRankRewards = rankRewards();
            config.scoreRewards = scoreRewards();
            config.questRewards = questRewards();
        }
        session.send(config);
    });
    server.on([&players, war](Session& session, const MsgBattleGetReward& request) {
        claim(session, players, war(), request);
    });
    server.on([&players, war](Session& session, const MsgBattleRankList& request) {
        MsgBattleRankListR answer;
        answer.result = PlainResult::Ok;
        answer.rankType = request.rankType;
        answer.stamp = kRankVersion;
        const int32_t score = request.rankType == 1 ? war().construction : war().exploit;
        // Not const, so that the rows can be moved into the answer below instead of copied.
        auto [rows, rank] = ranking(players.current(), score);
        answer.ownRank = rank;
        answer.ownScore = score;
        answer.ownMaxForce = 6'200;
        // The player's own rank and score go out in each answer, because the rows are left out for
        // a client that has this version.
        if (request.stamp != kRankVersion)
            answer.ranks = std::move(rows);
        session.send(answer);
    });
    server.on([](Session& session, const MsgBattleZoneRankList& request) { session.send(zoneRanks(request.zone)); });
    server.on([war](Session& session, const MsgBattleJoinInfoReq& request) {
        MsgBattleJoinInfoRes answer;
        answer.forceId = request.forceId;
        answer.attendance = war().forcePlayers[request.forceId == 1 ? 1 : 0];
        answer.joinBonus = war().joinBonus;
        answer.bonusForceId = 1;
        session.send(answer);
    });
    server.on([&players, war](Session& session, const MsgBattleJoinReq& request) {
        MsgBattleJoinRes answer;
        answer.forceId = request.forceId;
        // A camp is chosen once. The check of the id must come before the counting, which uses it
        // as an index.
        if (war().camp != WarState::kNoCamp) {
            answer.result = E_BATTLE_RES::HasForce;
        } else if (request.forceId != 0 && request.forceId != 1) {
            answer.result = E_BATTLE_RES::NoForce;
        } else {
            war().camp = request.forceId;
            ++war().forcePlayers[static_cast<size_t>(request.forceId)];
            // Only force 1 pays the bonus, the same one that the join info names as bonusForceId.
            if (request.forceId == 1)
                players.current().earn(session, money_type::Cash, war().joinBonus);
        }
        session.send(answer);
    });
    server.on([&players, war](Session& session, const MsgBattleInfoReq&) {
        // Without a camp there is no answer at all.
        if (war().camp != WarState::kNoCamp)
            sendInfo(session, players.current(), war());
    });
    server.on([war](Session& session, const MsgBattleZoneStateReq&) {
        MsgBattleZoneStateRes states;
        states.zoneStates.assign(war().zoneStates.begin(), war().zoneStates.end());
        for (int32_t zone = 0; zone < WarState::kZones; ++zone) {
            const ZoneFigures figures = figuresOfZone(zone);
            states.empireZones.push_back(figures.empire);
            states.unionZones.push_back(figures.union_);
        }
        session.send(states);
    });
    server.on([war](Session& session, const MsgBattleZoneJionReq& request) {
        MsgBattleZoneJionRes answer;
        answer.zone = request.zone;
        // The range is checked first because isFull is indexed by the zone further down. A full
        // zone turns away newcomers only: a player who already belongs to it may ask again and is
        // let in.
        if (request.zone < 0 || request.zone >= WarState::kZones)
            answer.result = E_BATTLE_RES::NoZone;
        else if (war().camp == WarState::kNoCamp)
            answer.result = E_BATTLE_RES::NoForce;
        else if (war().zone != -1 && war().zone != request.zone)
            answer.result = E_BATTLE_RES::HasZone;
        else if (war().zone == -1 && war().isFull[static_cast<size_t>(request.zone)])
            answer.result = E_BATTLE_RES::Full;
        else
            war().zone = request.zone;
        session.send(answer);
    });
    server.on([war](Session& session, const MsgBattleZoneInfoReq& request) {
        if (request.zone >= 0 && request.zone < WarState::kZones)
            session.send(zoneInfo(war(), request.zone));
    });
    server.on([&players, war](Session& session, const MsgBattleFightReq& request) {
        MsgBattleFightRes answer;
        WarState& state = war();
        SandboxPlayer& player = players.current();
        // A power fight takes its horns, and the player pays for those that he lacks at today's price of a horn.
        const int32_t lacking = request.powerFight ? std::max(kPowerFightHorns - state.horns, 0) : 0;
        // The division drops fractions. If a purchase of five costs 10, a horn costs 2, and a
        // player with one horn pays 4 for the two he lacks.
        const int32_t price =
            lacking * (nextPurchasePrice(player, E_NORMAL_BUY_TYPE::BattleTicket) / kHornsPerPurchase);
        // The charge stands last because it takes the money: any refusal before it must leave the
        // purse alone. A request that passes the whole chain keeps the result's initial value,
        // which has to be Ok; the other handlers here rely on that too.
        if (!isRunning(state))
            answer.result = E_BATTLE_RES::Closed;
        else if (state.zone == -1 || request.zone != state.zone)
            answer.result = E_BATTLE_RES::NoZone;
        else if (request.heroId == 0)
            answer.result = E_BATTLE_RES::NoHero;
        else if (request.cardIds.empty())
            answer.result = E_BATTLE_RES::NoCard;
        else if (!request.powerFight && state.horns < 1)
            answer.result = E_BATTLE_RES::NoTicket;
        else if (state.fightState != -1)
            answer.result = E_BATTLE_RES::Fighting;
        else if (price > 0 && !player.charge(session, money_type::Cash, price))
            answer.result = E_BATTLE_RES::NotEnoughMoney;
        session.send(answer);
        if (answer.result != E_BATTLE_RES::Ok)
            return;
        // Horns paid for are never added to the stock, so it is held at 0: one horn becomes 0,
        // four become 1.
        state.horns = request.powerFight ? std::max(state.horns - kPowerFightHorns, 0) : state.horns - 1;
        state.line = request.line;
        state.fightState = 0;
        // While the match is held back, the fight stays in state 0, where it can be cancelled but
        // not started.
        if (!state.delaysMatch)
            sendMatch(session, state);
    });
    server.on([&players, war](Session& session, const MsgBattleFightExitReq& request) {
        WarState& state = war();
        MsgBattleFightExitRes answer;
        // One message serves both to cancel and to start. Cancelling needs only a fight under way,
        // starting needs a match besides.
        if (state.fightState == -1)
            answer.result = E_BATTLE_RES::Failed;
        else if (!request.cancel && !state.isMatched)
            answer.result = E_BATTLE_RES::NotEnough;
        session.send(answer);
        if (answer.result != E_BATTLE_RES::Ok)
            return;
        if (request.cancel) {
            state.fightState = -1;
            state.isMatched = false;
            ++state.horns; // A cancelled fight gives its horn back.
            return;
        }
        // Stands only for the length of the call: fightChain plays all fights at once and sets the
        // state back to -1.
        state.fightState = 2;
        fightChain(session, players.current(), state);
    });
    server.everyRound([&players, war](Session& session) {
        // Before the login there is no player yet, and asking for one would make the first account's too early.
        if (!players.hasEntered())
            return;
        WarState& state = war();
        // The same start as above, for a player who let the window pass. The chain clears
        // isMatched, so the next round doesn't start it again.
        if (state.fightState != 1 || !state.isMatched || now() < state.matchedAt + kStartWindowSeconds)
            return;
        state.fightState = 2;
        fightChain(session, players.current(), state);
    });
    server.on([&sandbox, war](Session& session, const MsgBattleLogisticsFightReq& request) {
        MsgBattleLogisticsFightRes answer;
        if (request.heroId == 0 || request.cardIds.empty())
            answer.result = E_BATTLE_RES::NoCard;
        else if (war().horns < 1)
            answer.result = E_BATTLE_RES::NoTicket;
        session.send(answer);
        if (answer.result != E_BATTLE_RES::Ok)
            return;
        // Taken once the request has passed, whatever the outcome: a lost fight doesn't give the
        // horn back.
        --war().horns;
        // The result is sent from onEnd, when the fight is over, so the callback uses the session
        // handed to it then and captures nothing.
        startFight(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::War),
                    .enemy = {.cardDefIds = {301, 401, 501}},
                    .onEnd = [](Session& session, bool isWon) {
                        MsgBattleLogisticsFightResult result;
                        result.rewardAmount = isWon ? kMirrorReward : 0;
                        session.send(result);
                    }});
    });
    server.on([&sandbox, &players](Session& session, const MsgGetBattleCardGoupReq&) {
        session.send(cardGroup(sandbox, players.current()));
    });
    server.on([war](Session& session, const MsgBattleReportReq& request) {
        MsgBattleReportRes answer;
        const auto& reports = war().reports;
        // A start beyond the list becomes its end and yields an empty answer, so the subtraction
        // below can't wrap around.
        const size_t from = std::min<size_t>(request.from, reports.size());
        // The smallest of what was asked for, what is left and what a message holds. Of four
        // reports, asking for ten from the third index gives one.
        const size_t count = std::min<size_t>({request.count, reports.size() - from, MsgBattleReportRes::kMaxRecords});
        answer.records.assign(reports.begin() + static_cast<std::ptrdiff_t>(from),
                              reports.begin() + static_cast<std::ptrdiff_t>(from + count));
        // The first page replaces what the client shows; later ones are added to it.
        answer.append = from > 0;
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgBattleVedioReq&) {
        showReplay(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::War), .enemy = {.cardDefIds = {301, 401}}});
    });
    server.on([&sandbox](Session& session, const MsgGetBattleConfigReq&) {
        MsgGetBattleConfigRes config;
        config.heroReviveWindow = static_cast<int32_t>(WarState::kHour);
        config.cardReviveWindow = static_cast<int32_t>(WarState::kHour / 2);
        config.heroRevivePrice = 6;
        config.cardRevivePrice = 4;
        config.ticketsPerPurchase = kHornsPerPurchase;
        config.heroCurePrice = 3;
        config.cardCurePrice = 2;
        // Half a day away, so that no visit sees the day's fighting end.
        const ZoneTime change =
            TimeUtil::getServerTimeOfZone(now() + WarState::kDay / 2, sandbox.state<LoginState>().zoneOffset);
        config.dayChangeTime = formatText("#0:#1", change.hour, change.minute);
        config.powerFightTickets = kPowerFightHorns;
        config.ticketUnit = kHornsPerPurchase;
        session.send(config);
    });
    server.ignore<MsgBattleStrongReawrdReq>();
    server.on([war](Session& session, const MsgBattleTowerGetMyInfoReq&) {
        MsgBattleTowerMyInfo info;
        // A buff is named by its position in the list, so reordering war.buffs would change what
        // the client reads.
        for (size_t key = 0; key < war().buffs.size(); ++key)
            info.entries.push_back({static_cast<int32_t>(key), war().buffs[key]});
        session.send(info);
    });
    server.on([war](Session& session, const MsgBattleTowerContributeReq& request) {
        WarState& state = war();
        MsgBattleTowerContributeRes answer;
        if (request.line < 0 || request.line >= WarState::kLines)
            answer.result = E_BATTLE_RES::NoLine;
        else if (state.materials < kMaterialsADonation)
            answer.result = E_BATTLE_RES::NotEnough;
        session.send(answer);
        if (answer.result != E_BATTLE_RES::Ok)
            return;
        // Ten materials become 25 points, counted twice: for the player's construction score and
        // for the tower of the line.
        state.materials -= kMaterialsADonation;
        state.construction += kPointsADonation;
        auto& tower = state.towers[static_cast<size_t>(request.line)];
        tower[1] += kPointsADonation;
        // The level follows from the points. Twelve donations make 300 and level 1, 36 make 900
        // and level 3; beyond that the points go on rising but the level stays.
        tower[0] = std::min(tower[1] / kPointsALevel, kHighestTowerLevel);
        session.send(towerInfo(state));
    });
    server.on([&players, war](Session& session, const MsgBattleTowerBuyMaterialReq& request) {
        // Binding a reference to a member of the returned config keeps the whole config alive
        // until the handler ends. Each call builds a new one, so the search and the end must use
        // this same list.
        const auto& offers = towerConfig().materialOffers;
        const auto offer = std::ranges::find(offers, request.buyId, &BATTLE::battle_tower_cfg_material_buy_t::buyId);
        MsgBattleTowerBuyMaterialRes answer;
        if (offer == offers.end())
            answer.result = E_BATTLE_RES::WrongBuyId;
        else if (!players.current().charge(session, money_type::Cash, offer->price))
            answer.result = E_BATTLE_RES::NotEnoughMoney;
        else
            war().materials += offer->amount;
        session.send(answer);
        if (answer.result == E_BATTLE_RES::Ok)
            session.send(towerInfo(war()));
    });
    server.on([war](Session& session, const MsgBattleTowerGetBattleTowerBuildReq&) { session.send(towerInfo(war())); });
    server.on([](Session& session, const MsgBattleTowerGetCfg&) { session.send(towerConfig()); });
    server.on([](Session& session, const MsgBattleGetLineBuff&) {
        MsgBattleLineBuff buffs;
        buffs.lineBuffs = {{0, 5, 1}, {1, 6, 3}, {2, 8, 2}};
        session.send(buffs);
    });
}

} // namespace qf
