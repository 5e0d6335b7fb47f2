/*
 * Answers the client's tower season and daily buff requests from state held by the player in the
 * sandbox. answerTower registers the message handlers; the helpers above it compute the replies
 * and change the two state objects, SandboxTower and SandboxBuffs. Handlers reach these through
 * small lookups that fill in starting values on first use, so season times exist before a handler
 * reads them. A fight spends a scroll at the start, and its win feeds the score from which the
 * ranking, the rank award and the score awards are worked out. Claims of both kinds of award are
 * recorded in one mask, which the season summary reports.
 */
#include "sandbox/server/answers/Tower.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Buffs.h"
#include "protocol/messages/Tower.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr int32_t kRivals = 20;
// Rival scores fall evenly from this by kScoreStep. With 20 rivals the first has 3000 and the last
// 3000 - 19 * 140 = 340, so raising the step or the number of rivals far enough would take the
// lowest scores below zero.
constexpr int32_t kTopScore = 3000;
constexpr int32_t kScoreStep = 140;
constexpr int32_t kGold = 1500;
constexpr int32_t kExp = 60;
// Percent of the normal win score earned during fever, divided by kHundredPercent in endFight.
constexpr int32_t kFeverPercent = 150;
constexpr int32_t kHundredPercent = 100;
constexpr int32_t kDeckBonus = 1000; ///< Hundredths of a percent, of the season's card.
constexpr int32_t kGraceGold = 800;

// A reward for reaching a season score. The id is what the client sends to claim it and what the
// claim mask is derived from.
struct ScoreAward {
    int32_t id;
    int32_t score;
    std::vector<RewardItem> rewards;
};

/// Award 32 has no bit in the mask: the server keeps its claim apart.
const std::vector<ScoreAward>& scoreAwards() {
    // Built once on the first call and returned by reference. claimScore compares an iterator from
    // one call with end() from another, which holds only while each call yields the same vector.
    // The rows rise by score, and awardConfig relies on that order when it walks them backwards.
    static const std::vector<ScoreAward> awards{
        {1, 100, {{ERewardItemType::Gold, 0, 2000}}},
        {2, 300, {{ERewardItemType::Cash, 0, 20}, {ERewardItemType::Gold, 0, 3000}}},
        {3, 600, {{ERewardItemType::Honor, 0, 200}, {ERewardItemType::Cash, 0, 30}}},
        {32, 1000, {{ERewardItemType::Cash, 0, 50}, {ERewardItemType::Scroll, 0, 2}}},
    };
    return awards;
}

// Rows cover the places rankFrom to rankTo, both included, without overlap, so at most one row
// fits a rank. As with scoreAwards, callers mix iterators from separate calls and need the same
// vector each time.
const std::vector<TowerRankAwardEx>& rankAwards() {
    static const std::vector<TowerRankAwardEx> awards{
        {1, 1, {{ERewardItemType::Cash, 0, 300}, {ERewardItemType::Gold, 0, 50000}}},
        {2, 3, {{ERewardItemType::Cash, 0, 200}, {ERewardItemType::Gold, 0, 30000}}},
        {4, 10, {{ERewardItemType::Cash, 0, 100}, {ERewardItemType::Gold, 0, 20000}}},
        {11, 100, {{ERewardItemType::Cash, 0, 50}, {ERewardItemType::Gold, 0, 10000}}},
    };
    return awards;
}

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

/// Places the season on the first question.
SandboxTower& placed(SandboxTower& tower) {
    // A start of 0 means the season has no times yet. Once it is set, later calls leave the times
    // alone; without this check the season would move forward with each request.
    if (tower.start == 0) {
        const int64_t time = now();
        tower.start = time + tower.startsIn;
        tower.battleEnd = tower.start + tower.battleLasts;
        tower.awardEnd = tower.battleEnd + tower.awardLasts;
        // The player's own fever counts from this first question, not from the season's start.
        // With none, the end stays 0, which isFever reads as already over.
        tower.feverEnd = tower.ownFeverLasts > 0 ? time + tower.ownFeverLasts : 0;
        tower.nextFreeScroll = time + tower.freeScrollEvery;
    }
    return tower;
}

// Both ends are included, as they are in isAward, so in the very second of battleEnd both
// functions return true.
bool isBattle(const SandboxTower& tower) {
    return tower.start <= now() && now() <= tower.battleEnd;
}

bool isAward(const SandboxTower& tower) {
    return tower.battleEnd <= now() && now() <= tower.awardEnd;
}

bool isFever(const SandboxTower& tower) {
    const int64_t time = now();
    // Fever runs inside the battle window for two separate reasons: the closing stretch before
    // battleEnd, or the player's own fever. With battleEnd at 10000 and closingFever at 3600, the
    // closing stretch covers 6401 to 10000.
    return isBattle(tower) && (time + tower.closingFever > tower.battleEnd || time < tower.feverEnd);
}

// Place counts from 0: place 14 scores 3000 - 14 * 140 = 1040, place 15 scores 900.
int32_t rivalScore(int32_t place) {
    return kTopScore - place * kScoreStep;
}

/// The rivals of this season, with the player among them by score.
std::vector<TowerUserRankInfo> currentRanking(const SandboxPlayer& player, const SandboxTower& tower) {
    std::vector<TowerUserRankInfo> entries;
    for (int32_t place = 0; place < kRivals; ++place) {
        const Rival& rival = rivalAt(static_cast<size_t>(place));
        entries.push_back({.playerId = rival.playerId(),
                           .name = NameBlock<36>(rival.name),
                           .heroId = rival.face,
                           .level = rival.level,
                           .power = rival.power(),
                           .score = rivalScore(place)});
    }
    // A player without points is left out of the list altogether, which is how rankOf comes to
    // report kNotRanked.
    if (tower.score > 0) {
        entries.push_back({.playerId = player.profile.playerId,
                           .name = NameBlock<36>(player.profile.name),
                           .heroId = player.portrait(),
                           .level = player.profile.level,
                           .power = static_cast<int32_t>(player.propertyOf(PlayerProperty::Power)),
                           .score = tower.score});
    }
    // A tie goes to whoever reached the score first: the rivals.
    std::ranges::sort(entries, [](const TowerUserRankInfo& a, const TowerUserRankInfo& b) {
        // Higher scores come first and equal scores go by the lower playerId, so the order is the
        // same on every call.
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    // Ranks can be given only after sorting. A player with 1000 points has the 15 rivals from 3000
    // down to 1040 ahead and gets rank 16.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].rank = static_cast<int32_t>(i + 1);
    return entries;
}

// Builds and sorts the whole ranking afresh for each call, so the rank follows the current score
// and no stored rank can go stale.
int32_t rankOf(const SandboxPlayer& player, const SandboxTower& tower) {
    for (const TowerUserRankInfo& entry : currentRanking(player, tower)) {
        if (entry.playerId == player.profile.playerId)
            return entry.rank;
    }
    return MsgTowerSummaryRes::kNotRanked;
}

void sendSummary(Session& session, const SandboxPlayer& player, const SandboxTower& tower) {
    MsgTowerSummaryRes summary;
    summary.openTime = tower.start;
    summary.battleEndTime = tower.battleEnd;
    summary.closeTime = tower.awardEnd;
    summary.score = tower.score;
    summary.rank = rankOf(player, tower);
    summary.claimedMask = tower.claimed;
    summary.feverSeconds = tower.closingFever;
    session.send(summary);
}

// Takes the tower by mutable reference because asking for the info is also what hands out a free
// scroll.
void sendInfo(Session& session, SandboxTower& tower) {
    // A free scroll that has come due is there, and the next one is on its way.
    if (now() >= tower.nextFreeScroll) {
        // One call adds one scroll however late it comes, and the next wait starts from now. After
        // three missed periods the player still gains one scroll, not three.
        ++tower.scrolls;
        tower.nextFreeScroll = now() + tower.freeScrollEvery;
    }
    MsgTowerInfoRes info;
    info.nextFreeScrollTime = tower.nextFreeScroll;
    info.scrolls = tower.scrolls;
    info.feverEndTime = tower.feverEnd;
    session.send(info);
}

MsgTowerAwardCfgRes awardConfig() {
    MsgTowerAwardCfgRes config;
    // The server lists the score awards from the highest down.
    for (auto award = scoreAwards().rbegin(); award != scoreAwards().rend(); ++award)
        config.scoreAwardsEx.push_back({award->id, award->score, award->rewards});
    config.rankAwardsEx = rankAwards();
    return config;
}

// With bonuses in hundredths of a percent, 1000 stands for 10% and the halved 500 for 5%.
MsgTowerAdditionCards additions() {
    MsgTowerAdditionCards message;
    message.valid = 1;
    message.cardBonuses = {{1, kDeckBonus}, {3, kDeckBonus / 2}, {5, kDeckBonus}};
    message.heroBonuses = {{1, kDeckBonus / 2}};
    return message;
}

// Runs when a tower fight ends. A loss sends the result with just dropAdjustType set and changes
// no state, since the scroll was already spent in fight.
void endFight(Session& session, SandboxPlayers& players, SandboxTower& tower, bool isWon) {
    MsgTowerFightResult result;
    result.dropAdjustType = 1;
    if (isWon) {
        result.fever = isFever(tower);
        // Fever is judged at the end of the fight, not at its start. Multiplying before dividing
        // keeps the integer arithmetic exact up to the last step: 75 points a win in fever give 75
        // * 150 / 100 = 112, the half being dropped.
        result.towerScore = tower.scoreAWin * (result.fever ? kFeverPercent : kHundredPercent) / kHundredPercent;
        result.scoreBonus = kDeckBonus;
        result.gold = kGold;
        result.exp = kExp;
        result.cash = 5;
        tower.score += result.towerScore;
        // The amounts granted here must match the gold and cash put into the result above, or the
        // client would show something other than what the player received.
        players.grant(session, {{ERewardItemType::Gold, 0, kGold}, {ERewardItemType::Cash, 0, 5}});
        players.current().gainExp(session, kExp);
    }
    session.send(result);
    // The grace award is a separate message and goes out after the fight result.
    if (isWon && tower.givesGrace) {
        MsgTowerGraceAward grace;
        grace.coins = kGraceGold;
        players.grant(session, {ERewardItemType::Gold, 0, kGraceGold});
        session.send(grace);
    }
}

void fight(Sandbox& sandbox, Session& session, const MsgTowerFightReq& request) {
    SandboxPlayers& players = playersOf(sandbox);
    SandboxTower& tower = placed(towerOf(sandbox));
    MsgTowerFightRes answer;
    if (!isBattle(tower))
        answer.result = MsgTowerFightRes::Result::TimeOver;
    else if (tower.scrolls < 1)
        answer.result = MsgTowerFightRes::Result::NoScrolls;
    // The answer goes out before the fight starts, for refusals as well. When neither check fails,
    // result keeps its default, and the comparison with Ok below depends on that.
    session.send(answer);
    if (answer.result != MsgTowerFightRes::Result::Ok)
        return;
    // Paid only once the fight is accepted, so a refusal costs nothing while a lost fight does.
    --tower.scrolls;
    // One guard line-up for each room type. The clamp below keeps the client's number inside the
    // array: -1 picks the first row and 7 the last.
    const std::vector<int32_t> guards[] = {{301, 401}, {501, 601}, {701, 301, 401}};
    startFight(
        sandbox, session,
        {.type = static_cast<int32_t>(CombatType::Tower),
         .enemy = {.cardDefIds = guards[std::clamp(request.roomType, 0, 2)]},
         .onEnd = [&players, &tower](Session& session, bool isWon) { endFight(session, players, tower, isWon); }});
}

// Sends a bare result as the given message type. Rank and score claims share it because their
// replies differ only in type, which the caller must name explicitly.
template <class Answer>
void claimed(Session& session, TowerAwardResult result) {
    Answer answer;
    answer.result = result;
    session.send(answer);
}

void claimRank(Session& session, SandboxPlayers& players, SandboxTower& tower) {
    using enum TowerAwardResult;
    const int32_t rank = rankOf(players.current(), tower);
    // This may be end(). It is dereferenced only after the NoAward check below, so the grant has
    // to stay behind that check.
    const auto award = std::ranges::find_if(
        rankAwards(), [rank](const TowerRankAwardEx& row) { return row.rankFrom <= rank && rank <= row.rankTo; });
    const int32_t bit = towerAwardMask(kTowerRankAwardBit);
    // The order of the checks decides which refusal the client sees: the wrong time wins over an
    // earlier claim, and that over a rank without an award.
    if (!isAward(tower))
        return claimed<MsgTowerGetRankAwardRes>(session, WrongTime);
    if ((tower.claimed & bit) != 0)
        return claimed<MsgTowerGetRankAwardRes>(session, AlreadyClaimed);
    if (award == rankAwards().end())
        return claimed<MsgTowerGetRankAwardRes>(session, NoAward);
    // Shares the mask with the score awards, so the rank award's bit has to differ from theirs.
    tower.claimed |= bit;
    players.grantShown(session, award->rewards);
    claimed<MsgTowerGetRankAwardRes>(session, Ok);
}

void claimScore(Session& session, SandboxPlayers& players, SandboxTower& tower, int32_t awardId) {
    using enum TowerAwardResult;
    const auto award = std::ranges::find(scoreAwards(), awardId, &ScoreAward::id);
    const int32_t bit = towerScoreAwardMask(awardId);
    if (award == scoreAwards().end())
        return claimed<MsgTowerGetScoreAwardRes>(session, NoAward);
    if ((tower.claimed & bit) != 0)
        return claimed<MsgTowerGetScoreAwardRes>(session, AlreadyClaimed);
    // The score needs to reach the threshold, not pass it: 300 points are enough for award 2. No
    // season window is checked here, unlike in claimRank.
    if (tower.score < award->score)
        return claimed<MsgTowerGetScoreAwardRes>(session, NotReady);
    tower.claimed |= bit;
    players.grantShown(session, award->rewards);
    claimed<MsgTowerGetScoreAwardRes>(session, Ok);
}

// The daily buffs, as the client's sample tables price them.

struct BuffPrice {
    int32_t type;
    int32_t activation;
    float minValue;
    float maxValue;
};

// Each row holds type, activation price in cash, and the lowest and highest value. Type 4 has no
// row, so priceOf gives null for it and a request for it is refused without a charge.
constexpr BuffPrice kBuffPrices[] = {
    {1, 20, 0.05F, 0.30F}, {2, 30, 0.05F, 0.25F}, {3, 40, 0.10F, 0.40F}, {5, 25, 0.10F, 0.20F}};
constexpr int32_t kHighestLevel = 5;
constexpr float kValueALevel = 0.05F;
constexpr int32_t kLevelUpCostStep = 10;
/// Past the table's levels, as a slot the server may still report.
constexpr int32_t kBeyondTheTable = 6;
constexpr int32_t kRunningFor = 600;

// The pointer leads into the constant table and stays valid for the whole run; null means the type
// has no price.
const BuffPrice* priceOf(int32_t type) {
    const auto found = std::ranges::find(kBuffPrices, type, &BuffPrice::type);
    return found == std::end(kBuffPrices) ? nullptr : found;
}

/// The sample accounts have two blessings running, one of them raised; a newcomer has activated none.
SandboxBuffs& furnished(SandboxBuffs& buffs, SandboxPlayer::Kind kind) {
    // Sets the flag and reads its old value in one step, so the slots are filled once and later
    // calls keep what activate and levelUp have changed.
    if (std::exchange(buffs.isFurnished, true))
        return buffs;
    if (kind == SandboxPlayer::Kind::Newcomer) {
        buffs.slots = {{.type = 1, .value = 0.05F}, {.type = 2, .value = 0.05F}, {.type = 3, .value = 0.10F}};
        return buffs;
    }
    const auto started = static_cast<int32_t>(now() - kRunningFor);
    buffs.slots = {{.type = 1, .level = 2, .value = 0.10F, .startTime = started},
                   {.type = 2, .level = 1, .value = 0.05F},
                   {.type = 3, .level = 1, .value = 0.10F},
                   {.type = 5, .level = kBeyondTheTable, .value = 0.15F, .startTime = started}};
    return buffs;
}

BuffSlot slotOf(const SandboxBuff& buff) {
    return {.buffType = buff.type, .level = buff.level, .value = buff.value, .startTime = buff.startTime};
}

// Points into the slots vector, so the pointer must not be kept across anything that adds or
// removes slots. Null means the player has no slot of this type.
SandboxBuff* findBuff(SandboxBuffs& buffs, int32_t type) {
    const auto found = std::ranges::find(buffs.slots, type, &SandboxBuff::type);
    return found == buffs.slots.end() ? nullptr : &*found;
}

void activate(Session& session, SandboxPlayer& player, SandboxBuffs& buffs, int32_t type) {
    MsgActivateBuffSlotResult answer;
    SandboxBuff* buff = findBuff(buffs, type);
    const BuffPrice* price = priceOf(type);
    // The charge stands last on purpose: the short circuit means no cash is taken when the slot or
    // the price is missing.
    if (!buff || !price || !player.charge(session, money_type::Cash, price->activation)) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    *buff = {.type = type, .level = 1, .value = price->minValue, .startTime = static_cast<int32_t>(now())};
    answer.slot = slotOf(*buff);
    session.send(answer);
}

// The result field tells refusals apart, while succeeded turns false only for an attempt that was
// paid for and then failed.
void levelUp(Session& session, SandboxPlayer& player, SandboxBuffs& buffs, int32_t type) {
    MsgLevelupBuffSlotResult answer;
    answer.succeeded = true;
    SandboxBuff* buff = findBuff(buffs, type);
    const BuffPrice* price = priceOf(type);
    // Checked before charging, so a slot at the top costs nothing to ask about. The comparison
    // also catches level 6, which lies past the table.
    if (buff && buff->level >= kHighestLevel) {
        answer.result = MsgLevelupBuffSlotResult::Result::HighestLevel;
        answer.slot = slotOf(*buff);
        return session.send(answer);
    }
    // The price grows with the current level: raising type 1 from level 2 costs 10 * 2 + 1 = 21
    // cash.
    if (!buff || !price || !player.charge(session, money_type::Cash, kLevelUpCostStep * buff->level + type)) {
        answer.result = MsgLevelupBuffSlotResult::Result{static_cast<int32_t>(PlainResult::Failed)};
        return session.send(answer);
    }
    // Reading the flag also clears it, so one setting spoils one attempt. The cash is already gone
    // by then, and level and value stay as they were.
    if (std::exchange(buffs.failsNextLevelUp, false)) {
        answer.succeeded = false;
    } else {
        ++buff->level;
        // The cap can be reached before the top level. Type 5 goes from 0.10 to 0.15 and 0.20 by
        // level 3, and levels 4 and 5 leave it there.
        buff->value = std::min(buff->value + kValueALevel, price->maxValue);
    }
    answer.slot = slotOf(*buff);
    session.send(answer);
}

} // namespace

// Hands out the raw state, whose season times may still be unset; code that reads those times goes
// through placed first.
SandboxTower& towerOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxTower>();
}

SandboxBuffs& buffsOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<SandboxBuffs>();
}

void answerTower(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    // Looked up again for each message instead of once here, so the season begins with the first
    // tower request and not when the handlers are registered.
    const auto tower = [&sandbox]() -> SandboxTower& { return placed(towerOf(sandbox)); };
    players.onPurchase(E_NORMAL_BUY_TYPE::TowerFight,
                       [&sandbox](Session&, SandboxPlayer&, int32_t) { ++towerOf(sandbox).scrolls; });
    whenPlayerEnters(sandbox, [](Session& session) { session.send(additions()); });

    MessageServer& server = sandbox.messages();
    server.on([&players, tower](Session& session, const MsgTowerSummaryReq&) {
        sendSummary(session, players.current(), tower());
    });
    server.on([tower](Session& session, const MsgTowerInfoReq&) { sendInfo(session, tower()); });
    server.on([](Session& session, const MsgTowerAwardCfgReq&) { session.send(awardConfig()); });
    server.on([&players, tower](Session& session, const MsgTowerRankListReq& request) {
        MsgTowerRankListRes list;
        list.rankType = request.rankType;
        list.rank = rankOf(players.current(), tower());
        list.score = tower().score;
        if (request.rankType == 1) {
            list.entries = currentRanking(players.current(), tower());
        } else {
            // The other list is made from the same rivals. A score of 0 keeps the player out of
            // it, and the cut below leaves the top 10 of the 20.
            SandboxTower lastSeason;
            lastSeason.score = 0;
            list.entries = currentRanking(players.current(), lastSeason);
            list.entries.resize(kRivals / 2);
        }
        session.send(list);
    });
    server.on([&sandbox](Session& session, const MsgTowerFightReq& request) { fight(sandbox, session, request); });
    server.on(
        [&players, tower](Session& session, const MsgTowerGetRankAwardReq&) { claimRank(session, players, tower()); });
    server.on([&players, tower](Session& session, const MsgTowerGetScoreAwardReq& request) {
        claimScore(session, players, tower(), request.awardId);
    });

    // Furnishes the slots on first use whichever buff request comes first, so activating or
    // raising works without the list having been asked for.
    const auto buffs = [&sandbox]() -> SandboxBuffs& { return furnished(buffsOf(sandbox), playerOf(sandbox).kind); };
    server.on([buffs](Session& session, const MsgQueryBuffListReq&) {
        MsgQueryBuffListResult list;
        for (const SandboxBuff& buff : buffs().slots)
            list.slots.push_back(slotOf(buff));
        session.send(list);
    });
    server.on([&players, buffs](Session& session, const MsgActivateBuffSlotReq& request) {
        activate(session, players.current(), buffs(), request.buffType);
    });
    server.on([&players, buffs](Session& session, const MsgLevelupBuffSlotReq& request) {
        levelUp(session, players.current(), buffs(), request.buffType);
    });
}

} // namespace qf
