#pragma once

// The seasonal arena in which two matched players fight turn by turn.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/Ranking.h"

#include <array>

namespace qf {

MessageTypes liveArenaMessages();

enum class E_PVP_RES : int32_t {
    Ok = 0,
    Failed,
    Closed,
    ServerClosed,
    SystemError,
    Matching,
    InRoom,
    TooFewPlayers,
    RoomLimit,
    NoFreeFights,
    NotEnoughCash,
    WrongRoom,
    NotInRoom,
    NoUser,
    WrongState,
    FunctionLocked,
    NotFighting,
    AlreadyClaimed,
    NoOpponent,
    RewardTaken,
    NotQualified,
    NoNeedToBuy,
    TicketsFull = 101,
    None = -1,
};

/// The opponent's segment in a replay: a flag, the points whose segment is shown while it is set, and what the client
/// only carries. An entry read from a short body holds the flag as set.
struct PVPFightSegment {
    static constexpr int32_t kUnreadFlag = 4;
    static constexpr size_t kCarriedWords = 3;

    int32_t flag = kUnreadFlag;
    int32_t points = 0;
    std::array<int32_t, kCarriedWords> carried{};

    void fields(auto& io) { io(flag, points, carried); }
};

struct PVPFightVideo {
    static constexpr size_t kWireSize = 92;

    int64_t resultPlayerId = 0; ///< The player of whom `won` speaks.
    int64_t videoId = 0;
    int32_t heroId = 0; ///< The opponent's, like the name and level.
    int32_t unused1 = 0;
    NameBlock<36> name;
    uint8_t level = 0;
    uint8_t unused2 = 0;
    uint8_t won = 0;
    uint8_t unused3 = 0;
    PVPFightSegment segment;
    int64_t fightId = 0;

    void fields(auto& io) {
        io(resultPlayerId, videoId, heroId, unused1, name, level, unused2, won, unused3, segment, fightId);
    }
};

struct MsgPVPSummaryReq : Message<MsgPVPSummaryReq, 7200> {};

struct MsgPVPSummaryRes : Message<MsgPVPSummaryRes, 7201> {
    int64_t startTime = 0;
    int64_t fightEndTime = 0; ///< From here to the end, rewards can be claimed.
    int64_t endTime = 0;
    int32_t thinkTime = 0; ///< Seconds, like the three that follow.
    int32_t showTime = 0;
    int32_t ticketInterval = 0;
    int32_t matchTime = 0;

    void fields(auto& io) {
        io(startTime, fightEndTime, endTime, thinkTime, showTime, ticketInterval, matchTime, wire::required);
    }
};

struct MsgPVPRankListReq : Message<MsgPVPRankListReq, 7202> {
    int32_t rankType = 0;

    void fields(auto& io) { io(rankType, wire::required); }
};

struct MsgPVPRankListRes : Message<MsgPVPRankListRes, 7203> {
    int32_t rankType = 0;
    int32_t myRank = 0;
    std::vector<TowerUserRankInfo> entries;

    void fields(auto& io) { io(rankType, myRank, wire::required, wire::streamList(entries)); }
};

struct MsgPVPAwardCfgReq : Message<MsgPVPAwardCfgReq, 7204> {};

struct MsgPVPAwardCfgRes : Message<MsgPVPAwardCfgRes, 7205> {
    std::vector<RankAward> rankAwards;
    std::vector<ScoreAward> segmentAwards;
    std::vector<ScoreAward> fightAwards;

    void fields(auto& io) {
        io(wire::streamList(rankAwards), wire::streamList(segmentAwards), wire::streamList(fightAwards));
    }
};

struct MsgPVPGetAwardReq : Message<MsgPVPGetAwardReq, 7206> {
    int32_t awardType = 0; ///< 0 rank, 1 segment, 2 fight.
    int32_t index = 0;     ///< Of a fight award.

    void fields(auto& io) { io(awardType, index, wire::required); }
};

struct MsgPVPGetAwardRes : Message<MsgPVPGetAwardRes, 7207> {
    int32_t awardType = 0;
    E_PVP_RES result = E_PVP_RES::Ok;
    int32_t index = 0;

    void fields(auto& io) { io(awardType, result, index, wire::required); }
};

struct MsgPVPGetScoreAwardReq : Message<MsgPVPGetScoreAwardReq, 7208> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused, wire::required); }
};

struct MsgPVPGetScoreAwardRes : Message<MsgPVPGetScoreAwardRes, 7209> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused, wire::required); }
};

struct MsgPVPInfoReq : Message<MsgPVPInfoReq, 7210> {};

struct MsgPVPInfoRes : Message<MsgPVPInfoRes, 7211> {
    int64_t nextTicketTime = 0;
    int32_t tickets = 0;
    int32_t battlePoints = 0;
    int32_t battlePointRank = 0;
    int32_t rankPoints = 0;
    int32_t rankPointRank = 0;
    int32_t collected = 0; ///< Bit 0 the rank award, bit 1 the segment award, bit 8 + i fight award i.
    int32_t unused1 = 0;
    int32_t unused2 = 0;
    std::vector<KEY_VAL> bonusWindows; ///< Daily, from and to, both included, as the decimal digits HHMMSS.

    void fields(auto& io) {
        io(nextTicketTime, tickets, battlePoints, battlePointRank, rankPoints, rankPointRank, collected, unused1);
        io(unused2, bonusWindows);
    }
};

struct MsgPVPFightReq : Message<MsgPVPFightReq, 7212> {};

struct MsgPVPFightRes : Message<MsgPVPFightRes, 7213> {
    E_PVP_RES result = E_PVP_RES::Ok;

    // Without a result the match is awaited, as on success: the pre-fight information tells what came of it.
    void fields(auto& io) { io(result); }
};

struct MsgPVPContinueCombatReq : Message<MsgPVPContinueCombatReq, 7214> {
    bool automatic = false;
    std::vector<KEY_VAL> moves; ///< A card in the battle and its move, -1 for none.

    void fields(auto& io) { io(automatic, wire::list<uint8_t>(moves)); }
};

struct MsgPVPSurrenderReq : Message<MsgPVPSurrenderReq, 7215> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgPVPSurrenderRes : Message<MsgPVPSurrenderRes, 7216> {
    E_PVP_RES result = E_PVP_RES::Ok;
    int32_t unused = 0;

    // Success only shows nothing, so a body without a result is read as one.
    void fields(auto& io) { io(result, unused); }
};

struct MsgPVPCombatInitInfo : Message<MsgPVPCombatInitInfo, 7217> {
    std::string combatScript; ///< Plain JSON, or compressed.

    void fields(auto& io) { io(combatScript); }
};

struct MsgPVPShowOverReq : Message<MsgPVPShowOverReq, 7218> {};

struct MsgPVPBuyTicketReq : Message<MsgPVPBuyTicketReq, 7219> {};

struct MsgPVPBuyTicketRes : Message<MsgPVPBuyTicketRes, 7220> {
    E_PVP_RES result = E_PVP_RES::Ok;

    void fields(auto& io) { io(result); }
};

struct MsgPVPCancelFightReq : Message<MsgPVPCancelFightReq, 7221> {};

struct MsgPVPCancelFightRes : Message<MsgPVPCancelFightRes, 7222> {
    E_PVP_RES result = E_PVP_RES::Ok;

    void fields(auto& io) { io(result); }
};

struct MsgPVPPreFightInfo : Message<MsgPVPPreFightInfo, 7223> {
    struct PVPPreFightInfo {
        int64_t playerId = 0; ///< 0 or less: a computer player, whose name is a key of the monster names.
        int32_t seat = 0;
        int32_t segmentLevel = 0;
        int32_t unused = 0;
        int32_t heroLevel = 1;
        int32_t heroId = 0;
        int32_t heroHp = 1;
        std::string name;
        int32_t heroAwaken = 0; ///< Travels at the end of the message.

        void fields(auto& io) {
            io(playerId, seat, segmentLevel, unused, heroLevel, heroId, heroHp, wire::bounded(name));
        }
    };

    E_PVP_RES result = E_PVP_RES::Ok;
    PVPPreFightInfo side1;
    PVPPreFightInfo side2;
    int32_t currentPlayer = 0; ///< The seat that moves first.

    void fields(auto& io) {
        io(result, wire::required, side1, side2, currentPlayer, side1.heroAwaken, side2.heroAwaken);
    }
};

struct MsgPVPShowOverRes : Message<MsgPVPShowOverRes, 7224> {
    int32_t currentPlayer = 0; ///< The seat whose turn begins.
    int32_t round = 0;

    void fields(auto& io) { io(currentPlayer, round); }
};

struct MsgPVPCombatInitInfoReq : Message<MsgPVPCombatInitInfoReq, 7225> {};

struct MsgPVPVideoListReq : Message<MsgPVPVideoListReq, 7226> {};

struct MsgPVPVideoListRes : Message<MsgPVPVideoListRes, 7227> {
    static constexpr size_t kMaxVideos = 50;

    int64_t unused = 0;
    std::vector<PVPFightVideo> videos;

    // The replays over the cap stay unread: nothing follows them, and the body is reported as longer than read.
    void fields(auto& io) {
        io(unused, wire::list<uint8_t>(videos, {.cap = kMaxVideos, .surplus = wire::Surplus::Absent}));
    }
};

struct MsgPVPSeeVideoReq : Message<MsgPVPSeeVideoReq, 7228> {
    int64_t unused = 0;
    int64_t fightId = 0;
    int64_t videoId = 0;

    void fields(auto& io) { io(unused, fightId, videoId); }
};

struct MsgPVPError : Message<MsgPVPError, 7229> {
    E_PVP_RES result = E_PVP_RES::Ok;

    void fields(auto& io) { io(result); }
};

} // namespace qf
