#pragma once

// The sky gate, which the server calls ZetaTauri or the ladder: the climb, its ranking and its two shops.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FightLog.h"
#include "protocol/records/FixedArray.h"

namespace qf {

MessageTypes skyGateMessages();

struct MsgZetaTauriInfoReq : Message<MsgZetaTauriInfoReq, 2360> {};

struct MsgZetaTauriInfoRes : Message<MsgZetaTauriInfoRes, 2361> {
    int64_t unused1 = 0;
    int32_t curGateId = 0; ///< The last one passed in this climb; 0 before the first.
    int32_t bestGateId = 0;
    std::array<uint32_t, 8> passedGates{}; ///< Gate g is bit (g - 1) % 32 of word (g - 1) / 32.
    std::array<int32_t, 4> counters{};     ///< The first two add up to the revivals left.
    int64_t unused2 = 0;
    std::array<int32_t, 2> unused3{};
    uint8_t boxFlag = 0;

    void fields(auto& io) {
        io(unused1, curGateId, bestGateId, passedGates, counters, unused2, unused3, boxFlag, wire::pad(7));
    }
};

struct MsgZetaTauriFightReq : Message<MsgZetaTauriFightReq, 2362> {
    int32_t gateId = 0;

    void fields(auto& io) { io(gateId); }
};

struct MsgZetaTauriFightRes : Message<MsgZetaTauriFightRes, 2363> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

/// Sweeps the gates that were passed before.
struct MsgZetaTauriSweetReq : Message<MsgZetaTauriSweetReq, 2364> {};

struct MsgZetaTauriSweetRes : Message<MsgZetaTauriSweetRes, 2365> {
    enum class Result : int32_t { Ok = 0, NotVip = 4 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

/// What a fight or a sweep has paid. Lists pair a definition with a count.
struct MsgZetaTauriAwardsInfo : Message<MsgZetaTauriAwardsInfo, 2366> {
    int32_t gold = 0;
    int32_t exp = 0;
    int32_t cash = 0;
    int32_t honour = 0;
    int32_t limitedCardPieces = 0;
    int32_t scrolls = 0;
    int32_t score = 0;
    uint8_t goldDoubled = 0;
    uint8_t honourDoubled = 0;
    uint8_t expDoubled = 0;
    uint8_t scoreDoubled = 0;
    std::vector<KEY_VAL> cards;
    std::vector<KEY_VAL> heroes;
    std::vector<KEY_VAL> cardPieces;
    std::vector<KEY_VAL> heroPieces;
    int32_t expBonusKind = 0;
    int32_t expBonusValue = 100;
    int32_t expBonusPercent = 0;

    void fields(auto& io) {
        io(gold, exp, cash, honour, limitedCardPieces, scrolls, score, goldDoubled, honourDoubled, expDoubled,
           scoreDoubled, cards, heroes, cardPieces, heroPieces, expBonusKind, expBonusValue, expBonusPercent);
    }
};

struct MsgReqZetaTauriFightLogInfo : Message<MsgReqZetaTauriFightLogInfo, 2367> {
    int32_t gateId = 0;

    void fields(auto& io) { io(gateId); }
};

struct MsgZetaTauriFightlogInfos : Message<MsgZetaTauriFightlogInfos, 2368>, FightLogListBody {};

struct MsgReqZetaTauriFightLog : Message<MsgReqZetaTauriFightLog, 2369>, FightLogChoiceBody {};

struct MsgBuyLadderBuffReq : Message<MsgBuyLadderBuffReq, 2370> {
    int32_t buffId = 0;

    void fields(auto& io) { io(buffId); }
};

struct MsgBuyLadderBuffResult : Message<MsgBuyLadderBuffResult, 2371> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgRefreshLadderBuffShopReq : Message<MsgRefreshLadderBuffShopReq, 2372> {};

struct MsgRefreshLadderBuffShopResult : Message<MsgRefreshLadderBuffShopResult, 2373> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(wire::as<uint8_t>(result), wire::required); }
};

struct MsgQueryLadderBuffShopStatReq : Message<MsgQueryLadderBuffShopStatReq, 2374> {};

struct MsgLadderBuffShopUpdate : Message<MsgLadderBuffShopUpdate, 2375> {
    std::array<int32_t, 8> unused{};
    int32_t score = 0;

    void fields(auto& io) { io(wire::mayEnd(sizeof unused + sizeof score), unused, score); }
};

struct MsgBuyLadderScoreReq : Message<MsgBuyLadderScoreReq, 2376> {};

struct MsgBuyLadderScoreResult : Message<MsgBuyLadderScoreResult, 2377> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBuyLadderShopRefleshTimeReq : Message<MsgBuyLadderShopRefleshTimeReq, 2378> {};

struct MsgBuyLadderShopRefleshTimeResult : Message<MsgBuyLadderShopRefleshTimeResult, 2379> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(wire::as<uint8_t>(result), wire::required); }
};

/// A climber in the ranking. A list sends the old fields of every row first, then the ones added later.
struct CHARTS_ZETATAURI_INFO_DB {
    int32_t rank = 0;
    int32_t clearances = 0;
    int32_t heroDefId = 0;
    int32_t level = 0;
    int64_t time = 0;
    int64_t unused1 = 0;
    FixedText<32> name;
    int32_t round = 0;
    std::array<int32_t, 2> unused2{};

    void oldFields(auto& io) { io(rank, clearances, heroDefId, level, time, unused1, name); }
    void addedFields(auto& io) { io(round, unused2); }
};

struct MsgZetaTauriRankInfoReq : Message<MsgZetaTauriRankInfoReq, 2380> {
    int32_t rankType = 0;

    void fields(auto& io) { io(rankType); }
};

struct MsgZetaTauriRankInfoRes : Message<MsgZetaTauriRankInfoRes, 2381> {
    int32_t ownRank = 0; ///< Below 1 if the player is not ranked.
    int32_t rankType = 0;
    std::vector<CHARTS_ZETATAURI_INFO_DB> rows;

    void fields(auto& io) {
        constexpr size_t kCap = wire::kStreamListCap;
        auto count = static_cast<uint32_t>(rows.size() < kCap ? rows.size() : kCap);
        io(ownRank, rankType, count, wire::required);
        // The sender never writes more than the cap: a larger count announces entries that it never sent.
        io(wire::elements(rows, count, {.cap = kCap, .surplus = wire::Surplus::Absent},
                          [](auto& io, auto& row) { row.oldFields(io); }));
        const auto sent = static_cast<uint32_t>(wire::capped(count, kCap));
        io(wire::pass(rows, sent, [](auto& io, auto& row) { row.addedFields(io); }));
    }
};

struct MsgZetaPieceShopStatReq : Message<MsgZetaPieceShopStatReq, 2420> {};

struct MsgZetaPieceShopStatRes : Message<MsgZetaPieceShopStatRes, 2421> {
    /// N offers of hero pieces, a column at a time.
    template <size_t N>
    struct Goods {
        std::array<int32_t, N> pieceIds{}; ///< Hero definitions; 0 or less hides the offer.
        std::array<int32_t, N> pieceCounts{};
        std::array<int32_t, N> piecePrices{};
        std::array<uint8_t, N> pieceSoldOut{};

        void fields(auto& io) { io(pieceIds, pieceCounts, piecePrices, pieceSoldOut, wire::pad(1)); }
    };

    int32_t score = 0;
    Goods<3> goods;
    Goods<7> extraGoods;
    FixedArray<int32_t, 10> discounts; ///< Percent of the price, by place in the two groups together.

    void fields(auto& io) { io(score, goods, extraGoods, discounts); }
};

struct MsgZetaPieceShopRefreshReq : Message<MsgZetaPieceShopRefreshReq, 2423> {};

struct MsgZetaPieceShopRefreshRes : Message<MsgZetaPieceShopRefreshRes, 2424> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgZetaPieceShopBuyReq : Message<MsgZetaPieceShopBuyReq, 2425> {
    int32_t goodsIndex = 0;

    void fields(auto& io) { io(goodsIndex); }
};

struct MsgZetaPieceShopBuyRes : Message<MsgZetaPieceShopBuyRes, 2426> {
    enum class Result : int32_t { Ok = 0, NotEnoughScore = 1, AlreadyBought = 2, NoSuchGoods = 3, NoSuchPiece = 4 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

} // namespace qf
