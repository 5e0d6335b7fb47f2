#pragma once

// The festival, in which players collect pieces for a ranking and for quests that the whole server shares.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"

namespace qf {

MessageTypes festivalMessages();

/// The festival's lists carry no cap. An entry that the body ends inside is kept with what it holds, since the
/// server named it; none is made up past the body's end.
inline constexpr wire::ListRule kFestivalList{.keepsCutElement = true};

namespace FestivalMultiCfg {

struct MultiQuest {
    int32_t questId = 0;   ///< Its bit in the claimed mask.
    int32_t pieceKind = 0; ///< A reward kind.
    int32_t pieceDefId = 0;
    int32_t serverTarget = 0;
    int32_t personalTarget = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) {
        io(questId, pieceKind, pieceDefId, serverTarget, personalTarget, wire::list(rewards, kFestivalList));
    }
};

} // namespace FestivalMultiCfg

struct FestivalPieceCount {
    static constexpr size_t kWireSize = 16;

    int32_t count = 0;
    int32_t pieceKind = 0;
    int32_t pieceDefId = 0;
    int32_t unused = 0;

    void fields(auto& io) { io(count, pieceKind, pieceDefId, unused); }
};

struct FestivalTotalsBody {
    std::vector<FestivalPieceCount> totals;

    void fields(auto& io) { io(wire::list(totals, kFestivalList)); }
};

struct MsgFestivalSummaryReq : Message<MsgFestivalSummaryReq, 3305> {};

struct MsgFestivalSummaryResult : Message<MsgFestivalSummaryResult, 3306> {
    int32_t unused1 = 0;
    int32_t pieceDefId = 0;
    int64_t rankStart = 0;
    int64_t unused2 = 0;
    int64_t rankEnd = 0;
    int32_t festivalId = 0; ///< Chooses the lobby's decoration.
    int64_t festivalStart = 0;
    int64_t festivalEnd = 0;
    int32_t pieceKind = 0;
    int32_t questValue = 0; ///< Only kept.
    std::vector<FestivalMultiCfg::MultiQuest> quests;
    int32_t claimedMask = 0;
    int32_t cfgVersion = 0;

    void fields(auto& io) {
        io(unused1, pieceDefId, rankStart, unused2, rankEnd, festivalId, festivalStart, festivalEnd, pieceKind);
        io(questValue, wire::list(quests, kFestivalList), claimedMask, cfgVersion);
    }
};

struct MsgFestivalRankingReq : Message<MsgFestivalRankingReq, 3307> {};

struct MsgFestivalRankingResult : Message<MsgFestivalRankingResult, 3308> {
    struct Entry {
        static constexpr size_t kWireSize = 52;

        int64_t playerId = 0;
        FixedText<32> name;
        int32_t portraitId = 0;
        int32_t level = 0;
        int32_t pieceCount = 0;

        void fields(auto& io) { io(playerId, name, portraitId, level, pieceCount); }
    };

    int32_t myPieceCount = 0;
    std::vector<Entry> entries; ///< The best comes last.

    void fields(auto& io) { io(myPieceCount, wire::shortList(entries)); }
};

struct MsgFestivalMultiReward : Message<MsgFestivalMultiReward, 6100> {
    int32_t questId = 0;

    void fields(auto& io) { io(questId); }
};

struct MsgFestivalMultiRewardR : Message<MsgFestivalMultiRewardR, 6101> {
    PlainResult result = PlainResult::Failed;
    int32_t unused = 0;
    int32_t claimedMask = 0;

    void fields(auto& io) { io(result, unused, claimedMask); }
};

struct MsgFestivalMultiPiece : Message<MsgFestivalMultiPiece, 6102> {};

/// The totals of the whole server.
struct MsgFestivalMultiPieceR : Message<MsgFestivalMultiPieceR, 6103>, FestivalTotalsBody {};

/// The player's own totals.
struct MsgFestivalSoloPieceAllPasv : Message<MsgFestivalSoloPieceAllPasv, 6104>, FestivalTotalsBody {};

struct MsgFestivalSoloPieceOnePasv : Message<MsgFestivalSoloPieceOnePasv, 6105> {
    FestivalPieceCount total;

    void fields(auto& io) { io(total); }
};

struct MsgFestivalMultiCfg : Message<MsgFestivalMultiCfg, 6106> {
    int32_t cfgVersion = -1; ///< The one that the client holds.

    void fields(auto& io) { io(cfgVersion); }
};

struct MsgFestivalMultiCfgR : Message<MsgFestivalMultiCfgR, 6107> {
    PlainResult result = PlainResult::Failed;
    int32_t cfgVersion = -1;
    int32_t claimedMask = 0;
    int32_t questValue = 0; ///< Only kept.
    std::vector<FestivalMultiCfg::MultiQuest> quests;

    void fields(auto& io) { io(result, cfgVersion, claimedMask, questValue, wire::list(quests, kFestivalList)); }
};

} // namespace qf
