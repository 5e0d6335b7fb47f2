/*
 * Describes the message bodies, where a fields method names the members in the order in which they
 * travel. The main answer brings the whole state of the event; opening, exchanging and buying then
 * bring back only a result and the few numbers they touch. Pieces work alike: a query brings a
 * list of them, and later changes bring new totals.
 */
#pragma once

// The capsule event ("MazeTreasure"), whose capsules open with keys, and the player's universal pieces.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes capsuleMessages();

struct MsgMazeTreasureMainReq : Message<MsgMazeTreasureMainReq, 6000> {};

// The two times take 8 bytes each and the fourteen numbers 4 each, 72 in all. The unused ones have
// to stay, or the fields after them would be read from the wrong place.
struct MsgMazeTreasureMain : Message<MsgMazeTreasureMain, 6001> {
    int64_t startTime = -1;
    int64_t endTime = -1;
    int32_t initialBoxCount = -1;
    int32_t pointsPerKey = 1; ///< 0: as before.
    int32_t unused1 = -1;
    int32_t openCostBase = -1;
    int32_t featuredCardId = -1;
    int32_t unused2 = -1;
    int32_t openedCount = -1;
    int32_t openLimit = -1;
    int32_t points = -1;
    int32_t keys = -1;
    int32_t unused3 = -1;
    int32_t keysBoughtToday = 0;
    // With 80, a key that costs 50 is sold for 40, not for 10.
    int32_t buyDiscount = 0; ///< The price of a discounted key, in percent.
    int32_t discountedKeysPerDay = 0;

    void fields(auto& io) {
        // The second call goes on where this one stops, so the split does not show in the body.
        io(startTime, endTime, initialBoxCount, pointsPerKey, unused1, openCostBase, featuredCardId, unused2);
        io(openedCount, openLimit, points, keys, unused3, keysBoughtToday, buyDiscount, discountedKeysPerDay);
    }
};

struct MsgMazeTreasureOpenReq : Message<MsgMazeTreasureOpenReq, 6002> {};

struct MsgMazeTreasureOpenRes : Message<MsgMazeTreasureOpenRes, 6003> {
    PlainResult result = PlainResult::Ok;
    int32_t openedCount = -1;
    int32_t openLimit = -1;
    int32_t keys = -1;

    // The marker follows the result alone, so the counts after it are not covered and keep their
    // -1 if the body ends early.
    void fields(auto& io) { io(result, wire::required, openedCount, openLimit, keys); }
};

struct MsgMazeTreasureExchangeKeyReq : Message<MsgMazeTreasureExchangeKeyReq, 6004> {
    int32_t keyCount = -1;

    void fields(auto& io) { io(keyCount); }
};

// The total replaces the count held before: 2 keys and an exchange for 3 more give 5 here, not 3.
struct MsgMazeTreasureExchangeKeyRes : Message<MsgMazeTreasureExchangeKeyRes, 6005> {
    PlainResult result = PlainResult::Ok;
    int32_t keys = -1; ///< The new total.

    void fields(auto& io) { io(result, wire::required, keys); }
};

struct MsgMazeTreasureBuyKeyReq : Message<MsgMazeTreasureBuyKeyReq, 6006> {
    // The start value of -1 is no amount to buy, so the sender has to set this.
    int32_t keyCount = -1;

    void fields(auto& io) { io(keyCount); }
};

// Unlike the exchange, a purchase also reports openLimit.
struct MsgMazeTreasureBuyKeyRes : Message<MsgMazeTreasureBuyKeyRes, 6007> {
    PlainResult result = PlainResult::Ok;
    int32_t keys = -1; ///< The new total.
    int32_t unused1 = -1;
    int32_t openLimit = -1;
    int32_t unused2 = 0;

    void fields(auto& io) { io(result, wire::required, keys, unused1, openLimit, unused2); }
};

struct MsgUniversalPieceQuery : Message<MsgUniversalPieceQuery, 6008> {};

// An unused number leads this body but not that of MsgUniversalPieceChange, so the two cannot
// share one layout.
struct MsgUniversalPiece : Message<MsgUniversalPiece, 6009> {
    int32_t unused = -1;
    std::vector<KEY_VAL> pieces; ///< Each an id and how many the player owns.

    void fields(auto& io) { io(unused, pieces); }
};

// An entry of 7 and 12 sets piece 7 to 12, whatever was held before; adding it would count pieces
// twice.
struct MsgUniversalPieceChange : Message<MsgUniversalPieceChange, 6010> {
    std::vector<KEY_VAL> pieces; ///< Each an id and its new total.

    void fields(auto& io) { io(pieces); }
};

struct MsgMazeTreasurePreViewReq : Message<MsgMazeTreasurePreViewReq, 6011> {};

struct MsgMazeTreasurePreViewRes : Message<MsgMazeTreasurePreViewRes, 6012> {
    std::vector<int32_t> cardIds;
    std::vector<int32_t> cardPieceIds;
    std::vector<int32_t> heroIds;
    std::vector<int32_t> heroPieceIds;

    // All four lists have the same type, so swapping two would still compile and would pass cards
    // off as heroes or pieces.
    void fields(auto& io) { io(cardIds, cardPieceIds, heroIds, heroPieceIds); }
};

} // namespace qf
