/*
 * Gathers the five messages of the materia shop, ids 6880 to 6884, into one MessageTypes value.
 */
#include "protocol/messages/MaterialShop.h"

#include "protocol/codec/Codec.h"

namespace qf {

MessageTypes materialShopMessages() {
    return kMessageTypes<MsgQueryMaterialShopReq, MsgMaterialShopUpdate, MsgMaterialShopBuyReq,
                         MsgMaterialShopBuyResult, MsgMaterialShopRefreshReq>;
}

} // namespace qf
