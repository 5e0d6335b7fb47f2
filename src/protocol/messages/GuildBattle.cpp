/*
 * Returns the message types of the guild battle as its players see it. Their ids are not one
 * unbroken run: numbers in between, such as 4250 to 4253, belong to guildBattleRelayMessages, so a
 * type goes into the list that matches its header.
 */
#include "protocol/messages/GuildBattle.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes guildBattleMessages() {
    return kMessageTypes<
        MsgJoinGuildBattleReq, MsgJoinGuildBattleResult, MsgStartShipingTreasureReq, MsgStartShipingTreasureResult,
        MsgQueryBattleMainReq, MsgQueryBattleMainResult, MsgQueryMyBattleCardGroupReq, MsgQueryMyBattleCardGroupResult,
        MsgAttackBattleGuildReq, MsgAttackBattleGuildResult, MsgGetMyShipListReq, MsgGetMyShipListResult,
        MsgGetShipBattleRecordListReq, MsgGetShipBattleRecordListResult, MsgGetBattleShipDetailReq,
        MsgGetBattleShipDetailResult, MsgGetBattleGuildDetailReq, MsgGetBattleGuildDetailResult,
        MsgGetWorldGuildRankListReq, MsgGetWorldGuildRankListResult, MsgGetWorldPersonRankListReq,
        MsgGetWorldPersonRankListResult, MsgNotifyGuildBattleEnd, MsgGuildCombatResult, MsgNotifyMyShipChanged>;
}

} // namespace qf
