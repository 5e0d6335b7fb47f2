/*
 * Returns the four message types for skill upgrades and skill card sales.
 */
#include "protocol/messages/SkillCards.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes skillCardsMessages() {
    return kMessageTypes<MsgCardSkillUpReq, MsgCardSkillUpRes, MsgSellSkillCardReq, MsgSellSkillCardRes>;
}

} // namespace qf
