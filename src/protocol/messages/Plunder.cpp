/*
 * Lists the plunder message types and derives the default target summary from the bytes of a
 * default formation.
 */
#include "protocol/messages/Plunder.h"

#include "base/StreamWriter.h"
#include "protocol/codec/Codec.h"

namespace qf {

MsgPlunderTargetInfo::Summary MsgPlunderTargetInfo::Summary::ofFreshFormation() {
    // The static runs this once, on the first call; later calls copy the result.
    static const Summary fresh = [] {
        StreamWriter stream;
        wire::Writer writer(stream);
        PlayerCombatDataEx4 formation;
        writer(formation);
        Summary summary;
        // Summary's layout is laid over the formation's bytes, so power takes the first four,
        // whatever the formation keeps there.
        wire::Reader reader(stream.getBytes().data(), stream.getLength());
        reader(summary);
        return summary;
    }();
    return fresh;
}

MessageTypes plunderMessages() {
    return kMessageTypes<MsgPlunderProTimesCash, MsgCheckSearchPlunderTarget, MsgCheckSearchPlunderTargetRs,
                         MsgSearchPlunderTarget, MsgPlunderTargetInfo, MsgPlunderTarget, MsgPlunderTargetRs,
                         MsgPlunderProtectTime, MsgNotifyBePlunder, MsgPlunderRevengeRequest, MsgPlunderRevengeResult,
                         MsgGetRevengeTargetInfoReq, MsgGetRevengeTargetInfoResult>;
}

} // namespace qf
