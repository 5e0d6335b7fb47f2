/*
 * Returns the timed tower's message types as one set, from summary and ranking to awards and
 * fights.
 */
#include "protocol/messages/Tower.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes towerMessages() {
    // The tiers and DropItem are parts of messages, so they are not listed.
    return kMessageTypes<MsgTowerSummaryReq, MsgTowerSummaryRes, MsgTowerRankListReq, MsgTowerRankListRes,
                         MsgTowerAwardCfgReq, MsgTowerAwardCfgRes, MsgTowerGetRankAwardReq, MsgTowerGetRankAwardRes,
                         MsgTowerGetScoreAwardReq, MsgTowerGetScoreAwardRes, MsgTowerInfoReq, MsgTowerInfoRes,
                         MsgTowerFightReq, MsgTowerFightRes, MsgTowerFightResult, MsgTowerAdditionCards,
                         MsgTowerGraceAward>;
}

} // namespace qf
