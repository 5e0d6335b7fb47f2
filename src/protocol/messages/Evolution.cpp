/*
 * Lists the messages for evolving cards and passing on skills, as evolutionMessages returns them.
 */
#include "protocol/messages/Evolution.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes evolutionMessages() {
    return kMessageTypes<MsgCardEvoluteReq, MsgCardEvoluteResult, MsgQueryCardInheritInfoReq,
                         MsgQueryCardInheritInfoResult, MsgInheritSkillReq, MsgInheritSkillResult>;
}

} // namespace qf
