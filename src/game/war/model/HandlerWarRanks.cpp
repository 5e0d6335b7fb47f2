/*
 * Holds the war's reward tables, claim mask, quest progress and rank lists, and works out from
 * them what the player can still claim. The requests for tables and lists send the stamp of the
 * data already held, and the answers store the new stamp beside the new data. The mask in
 * m_rewardState is shared by the score tiers, the rank awards and the reward count, and a server
 * message replaces it whole. Between list answers, upDataMyRankInfo places the player's new score
 * in the local list, so the rank moves without another request.
 */
#include "game/common/model/ConfigTable.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "game/war/model/HandlerWar.h"

#include <algorithm>
#include <utility>

// The war's rewards, its quests and its rankings: the reward tiers by rank and score, what has been claimed, and the
// player's own row among the ranks.

namespace qf {
namespace {

using WarEvent = HandlerWarEvent;

/// A rank code of the overview and the war's end: 20000 plus the rank while a rank reward waits.
constexpr int kRankCodeUnit = 10'000;
constexpr int kRankCodeReward = 2;
constexpr int kRankCodeBase = kRankCodeReward * kRankCodeUnit;
constexpr uint32_t kScoreTierBits = 32;

/// The rank of a code that offers a rank reward, or nothing.
std::optional<int> rewardRankOf(int code, bool isExploit) {
    // Integer division isolates the leading digit: 20015 / 10000 is 2, so a reward waits, while 15
    // gives 0 and 10015 gives 1, and both return nothing.
    if (code / kRankCodeUnit != kRankCodeReward)
        return std::nullopt;
    // Past the check the code lies between 20000 and 29999, where both forms agree: 20015 - 20000
    // and 20015 % 10000 are both 15.
    return isExploit ? code - kRankCodeBase : code % kRankCodeUnit;
}

/// By score, highest first; rows of equal score keep their order.
void sortByScore(std::vector<BATTLE::RankInfo>& list) {
    // std::ranges::sort does not keep the order of equal elements, so each row is paired with its
    // old index to break ties. Scores 50, 80, 50 at indexes 0, 1, 2 come out in the order 1, 0, 2.
    std::vector<std::pair<size_t, BATTLE::RankInfo>> placed;
    placed.reserve(list.size());
    for (size_t index = 0; index < list.size(); ++index)
        placed.emplace_back(index, list[index]);
    std::ranges::sort(placed, [](const auto& left, const auto& right) {
        return left.second.score != right.second.score ? left.second.score > right.second.score
                                                       : left.first < right.first;
    });
    for (size_t index = 0; index < list.size(); ++index)
        list[index] = placed[index].second;
}

} // namespace

// Requests

bool HandlerWar::requestBattleRewardCfg() {
    MsgBattleRewardCfg request;
    // With this stamp the server can answer Unchanged, in which case onMsgBattleRewardCfgInfo
    // keeps the tables it has.
    request.stamp = m_rewardCfgVersion;
    return sendMessage(request);
}

// Once the remaining time has run out the claim is stopped here with a notice. Nothing is marked
// as claimed on sending; the mask changes when onMsgBattleRewardStatePasv arrives.
bool HandlerWar::requestBattleGetReward(int id, BATTLE::REWARD_CATEGORY_DEF category) {
    if (getTimeRemaining() <= 0) {
        notice("WAR_AWARD_NOT_TIME");
        return false;
    }
    MsgBattleGetReward request;
    request.category = category;
    request.awardId = id;
    return sendMessage(request);
}

bool HandlerWar::requestBattleRankList(BATTLE::RANK_TYPE_TOKEN type) {
    MsgBattleRankList request;
    // A type other than construction reads the exploit stamp, which keeps the index within the
    // array whatever the caller passes. The request still carries the type as given.
    request.stamp = type == BATTLE::RANK_TYPE_CONSTRUCTION ? m_rankListVersion[BATTLE::RANK_TYPE_CONSTRUCTION]
                                                           : m_rankListVersion[BATTLE::RANK_TYPE_EXPLOIT];
    request.rankType = type;
    return sendMessage(request);
}

bool HandlerWar::requestBattleZoneRankList(E_BATTLE_ZONE zone) {
    // The zone must be checked before it serves as an index into the stamps.
    if (!isBattleZone(zone))
        return false;
    MsgBattleZoneRankList request;
    request.stamp = m_zoneRankVersion[static_cast<size_t>(zone)];
    request.zone = zone;
    return sendMessage(request);
}

// The rewards and quests

const std::vector<BATTLE::RankReward>& HandlerWar::getRankRewardData(int category) const {
    // Categories other than the exploit rank read slot 1, so no argument can lead outside the
    // array.
    return m_rankRewards[category == BATTLE::REWARD_EXPLOIT_RANK ? 0 : 1];
}

const BATTLE::RankReward* HandlerWar::getMyAwardByType(int category) const {
    // Rank awards wait for the war to be decided. The bounds on category also protect the index
    // into m_rankRewards below.
    if (m_warResult == kWarUndecided || !isOpen() || category > BATTLE::REWARD_CONSTRUCTION_RANK || category < 0)
        return nullptr;
    const bool isExploit = category == BATTLE::REWARD_EXPLOIT_RANK;
    if ((m_rewardState & (isExploit ? kExploitRankClaimed : kConstructionRankClaimed)) != 0)
        return nullptr;
    const int rank = isExploit ? m_exploitRank : m_constructionRank;
    // Both ends of a tier belong to it: a tier from 4 to 10 holds ranks 4 and 10, but not 11. The
    // returned pointer leads into the stored table, so it must not be kept past the next reward
    // table answer.
    for (const BATTLE::RankReward& tier : m_rankRewards[static_cast<size_t>(category)]) {
        if (tier.firstRank <= rank && rank <= tier.lastRank)
            return &tier;
    }
    return nullptr;
}

int32_t HandlerWar::getAwardScoreStatus(int tier) const {
    constexpr int32_t kClaimed = 2;
    constexpr int32_t kClaimable = 1;
    constexpr int32_t kOutOfReach = 0;
    // The claim is tested before the table, so a tier whose row has already been removed still
    // reports 2. The id picks its bit, id 5 testing the mask 32, and the remainder keeps the shift
    // below the width of the type.
    if ((m_rewardState & (1u << (static_cast<uint32_t>(tier) % kScoreTierBits))) != 0)
        return kClaimed;
    const auto* row = findRow(m_scoreRewards, &BATTLE::ScoreReward::awardId, tier);
    // Reaching the score exactly is enough. An id without a row counts as out of reach.
    return row && m_exploit >= row->score ? kClaimable : kOutOfReach;
}

BATTLE::QuestTask* HandlerWar::getQuestTaskByID(BATTLE::E_QUEST_TASK_DEF id) {
    // The subscript adds a default task for an unknown id, so the pointer is not null, and a mere
    // lookup can make the map grow.
    return &m_questTasks[id];
}

const std::vector<BATTLE::RankInfo>* HandlerWar::getRankListData(int type) const {
    return findRow(m_rankLists, type);
}

int32_t HandlerWar::setGetRewardsStateCount(int exploitCode, int constructionCode) {
    // The offers start from none, so one that the new codes no longer carry is withdrawn, while a
    // rank without a new offer keeps its value. Codes 20003 and 0 set the exploit rank to 3 and
    // offer that reward alone, which counts as 1 while the war is open and the reward unclaimed.
    m_rankRewardOffered = {};
    if (const auto rank = rewardRankOf(exploitCode, true)) {
        m_exploitRank = *rank;
        m_rankRewardOffered[BATTLE::RANK_TYPE_EXPLOIT] = true;
    }
    if (const auto rank = rewardRankOf(constructionCode, false)) {
        m_constructionRank = *rank;
        m_rankRewardOffered[BATTLE::RANK_TYPE_CONSTRUCTION] = true;
    }
    return getRewardsStateCount();
}

int32_t HandlerWar::getRewardsStateCount() const {
    if (!isOpen())
        return 0;
    // A category counts while the server offers its reward and the player has not claimed it.
    const bool exploit = m_rankRewardOffered[BATTLE::RANK_TYPE_EXPLOIT] && (m_rewardState & kExploitRankClaimed) == 0;
    const bool construction =
        m_rankRewardOffered[BATTLE::RANK_TYPE_CONSTRUCTION] && (m_rewardState & kConstructionRankClaimed) == 0;
    return (exploit ? 1 : 0) + (construction ? 1 : 0);
}

// Takes the claimed tiers out of the stored table itself; the next Ok answer with reward tables
// brings the full list back.
void HandlerWar::reSetScoreRewardsData() {
    constexpr int32_t kClaimed = 2;
    std::erase_if(m_scoreRewards,
                  [this](const BATTLE::ScoreReward& tier) { return getAwardScoreStatus(tier.awardId) == kClaimed; });
}

// Called whenever the quests or the tables change: a taken quest's award leaves the list, while an open award box
// still shows it, claimed, from its own copy of the tables.
void HandlerWar::reSetQuestRewardData() {
    std::erase_if(m_questRewards, [this](const BATTLE::QuestReward& tier) {
        // A quest with no known task keeps its award. The search uses find because a subscript
        // would add an empty task for each award it tests.
        const auto found = m_questTasks.find(tier.questTask);
        return found != m_questTasks.end() && found->second.progress == kQuestTaken;
    });
}

// The rankings

int32_t HandlerWar::placeOwnRow(std::vector<BATTLE::RankInfo>& list, const BATTLE::RankInfo& own) {
    // The old row goes first, so the player cannot appear twice, and its removal frees a place in
    // a full list.
    std::erase_if(list, [&own](const BATTLE::RankInfo& row) { return row.playerId == own.playerId; });
    // The last row is taken as the lowest score, so the list must arrive sorted from high to low.
    // In a full list without the player, an equal score is not enough to enter.
    if (list.empty() || list.back().score < own.score || std::ssize(list) < kMaxRankRows)
        list.push_back(own);
    // The own row was appended last, so it lands behind others of equal score: own 70 among 90,
    // 70, 50 takes rank 3.
    sortByScore(list);
    if (std::ssize(list) > kMaxRankRows)
        list.resize(kMaxRankRows);
    // Stays 0 if the own row did not make the list, which upDataMyRankInfo reads as no new rank.
    int32_t ownRank = 0;
    for (size_t index = 0; index < list.size(); ++index) {
        list[index].rank = static_cast<int32_t>(index + 1);
        if (list[index].playerId == own.playerId)
            ownRank = list[index].rank;
    }
    return ownRank;
}

void HandlerWar::upDataMyRankInfo(int type, int score) {
    // Local ranking runs while the war is undecided or its result still allows live ranks. The
    // type is checked here because it indexes m_myRankInfo below.
    if ((m_warResult != kWarUndecided && m_warResult != kWarResultWithLiveRanks) || score < 1 || type < 0 ||
        type >= BATTLE::kRankTypes)
        return;
    const auto list = m_rankLists.find(type);
    BATTLE::RankInfo& own = m_myRankInfo[static_cast<size_t>(type)];
    // Without a list there is nothing to be placed in, and an unchanged score would only repeat
    // the sorting.
    if (list == m_rankLists.end() || score == own.score)
        return;
    // placeOwnRow copies the own row into the list, so the score has to be set before the call.
    own.score = score;
    const int32_t rank = placeOwnRow(list->second, own);
    // A player outside the list keeps the last known rank, which getMyAwardByType goes on using.
    if (rank > 0)
        (type == BATTLE::RANK_TYPE_EXPLOIT ? m_exploitRank : m_constructionRank) = rank;
}

// Messages

void HandlerWar::onMsgBattleRewardCfgInfo(const MsgBattleRewardCfgR& answer) {
    using Result = MsgBattleRewardCfgR::Result;
    if (answer.result == Result::Ok) {
        m_rewardCfgVersion = answer.stamp;
        m_rankRewards[BATTLE::REWARD_EXPLOIT_RANK] = answer.exploitRankRewards;
        m_rankRewards[BATTLE::REWARD_CONSTRUCTION_RANK] = answer.constructionRankRewards;
        m_scoreRewards = answer.scoreRewards;
        std::ranges::sort(m_scoreRewards, std::ranges::less(), &BATTLE::ScoreReward::score);
        m_questRewards = answer.questRewards;
        // The fresh table lists awards of taken quests again, so they are removed before listeners
        // hear of it.
        reSetQuestRewardData();
    } else if (answer.result != Result::Unchanged) {
        // Unchanged skips this return and still sends the event, so that a screen waiting for the
        // answer can go on with the tables already held.
        return;
    }
    dispatchEvent(WarEvent::WAR_AWARD_CONFIG_INFO);
}

void HandlerWar::onMsgBattleGetRewardInfo(const MsgBattleGetRewardR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    const bool isRank =
        answer.category == BATTLE::REWARD_EXPLOIT_RANK || answer.category == BATTLE::REWARD_CONSTRUCTION_RANK;
    // Only the event is sent here; the claim itself shows once the server sends the new mask.
    dispatchEvent(isRank ? WarEvent::WAR_AWARD_GET_RANK_REWARD : WarEvent::WAR_AWARD_GET_REWARD);
}

void HandlerWar::onMsgBattleRankListInfo(const MsgBattleRankListR& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    const int type = answer.rankType;
    if (type == BATTLE::RANK_TYPE_EXPLOIT || type == BATTLE::RANK_TYPE_CONSTRUCTION) {
        m_rankLists[type] = answer.ranks;
        m_rankListVersion[static_cast<size_t>(type)] = answer.stamp;
        const HandlerRole& role = *HandlerRole::getInstance();
        BATTLE::RankInfo& own = m_myRankInfo[static_cast<size_t>(type)];
        // Identity, level and name come from the player's role, rank and score from the answer.
        // The player id matters most: placeOwnRow finds the old row by it.
        own.playerId = role.getPlayerId();
        own.level = static_cast<uint8_t>(role.getLevel());
        own.heroId = role.getProfile().faceId;
        own.name = fitText(role.getName(), kMaxNameBytes);
        own.rank = answer.ownRank;
        own.score = answer.ownScore;
        own.maxForce = answer.ownMaxForce;
    }
    dispatchEvent(WarEvent::WAR_AWARD_RANK_LIST);
}

void HandlerWar::onMsgBattleZoneRankList(const MsgBattleZoneRankListR& answer) {
    // An equal stamp means that the lists held are current. Otherwise the days in the answer
    // replace their own entries and the other days stay.
    if (isBattleZone(answer.zone) && answer.stamp != m_zoneRankVersion[static_cast<size_t>(answer.zone)]) {
        auto& days = m_zoneRankLists[static_cast<size_t>(answer.zone)];
        for (const auto& [day, ranks] : answer.dayRanks)
            days[day] = ranks;
        m_zoneRankVersion[static_cast<size_t>(answer.zone)] = answer.stamp;
    }
    dispatchEvent(WarEvent::WAR_BATTLE_ZONE_RANK_LIST);
}

void HandlerWar::onMsgBattleQuestUpdatePasv(const MsgBattleQuestUpdatePasv& message) {
    // The position in the message is the quest's id: the entry at index 3 becomes task 3.
    for (size_t quest = 0; quest < message.quests.size(); ++quest)
        m_questTasks[static_cast<int32_t>(quest)] = message.quests[quest];
    reSetQuestRewardData();
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgBattleQuestUpdateOnePasv(const MsgBattleQuestUpdateOnePasv& message) {
    // Changes the progress alone; a quest not seen before is added with its other fields at their
    // defaults.
    m_questTasks[message.questTask].progress = message.progress;
    reSetQuestRewardData();
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgBattleRewardStatePasv(const MsgBattleRewardStatePasv& message) {
    m_rewardState = static_cast<uint32_t>(message.claimedMask);
    dispatchEvent(WarEvent::WAR_AWARD_UPDATE_PASV);
}

void HandlerWar::onMsgDayLineScorePasv(const MsgBattleDayLineScorePasv& message) {
    m_dailyExploit = message.dailyExploit;
}

} // namespace qf
