/*
 * Hands out the battle message types as one list.
 */
#include "protocol/messages/Combat.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes combatMessages() {
    // Types that the client neither sends nor handles are listed as well.
    return kMessageTypes<MsgContinueCombatReq, MsgCombatSequenceAll, MsgRequestCustomCombat, MsgCombatError,
                         MsgCombatSequenceBegin, MsgCombatSequenceContinue, MsgCombatSequenceEnd, MsgCombatTestReq,
                         MsgCombatPowerConfig, MsgCombatPowerAddonConfig, MsgADDBuff, MsgUpdateBuff, MsgRemoveBuff>;
}

} // namespace qf
