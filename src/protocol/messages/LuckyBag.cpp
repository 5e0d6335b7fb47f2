/*
 * Gives the lucky bag's requests, answers and prize broadcast as one MessageTypes value.
 */
#include "protocol/messages/LuckyBag.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes luckyBagMessages() {
    return kMessageTypes<MsgDragonGachaInfo, MsgDragonGachaInfoR, MsgDragonGacha, MsgDragonGachaR,
                         MsgDragonBroadcastPasv>;
}

} // namespace qf
