/*
 * Lists the transport's own messages, ids 1 and 9999, for MsgRegistry's constructor.
 */
#include "net/TransportMessages.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes transportMessages() {
    return kMessageTypes<MsgConnectionState, MsgBigMsg>;
}

} // namespace qf
