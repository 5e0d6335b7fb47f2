/*
 * Lists the artifact messages, which compiles their codecs here; each entry joins an id to its
 * run-time type and a function creating the message.
 */
#include "protocol/messages/Artifacts.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes artifactsMessages() {
    return kMessageTypes<MsgRefreshArtifact, MsgDeleteArtifact, MsgPlayerArtifacts, MsgArtifactParamUpdate,
                         MsgArtifactParamUpdateRes, MsgArtifactSell, MsgArtifactSellRes, MsgArtifactLevelUp,
                         MsgArtifactLevelUpRes, MsgArtifactExchange, MsgArtifactExchangeRes, MsgOnQueryArtifactPieces,
                         MsgChangeArtifactPieces>;
}

} // namespace qf
