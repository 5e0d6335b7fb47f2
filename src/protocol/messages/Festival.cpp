/*
 * Collects the festival's twelve message types, whose ids fall in two ranges, 3305 to 3308 and
 * 6100 to 6107, into the list that one call returns.
 */
#include "protocol/messages/Festival.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes festivalMessages() {
    return kMessageTypes<MsgFestivalSummaryReq, MsgFestivalSummaryResult, MsgFestivalRankingReq,
                         MsgFestivalRankingResult, MsgFestivalMultiReward, MsgFestivalMultiRewardR,
                         MsgFestivalMultiPiece, MsgFestivalMultiPieceR, MsgFestivalSoloPieceAllPasv,
                         MsgFestivalSoloPieceOnePasv, MsgFestivalMultiCfg, MsgFestivalMultiCfgR>;
}

} // namespace qf
