/*
 * Hands out the buff requests and their results as one list of message types.
 */
#include "protocol/messages/Buffs.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes buffsMessages() {
    return kMessageTypes<MsgQueryBuffListReq, MsgQueryBuffListResult, MsgActivateBuffSlotReq, MsgActivateBuffSlotResult,
                         MsgLevelupBuffSlotReq, MsgLevelupBuffSlotResult>;
}

} // namespace qf
