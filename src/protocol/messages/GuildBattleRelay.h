/*
 * Describes the messages that carry ships and fight results between servers. A ship consists of a
 * base section and details: io(ship) covers the first and allFields both, so each message uses the
 * call that fits its layout. Unused members stay in fields because the parts behind them are found
 * by position.
 */
#pragma once

// What the servers of the guild battle tell each other. The client decodes these and has no use for them.

#include "protocol/Message.h"
#include "protocol/records/GuildBattle.h"

namespace qf {

MessageTypes guildBattleRelayMessages();

struct MsgGGSendBattleShipReq : Message<MsgGGSendBattleShipReq, 4250> {
    GuildBattleShip ship;

    void fields(auto& io) { ship.allFields(io); }
};

struct MsgGGSendBattleShipResult : Message<MsgGGSendBattleShipResult, 4251> {
    std::array<int32_t, 4> unused{};

    void fields(auto& io) { io(unused); }
};

struct MsgGGRetrievingEnemyShipReq : Message<MsgGGRetrievingEnemyShipReq, 4252> {
    int64_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgGGRetrievingEnemyShipResult : Message<MsgGGRetrievingEnemyShipResult, 4253> {
    int32_t unused1 = 0;
    std::string unused2;
    GuildBattleShip ship;

    void fields(auto& io) {
        io(unused1, wire::looseText(unused2));
        ship.allFields(io);
    }
};

struct MsgGGGuildBattleResult : Message<MsgGGGuildBattleResult, 4256> {
    std::array<int8_t, 2> unused{};
    GuildBattleShip shipA;
    GuildBattleShip shipB;
    GuildBattleRecord record;

    // Both base sections and the record come before any details, so allFields, which handles one
    // ship at a time, does not fit here. detailFields takes the two ships together and has to come
    // last.
    void fields(auto& io) {
        io(unused, shipA, shipB, record);
        GuildBattleShip::detailFields(io, shipA, shipB);
    }
};

struct MsgGGQueryMyGuildBattleStateReq : Message<MsgGGQueryMyGuildBattleStateReq, 4268> {};

struct MsgGGQueryMyGuildBattleStateResult : Message<MsgGGQueryMyGuildBattleStateResult, 4269> {
    int32_t unused1 = 0;
    std::array<int8_t, 2> unused2{};
    std::vector<GuildBattleShip> ships; ///< Their base sections only.

    // The list runs the plain fields of each ship, so the detail members of these ships keep their
    // defaults.
    void fields(auto& io) { io(unused1, unused2, wire::shortList(ships)); }
};

struct MsgGGUpdateBattleShipToGame : Message<MsgGGUpdateBattleShipToGame, 4270> {
    int8_t unused = 0;
    GuildBattleShip ship;

    void fields(auto& io) {
        io(unused);
        ship.allFields(io);
    }
};

} // namespace qf
