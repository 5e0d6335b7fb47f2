/*
 * Gathers the four mixing messages, ids 4670 to 4673.
 */
#include "protocol/messages/Mixing.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes mixingMessages() {
    return kMessageTypes<MsgMixInfo, MsgMixInfoR, MsgMix, MsgMixR>;
}

} // namespace qf
