/*
 * Sets out what travels between a player and the dig rooms: the event's times and tiers, the state
 * of a room, bids, opened boxes, ranks and rewards, and reports of past digs. Each message gives
 * its own type and its number to its Message base. A fields method, its own or that of a shared
 * body, hands the members to io in wire order. That order is the format, so moving a member within
 * the call changes every byte position after it.
 */
#pragma once

// The dig rooms: on each layer the players bid for the right to open boxes, some of which are traps.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedText.h"
#include "protocol/records/RankPage.h"

namespace qf {

MessageTypes digRoomsMessages();

// The values are wire codes, and the explicit ones mark jumps: after InRoom = 4 the count runs on
// to BoxAlreadyOpen = 14, then AlreadyClaimed restarts it at 16. No name stands for 3 or 15. An
// entry put in the middle would shift the codes up to the next explicit value.
enum class E_BOMB_RES : int32_t {
    Ok = 0,
    Closed,
    ServerClosed,
    InRoom = 4,
    TooFewPlayers,
    RoomLimit,
    NoFreeEntries,
    NotEnoughCash,
    WrongRoom,
    NotInRoom,
    NoUser,
    WrongState,
    NotEnoughCashToBid,
    BoxAlreadyOpen,
    AlreadyClaimed = 16,
    NoReward,
    SystemError = 100,
};

struct BOMB_ROOM_CFG {
    // Six int32_t of 4 bytes each: 6 * 4 = 24. It must change together with fields.
    static constexpr size_t kWireSize = 24;

    int32_t unused1 = 0;
    int32_t entryCost = 100;
    int32_t unused2 = 5;
    int32_t unused3 = 300;
    int32_t unused4 = 30;
    int32_t unused5 = 30;

    void fields(auto& io) { io(unused1, entryCost, unused2, unused3, unused4, unused5); }
};

struct BOMB_USER_IFNO {
    // 8 for playerId, 4 for heroId, 36 for the name block, 1 for alive and 4 for bid: 8 + 4 + 36 +
    // 1 + 4 = 53. The name takes its 36 bytes whatever its length, or the sum would not hold.
    static constexpr size_t kWireSize = 53;

    int64_t playerId = 0;
    int32_t heroId = 0;
    NameBlock<36> name;
    bool alive = true;
    int32_t bid = 0;

    void fields(auto& io) { io(playerId, heroId, name, alive, bid); }
};

// It has no kWireSize, since the length depends on how many rewards the layer gave.
struct BombLayerReport {
    int32_t score = 0;
    std::vector<RewardItem> rewards;

    void fields(auto& io) { io(score, wire::streamList(rewards)); }
};

struct BombReport {
    int32_t roomType = 0; ///< The tier, from 0.
    int32_t layerReached = 0;
    int32_t time = 0;
    int64_t unused1 = 0;
    int32_t outcome = -1; ///< 1 the room did not fill, 2 gave up, 3 trapped, 4 finished; otherwise went offline.
    int32_t unused2 = 0;
    std::vector<BombLayerReport> layers;

    // The lists nest: each layer brings its own reward list, so the start of a layer is known only
    // once the one before it has been read to its end.
    void fields(auto& io) { io(roomType, layerReached, time, unused1, outcome, unused2, wire::streamList(layers)); }
};

struct MsgBombSummaryReq : Message<MsgBombSummaryReq, 6980> {};

struct MsgBombSummaryRes : Message<MsgBombSummaryRes, 6981> {
    int64_t openTime = 0;
    int64_t digEndTime = 0; ///< From here to the end, the rank reward can be claimed.
    int64_t endTime = 0;
    int32_t unused = 0;
    // This list and roomSeats run in parallel: rooms[1] and roomSeats[1] describe the same tier.
    std::vector<BOMB_ROOM_CFG> rooms; ///< By tier.
    std::vector<int32_t> roomSeats;   ///< By tier.

    void fields(auto& io) { io(openTime, digEndTime, endTime, unused, wire::streamList(rooms), roomSeats); }
};

struct MsgBombInfoReq : Message<MsgBombInfoReq, 6982> {};

struct MsgBombInfoRes : Message<MsgBombInfoRes, 6983> {
    int32_t score = 0;
    int32_t unused = 0;
    bool inRoom = false;
    std::vector<int32_t> entriesLeft; ///< By tier.

    void fields(auto& io) { io(score, unused, inRoom, entriesLeft); }
};

struct MsgBombRoomInfoReq : Message<MsgBombRoomInfoReq, 6984> {};

struct MsgBombRoomInfoRes : Message<MsgBombRoomInfoRes, 6985> {
    /// The state of a room that a body does not tell.
    static constexpr int32_t kNoState = -1;

    int32_t unused = 0;
    int32_t trapCount = 0; ///< On this layer.
    int32_t seeTrapLeft = 0;
    std::vector<int32_t> seenTraps; ///< Box indices.
    std::vector<int32_t> openedBoxes;
    int32_t roomType = 0;
    // The start value of -1 keeps a state that was not told apart from 0, which is a real state.
    int32_t state = kNoState; ///< 0 waiting for players, 1 bidding, 2 opening boxes.
    int32_t layerCount = 0;
    int32_t layer = 0;
    int32_t basePrice = 0;
    int32_t priceStep = 0;
    int64_t deadline = 0; ///< Of the bidding or the opening.
    // It names a player only while topBid is above 0.
    int64_t topBidderId = 0;
    int32_t topBid = 0; ///< 0: nobody has bid.
    std::vector<BOMB_USER_IFNO> members;

    void fields(auto& io) {
        // The second call goes on where this one stops; the split has no trace on the wire, but
        // the order of the two calls does.
        io(unused, trapCount, seeTrapLeft, seenTraps, openedBoxes, roomType, state, layerCount, layer, basePrice);
        io(priceStep, deadline, topBidderId, topBid, wire::streamList(members));
    }
};

struct MsgBombBidReq : Message<MsgBombBidReq, 6986> {
    int32_t bid = 0;

    void fields(auto& io) { io(bid); }
};

struct MsgBombBidRes : Message<MsgBombBidRes, 6987> {
    int32_t unused = 0;
    // The four bytes of unused come first. Without that member, result would be read from them.
    E_BOMB_RES result = E_BOMB_RES::Ok;

    // Only a want of gems is told; success redraws the room as it stands.
    void fields(auto& io) { io(unused, result); }
};

struct MsgBombSeeTrapReq : Message<MsgBombSeeTrapReq, 6988> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgBombSeeTrapRes : Message<MsgBombSeeTrapRes, 6989> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgBombOpenBoxReq : Message<MsgBombOpenBoxReq, 6990> {
    int32_t boxIndex = 0;

    void fields(auto& io) { io(boxIndex); }
};

struct MsgBombOpenBoxRes : Message<MsgBombOpenBoxRes, 6991> {
    int32_t boxIndex = 0;
    E_BOMB_RES result = E_BOMB_RES::Ok;
    // A trap has no code of its own in E_BOMB_RES, so it is told here. A result of Ok alone does
    // not mean that the box was harmless.
    bool hitTrap = false;
    int32_t score = 0;

    // The result starts as Ok, so a body cut before it could pass for a success; wire::required is
    // placed right behind it for that reason.
    void fields(auto& io) { io(boxIndex, result, wire::required, hitTrap, score); }
};

struct MsgBombRoomEnterReq : Message<MsgBombRoomEnterReq, 6992> {
    int32_t roomType = 0;
    int32_t unused1 = 0;
    int32_t unused2 = 0;
    std::string unused3;

    void fields(auto& io) { io(roomType, unused1, unused2, wire::bounded(unused3)); }
};

struct MsgBombRoomEnterRes : Message<MsgBombRoomEnterRes, 6993> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgBombRoomExitReq : Message<MsgBombRoomExitReq, 6994> {
    int32_t state = 0; ///< The room's, as last received.

    void fields(auto& io) { io(state); }
};

struct MsgBombRoomExitRes : Message<MsgBombRoomExitRes, 6995> {
    int32_t unused = 0;
    // Codes 2 to 4 agree with those of BombReport::outcome, but -1 does not: there it falls under
    // going offline.
    int32_t exitCode = 0; ///< 2 left, 3 trapped, 4 finished; -1 asks for a refresh.

    void fields(auto& io) { io(unused, exitCode); }
};

struct MsgBombRoomNotify : Message<MsgBombRoomNotify, 6996> {
    int32_t roomType = 1;
    int64_t matchTime = 0; ///< Of that tier's next match.

    void fields(auto& io) { io(roomType, matchTime); }
};

struct MsgBombRankInfoReq : Message<MsgBombRankInfoReq, 7000> {
    int32_t listKey = 0;

    void fields(auto& io) { io(listKey); }
};

// The body, with its fields method, comes from the second base.
struct MsgBombRankInfoRes : Message<MsgBombRankInfoRes, 7001>, RankPageBody {};

struct MsgBombRankRewardCfgReq : Message<MsgBombRankRewardCfgReq, 7002> {};

struct MsgBombRankRewardCfgRes : Message<MsgBombRankRewardCfgRes, 7003>, RewardTiersBody {};

struct MsgBombGetRewardReq : Message<MsgBombGetRewardReq, 7004> {};

struct MsgBombGetRewardRes : Message<MsgBombGetRewardRes, 7005> {
    E_BOMB_RES result = E_BOMB_RES::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgBombReportReq : Message<MsgBombReportReq, 7006> {};

struct MsgBombReportRes : Message<MsgBombReportRes, 7007> {
    int64_t unused = 0;
    bool firstPage = false;
    bool lastPage = false;
    std::vector<BombReport> reports;

    // Reports can come in several messages, and only the one marked as the last page ends the
    // answer. With three pages this gives false, false, true.
    bool endsAnswer() const { return lastPage; }
    void fields(auto& io) { io(unused, firstPage, lastPage, wire::streamList(reports)); }
};

} // namespace qf
