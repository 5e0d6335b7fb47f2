#pragma once

// The faction war's awards, quests, rankings and fight records. A stamp is the version of what the client holds.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

#include <map>

namespace qf {

MessageTypes factionWarRewardsMessages();

namespace BATTLE {

/// The award, reward and ranking lists: an entry that the body ends inside stays, as far as the body holds it.
template <class Container>
auto sizedList(Container& container) {
    return wire::list(container, {.keepsCutElement = true});
}

/// Unlike a RewardItem, it has the count before the id.
struct Reward {
    static constexpr size_t kWireSize = 12;

    int32_t type = 0;
    int32_t count = 0;
    int32_t id = 0;

    void fields(auto& io) { io(type, count, id); }
};

struct RankReward {
    int32_t firstRank = 0;
    int32_t lastRank = 0;
    std::vector<Reward> rewards;

    void fields(auto& io) { io(firstRank, lastRank, sizedList(rewards)); }
};

struct ScoreReward {
    int32_t awardId = 0; ///< Modulo 32, its bit in the claimed mask.
    int32_t score = 0;
    std::vector<Reward> rewards;

    void fields(auto& io) { io(awardId, score, sizedList(rewards)); }
};

struct QuestReward {
    int32_t questTask = 0;
    std::vector<Reward> rewards;

    void fields(auto& io) { io(questTask, sizedList(rewards)); }
};

struct QuestTask {
    static constexpr size_t kWireSize = 8;

    int32_t progress = 0; ///< -1: the award has been taken.
    int32_t target = 0;

    void fields(auto& io) { io(progress, target); }
};

struct RankInfo {
    static constexpr size_t kWireSize = 61;

    int64_t playerId = 0;
    int32_t rank = 0;
    int32_t score = 0;
    int32_t heroId = 0;
    uint8_t level = 0;
    int32_t maxForce = 0;
    NameBlock<36> name; ///< For a computer player, a key of the monster names.

    void fields(auto& io) { io(playerId, rank, score, heroId, level, maxForce, name); }
};

struct DayZoneRankInfo {
    std::array<std::vector<RankInfo>, 3> empireLines{};
    std::array<std::vector<RankInfo>, 3> unionLines{};

    void fields(auto& io) {
        for (auto& line : empireLines)
            io(sizedList(line));
        for (auto& line : unionLines)
            io(sizedList(line));
    }
};

inline constexpr int32_t kNoRankType = 2; ///< 0 is the exploit ranking, 1 the construction ranking.
inline constexpr int32_t kNoQuestTask = 3;
inline constexpr int32_t kNoRewardCategory = 4; ///< 0 and 1 are the two rankings, 2 the score, 3 the quests.

} // namespace BATTLE

struct BattleFightVideo {
    static constexpr size_t kWireSize = 93;
    static constexpr uint8_t kWon = 1; ///< Any other value of `won` is not a win.

    int64_t unused1 = 0;
    int64_t opponentId = 0; ///< 0 or less: the computer.
    int64_t fightTime = 0;
    int32_t opponentHeroId = 0;
    int32_t unused2 = 0;
    NameBlock<36> opponentName;
    uint8_t opponentLevel = 0;
    uint8_t kind = 0; ///< 1 a construction fight; any other is for exploit, and 2 gets a mark.
    uint8_t won = 0;  ///< 1 won, 0 lost; 2 is a draw, which shows both marks.
    uint8_t unused3 = 0;
    int32_t unused4 = 0;
    uint8_t unused5 = 0;
    int64_t videoId = 0;
    int32_t points = 0;
    int32_t winStreak = 0;

    void fields(auto& io) {
        io(unused1, opponentId, fightTime, opponentHeroId, unused2, opponentName, opponentLevel, kind, won, unused3);
        io(unused4, unused5, videoId, points, winStreak);
    }
};

struct MsgBattleRewardCfg : Message<MsgBattleRewardCfg, 5150> {
    int32_t stamp = -1;

    void fields(auto& io) { io(stamp); }
};

struct MsgBattleRewardCfgR : Message<MsgBattleRewardCfgR, 5151> {
    enum class Result : int32_t { Ok = 0, Failed, Unchanged = 3 };

    Result result = Result::Failed;
    int32_t stamp = 0;
    int32_t unused = -1;
    std::vector<BATTLE::RankReward> exploitRankRewards;
    std::vector<BATTLE::RankReward> constructionRankRewards;
    std::vector<BATTLE::ScoreReward> scoreRewards;
    std::vector<BATTLE::QuestReward> questRewards;

    void fields(auto& io) {
        using BATTLE::sizedList;
        io(result, stamp, unused, sizedList(exploitRankRewards), sizedList(constructionRankRewards),
           sizedList(scoreRewards), sizedList(questRewards));
    }
};

struct MsgBattleGetReward : Message<MsgBattleGetReward, 5152> {
    int32_t category = BATTLE::kNoRewardCategory;
    int32_t awardId = 0; ///< -1 for a rank award.

    void fields(auto& io) { io(category, awardId); }
};

struct MsgBattleGetRewardR : Message<MsgBattleGetRewardR, 5153> {
    PlainResult result = PlainResult::Failed;
    int32_t category = BATTLE::kNoRewardCategory;

    void fields(auto& io) { io(result, category); }
};

struct MsgBattleRankList : Message<MsgBattleRankList, 5154> {
    int32_t stamp = -1;
    int32_t rankType = 0;

    void fields(auto& io) { io(stamp, rankType); }
};

struct MsgBattleRankListR : Message<MsgBattleRankListR, 5155> {
    PlainResult result = PlainResult::Failed;
    int32_t stamp = -1;
    int32_t ownRank = 0;
    int32_t ownMaxForce = 0;
    int32_t ownScore = 0;
    int32_t rankType = BATTLE::kNoRankType;
    std::vector<BATTLE::RankInfo> ranks;

    void fields(auto& io) { io(result, stamp, ownRank, ownMaxForce, ownScore, rankType, BATTLE::sizedList(ranks)); }
};

struct MsgBattleZoneRankList : Message<MsgBattleZoneRankList, 5156> {
    int32_t stamp = -1;
    int32_t zone = -1;

    void fields(auto& io) { io(stamp, zone); }
};

struct MsgBattleZoneRankListR : Message<MsgBattleZoneRankListR, 5157> {
    int32_t unused = 1;
    int32_t stamp = -1;
    int32_t zone = -1;
    std::map<int32_t, BATTLE::DayZoneRankInfo> dayRanks;

    /// A day that the body ends inside stays, as far as the body holds it.
    void fields(auto& io) {
        io(unused, stamp, zone,
           wire::list(dayRanks, {.duplicates = wire::Duplicates::LastWins, .keepsCutElement = true}));
    }
};

struct MsgBattleQuestUpdatePasv : Message<MsgBattleQuestUpdatePasv, 5158> {
    std::array<BATTLE::QuestTask, 3> quests{};

    void fields(auto& io) { io(quests); }
};

struct MsgBattleQuestUpdateOnePasv : Message<MsgBattleQuestUpdateOnePasv, 5159> {
    int32_t questTask = BATTLE::kNoQuestTask;
    int32_t progress = 0;

    void fields(auto& io) { io(questTask, progress); }
};

struct MsgBattleRewardStatePasv : Message<MsgBattleRewardStatePasv, 5160> {
    int32_t unused = BATTLE::kNoRewardCategory;
    int32_t claimedMask = 0; ///< Bit 30 is the exploit rank award, bit 31 the construction one.

    void fields(auto& io) { io(unused, claimedMask); }
};

struct MsgBattleDayLineScorePasv : Message<MsgBattleDayLineScorePasv, 5161> {
    std::array<int32_t, 3> dailyExploit{}; ///< By line; read whole or not at all.

    void fields(auto& io) { io(wire::mayEnd(sizeof dailyExploit), dailyExploit); }
};

/// One of the player's fights has just ended.
struct MsgBattleField : Message<MsgBattleField, 5188> {
    BattleFightVideo fight;

    void fields(auto& io) { io(fight); }
};

struct MsgBattleReportReq : Message<MsgBattleReportReq, 5225> {
    uint8_t from = 0;
    uint8_t count = 0;

    void fields(auto& io) { io(from, count); }
};

struct MsgBattleReportRes : Message<MsgBattleReportRes, 5226> {
    static constexpr size_t kMaxRecords = 50;

    int64_t unused = 0;
    bool append = false; ///< Otherwise the records replace the client's.
    std::vector<BattleFightVideo> records;

    void fields(auto& io) {
        uint8_t count = 0;
        io(unused, wire::countOf(count, records), append, wire::elements(records, count, {.cap = kMaxRecords}));
    }
};

struct MsgBattleVedioReq : Message<MsgBattleVedioReq, 5227> {
    int64_t videoId = 0;
    int64_t fightTime = 0;

    void fields(auto& io) { io(videoId, fightTime); }
};

/// Asks for the award of a power fight. There is no answer.
struct MsgBattleStrongReawrdReq : Message<MsgBattleStrongReawrdReq, 5235> {};

} // namespace qf
