#pragma once

// The shop that sells materia.

#include "protocol/Message.h"
#include "protocol/records/FixedArray.h"
#include "protocol/records/SecretShopSlot.h"

namespace qf {

MessageTypes materialShopMessages();

struct MsgQueryMaterialShopReq : Message<MsgQueryMaterialShopReq, 6880> {};

struct MsgMaterialShopUpdate : Message<MsgMaterialShopUpdate, 6881> {
    static constexpr size_t kMaxSlots = 6;

    int32_t nextRefreshTime = 0;
    int32_t unused = 0;
    int32_t refreshCost = 0;
    FixedArray<SecretShopSlot, kMaxSlots> slots;
    FixedArray<int32_t, kMaxSlots> pricePercents; ///< By slot; 1 to 99 is a discount.

    void fields(auto& io) {
        uint16_t slotCount = 0;
        io(nextRefreshTime, unused, refreshCost, wire::countOf(slotCount, slots), wire::pad(2));
        io(wire::elements(slots, slotCount), wire::list<uint16_t>(pricePercents));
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
