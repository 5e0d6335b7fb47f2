/*
 * Collects the hero messages into a single MessageTypes value, so that code holding that value
 * needs to name none of the structs. A message struct added to the header becomes part of it only
 * once it is named in this list too.
 */
#include "protocol/messages/Heroes.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes heroesMessages() {
    return kMessageTypes<MsgPlayerRunes, MsgRefreshRune, MsgDeleteRune, MsgHeroParamUpdate, MsgHeroParamUpdateRes,
                         MsgHeroAwakeReq, MsgHeroAwakeRes, MsgHeroAdvertiseInfoReq, MsgHeroAdvertiseInfoRes,
                         MsgHeroAdvertiseReq, MsgHeroAdvertiseRes, MsgHeroAdvertise5Req, MsgHeroAdvertise5Res,
                         MsgHeroEvolutReq, MsgHeroEvolutRes, MsgHeroEvolutConfirm, MsgHeroSkillStrengthReq,
                         MsgHeroSkillStrengthRes, MsgHeroEvolutInfoReq, MsgHeroEvolutInfo, MsgHeroSell, MsgHeroSellRes,
                         MsgResolveMultHero, MsgResolveMultHeroRs, MsgResolveHero, MsgResolveHeroRs>;
}

} // namespace qf
