#pragma once

// The shop that sells materia.

#include "protocol/Message.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

MessageTypes materialShopMessages();

struct MsgQueryMaterialShopReq : Message<MsgQueryMaterialShopReq, 6880> {};

/// Its sender never writes more than six slots or discounts. The reader takes that many whatever the count says,
/// so the bytes of a seventh slot are read as the discounts, and a slot or discount past the body's end keeps its
/// defaults: a missing slot shows as sold out.
struct MsgMaterialShopUpdate : Message<MsgMaterialShopUpdate, 6881>, SlotShopBody {
    void fields(auto& io) {
        fieldsWith(io, {.cap = kMaxSlots, .writeCap = kMaxSlots, .surplus = wire::Surplus::Absent});
    }
};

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
