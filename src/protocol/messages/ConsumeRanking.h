/*
 * Pairs five requests without fields with the answers that carry the data: the event's times, the
 * player's own standing, the rewards by rank, the outcome of a claim, and the ranking. The
 * requests name no player or rank.
 */
#pragma once

// The event that ranks players by the cash they spend.

#include "protocol/Message.h"
#include "protocol/records/Ranking.h"

namespace qf {

MessageTypes consumeRankingMessages();

struct MsgConsumeSummaryReq : Message<MsgConsumeSummaryReq, 7310> {};

struct MsgConsumeSummaryRes : Message<MsgConsumeSummaryRes, 7311> {
    int64_t startTime = 0;
    int64_t spendEndTime = 0; ///< From here to the end, the reward can be claimed.
    int64_t endTime = 0;

    // The marker comes last, so it covers all three times; no phase can be told without them.
    void fields(auto& io) { io(startTime, spendEndTime, endTime, wire::required); }
};

struct MsgConsumeInfoReq : Message<MsgConsumeInfoReq, 7312> {};

struct MsgConsumeInfoRes : Message<MsgConsumeInfoRes, 7313> {
    int32_t cashSpent = 0;
    int32_t rank = 0; ///< Below 1: none.
    int32_t rewardTaken = 0;

    void fields(auto& io) { io(cashSpent, rank, rewardTaken); }
};

struct MsgConsumeAwardCfgReq : Message<MsgConsumeAwardCfgReq, 7314> {};

struct MsgConsumeAwardCfgRes : Message<MsgConsumeAwardCfgRes, 7315> {
    std::vector<RankAward> rankAwards;

    void fields(auto& io) { io(wire::streamList(rankAwards)); }
};

struct MsgConsumeGetAwardReq : Message<MsgConsumeGetAwardReq, 7316> {};

struct MsgConsumeGetAwardRes : Message<MsgConsumeGetAwardRes, 7317> {
    // Names without a number count on from the one before: Failed is 1, ServerClosed 3,
    // AlreadyClaimed 7 and NotQualified 10, while 4 and 5 have no name. A name put in between
    // would shift those that follow, up to the next explicit number.
    enum class Result : int32_t {
        Ok = 0,
        Failed,
        Closed,
        ServerClosed,
        SystemError = 6,
        AlreadyClaimed,
        NoReward,
        RewardTaken,
        NotQualified,
        None = -1,
    };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgConsumeRankListReq : Message<MsgConsumeRankListReq, 7318> {};

struct MsgConsumeRankListRes : Message<MsgConsumeRankListRes, 7319> {
    int32_t myRank = 0;
    std::vector<TowerUserRankInfo> ranks;

    // Only the player's own rank is covered by the marker, which stands before the list.
    void fields(auto& io) { io(myRank, wire::required, wire::streamList(ranks)); }
};

} // namespace qf
