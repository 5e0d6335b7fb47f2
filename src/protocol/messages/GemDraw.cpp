/*
 * Gathers the eight gem drawing messages, ids 4310 to 4317, into one list for gemDrawMessages() to
 * return.
 */
#include "protocol/messages/GemDraw.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes gemDrawMessages() {
    return kMessageTypes<MsgGemDrawOne, MsgGemDrawOneResult, MsgGemDrawTen, MsgGemDrawTenResult, MsgGemFetchDrawCost,
                         MsgGemFetchDrawCostResult, MsgGemFetchNpcOrder, MsgGemFetchNpcOrderResult>;
}

} // namespace qf
