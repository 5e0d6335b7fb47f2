/*
 * Hands out the campaign's message types as one list.
 */
#include "protocol/messages/Campaign.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes campaignMessages() {
    // The fight log messages 2250 to 2252 belong to this list too, although the others lie between
    // 3050 and 3251.
    return kMessageTypes<MsgJoinMapArea, MsgMapAreaStartFight, MsgMapInfo, MsgMapAreaInfo, MsgSearchMapArea,
                         MsgAreaFightRs, MsgMapExtraAwards, MsgSearchMapAreaRes, MsgMapStarAwardReq, MsgMapStarAwardRes,
                         MsgMapBonusUpdate, MsgTakeMapBonusReq, MsgTakeMapBonusResult, MsgMapMonsterInfoReq,
                         MsgMapMonsterInfoRes, MsgReqFightLogInfo, MsgFightlogInfos, MsgReqFightLog>;
}

} // namespace qf
