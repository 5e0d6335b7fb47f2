/*
 * Returns the eight message types of the server-to-server part of the guild battle; a type has to
 * be listed here to be in the result.
 */
#include "protocol/messages/GuildBattleRelay.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildBattleRelayMessages() {
    return kMessageTypes<MsgGGSendBattleShipReq, MsgGGSendBattleShipResult, MsgGGRetrievingEnemyShipReq,
                         MsgGGRetrievingEnemyShipResult, MsgGGGuildBattleResult, MsgGGQueryMyGuildBattleStateReq,
                         MsgGGQueryMyGuildBattleStateResult, MsgGGUpdateBattleShipToGame>;
}

} // namespace qf
