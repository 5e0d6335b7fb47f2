#pragma once

// The shop that sells materia.

#include "protocol/Message.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

MessageTypes materialShopMessages();

struct MsgQueryMaterialShopReq : Message<MsgQueryMaterialShopReq, 6880> {};

struct MsgMaterialShopUpdate : Message<MsgMaterialShopUpdate, 6881>, SlotShopBody {};

struct MsgMaterialShopBuyReq : Message<MsgMaterialShopBuyReq, 6882> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgMaterialShopBuyResult : Message<MsgMaterialShopBuyResult, 6883> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgMaterialShopRefreshReq : Message<MsgMaterialShopRefreshReq, 6884> {};

} // namespace qf
