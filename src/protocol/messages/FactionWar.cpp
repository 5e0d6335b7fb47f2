/*
 * Puts the faction war's messages together in one MessageTypes value, from joining a force to the
 * notice that ends the war. The entries are types, so a struct renamed in the header must be
 * renamed here too, or this stops compiling.
 */
#include "protocol/messages/FactionWar.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes factionWarMessages() {
    return kMessageTypes<
        MsgBattleJoinInfoReq, MsgBattleJoinInfoRes, MsgBattleJoinReq, MsgBattleJoinRes, MsgBattleInfoReq,
        MsgBattleInfoRes, MsgBattleZoneStateReq, MsgBattleZoneStateRes, MsgBattleZoneJionReq, MsgBattleZoneJionRes,
        MsgBattleZoneInfoReq, MsgBattleZoneInfoRes, MsgBattleLineBufferReq, MsgBattleLineBufferRes, MsgBattleFightReq,
        MsgBattleFightRes, MsgBattleFightExitReq, MsgBattleFightExitRes, MsgBattleOverViewReq, MsgBattleOverViewRes,
        MsgBattleLogisticsFightReq, MsgBattleLogisticsFightRes, MsgBattleLogisticsFightResult, MsgBattleSystem,
        MsgBattleReliveReq, MsgBattleReliveRes, MsgBattleCureReq, MsgBattleCureRes, MsgBattleEndNtf>;
}

} // namespace qf
