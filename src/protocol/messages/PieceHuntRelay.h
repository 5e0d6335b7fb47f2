/*
 * Describes bodies that pass between the two servers, with GH and HG in a name giving the
 * direction. Values that nobody here reads are kept as unused fields, often several of one width
 * in an array, because fields() must still name them for the ones behind them to be found. The
 * parts with a meaning of their own are the combat data and activity records shared with the
 * hunt's client messages, and the drop records, which are kept in a map by key.
 */
#pragma once

// What the game server (G) and the hunt server (H) tell each other. The client decodes these and has no use for them.

#include "protocol/Message.h"
#include "protocol/records/Formation.h"
#include "protocol/records/HuntActivity.h"

#include <map>

namespace qf {

MessageTypes pieceHuntRelayMessages();

struct PiecePlunderRecord {
    std::array<int64_t, 2> unused1{};
    std::array<int32_t, 5> unused2{};
    std::string unused3;

    // Records follow each other in a list, so even these unread values must match the sender's
    // layout exactly; a wrong width would spoil each record after the first.
    void fields(auto& io) { io(unused1, unused2, wire::bounded(unused3)); }
};

struct PieceHuntDropData {
    // Names the record in the map of Msg_HG_HuntPieceDropUpdate, which makes it the one field here
    // that is used.
    int32_t key = 0;
    std::array<int32_t, 6> unused1{};
    float unused2 = 0;
    int32_t unused3 = 0;
    std::vector<int32_t> unused4;
    std::array<int32_t, 2> unused5{};

    void fields(auto& io) { io(key, unused1, unused2, unused3, unused4, unused5); }
};

struct Msg_GH_QueryHuntState : Message<Msg_GH_QueryHuntState, 4556> {};

struct Msg_HG_QueryHuntStateResult : Message<Msg_HG_QueryHuntStateResult, 4557> {
    uint8_t unused = 0;
    std::vector<PiecePlunderRecord> records;

    void fields(auto& io) { io(unused, records); }
};

struct Msg_GH_InitRegisterHuntPool : Message<Msg_GH_InitRegisterHuntPool, 4558> {
    int64_t unused1 = 0;
    std::map<int32_t, int32_t> unused2;
    std::map<int32_t, int32_t> unused3;
    PlayerCombatDataEx4 combatData;

    // Both maps vary in size and stand before the combat data, so they have to be read in full to
    // reach it.
    void fields(auto& io) { io(unused1, wire::updates(unused2), wire::updates(unused3), combatData); }
};

struct Msg_GH_RetriveHuntTargetReq : Message<Msg_GH_RetriveHuntTargetReq, 4559> {
    int64_t unused1 = 0;
    std::array<int32_t, 2> unused2{};

    void fields(auto& io) { io(unused1, unused2); }
};

struct Msg_HG_RetriveHuntTargetResult : Message<Msg_HG_RetriveHuntTargetResult, 4560> {
    int32_t unused1 = 0;
    int64_t unused2 = 0;
    PlayerCombatDataEx4 combatData;

    // The same layout as MsgGetHuntTargetDetailResult: a 32-bit number, a 64-bit number, then the
    // combat data.
    void fields(auto& io) { io(unused1, unused2, combatData); }
};

struct Msg_GH_UpSyncHuntCombatResult : Message<Msg_GH_UpSyncHuntCombatResult, 4561> {
    std::array<int64_t, 2> unused1{};
    std::array<int32_t, 4> unused2{};
    std::string unused3;

    // Differs from PiecePlunderRecord only in having four 32-bit numbers where that has five.
    void fields(auto& io) { io(unused1, unused2, wire::bounded(unused3)); }
};

struct Msg_HG_DownHuntResultAddPiece : Message<Msg_HG_DownHuntResultAddPiece, 4562> {
    int64_t unused1 = 0;
    std::array<int32_t, 4> unused2{};

    void fields(auto& io) { io(unused1, unused2); }
};

struct Msg_HG_DownHuntCombatResultToTarget : Message<Msg_HG_DownHuntCombatResultToTarget, 4563> {
    int64_t unused1 = 0;
    std::array<int32_t, 5> unused2{};
    std::string unused3;

    // One 64-bit number here, against two in Msg_GH_UpSyncHuntCombatResult, so the two reports of
    // a fight cannot share a body.
    void fields(auto& io) { io(unused1, unused2, wire::bounded(unused3)); }
};

struct Msg_GH_AddProteTimeReq : Message<Msg_GH_AddProteTimeReq, 4564> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct Msg_HG_AddProteTimeResult : Message<Msg_HG_AddProteTimeResult, 4565> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct Msg_GH_UpdateDefendCombatData : Message<Msg_GH_UpdateDefendCombatData, 4566> {
    // The whole body, with no player number beside it.
    PlayerCombatDataEx4 combatData;

    void fields(auto& io) { io(combatData); }
};

struct Msg_GH_OnePieceUpdate : Message<Msg_GH_OnePieceUpdate, 4567> {
    std::array<int32_t, 3> unused{};

    void fields(auto& io) { io(unused); }
};

struct Msg_HG_HuntPieceActivitysUpdate : Message<Msg_HG_HuntPieceActivitysUpdate, 4568> {
    std::vector<PieceHuntActivityData> activities;

    void fields(auto& io) { io(activities); }
};

struct Msg_HG_HuntPieceDropUpdate : Message<Msg_HG_HuntPieceDropUpdate, 4589> {
    std::map<int32_t, PieceHuntDropData> drops;

    // Each entry is filed under the key that it carries itself, so the map's key and the record's
    // field must stay equal. A record without its key field could not be placed.
    void fields(auto& io) { io(wire::updates(drops, wire::keyedBy(&PieceHuntDropData::key))); }
};

struct Msg_GH_HuntPieceIncWorldDrop : Message<Msg_GH_HuntPieceIncWorldDrop, 4590> {
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

// The same body as Msg_GH_HuntPieceIncWorldDrop, in the other direction.
struct Msg_HG_HuntPieceWorldDropUpdate : Message<Msg_HG_HuntPieceWorldDropUpdate, 4591> {
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(unused); }
};

} // namespace qf
