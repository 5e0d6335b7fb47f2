/*
 * Collects the race dungeon's requests and results into the one list of types that
 * raceDungeonMessages returns.
 */
#include "protocol/messages/RaceDungeon.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes raceDungeonMessages() {
    return kMessageTypes<MsgRaceMaterialReq, MsgRaceMaterialResult, MsgRaceSummaryReq, MsgRaceSummaryResult,
                         MsgRaceAreaInfoReq, MsgRaceAreaInfoResult, MsgRaceFightReq, MsgRaceFightResult>;
}

} // namespace qf
