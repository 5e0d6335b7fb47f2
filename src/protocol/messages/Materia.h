#pragma once

// The materials of the forge: the bag, the pool of face-down cards and the smelting queue.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes materiaMessages();

struct UserMaterialPoolCell {
    static constexpr size_t kWireSize = 28;

    int32_t unused1 = 0;
    int32_t unused2 = 0;
    int32_t kind = 0; ///< 1 materia, 2 a multiplier, 3 cash.
    int32_t materiaDefId = -1;
    int32_t count = 0; ///< Pieces, the multiplier or the cash.
    int32_t unused3 = 0;
    int32_t openedSlot = 0; ///< Where it was turned over, from 1; 0 while face down.

    void fields(auto& io) { io(unused1, unused2, kind, materiaDefId, count, unused3, openedSlot); }
};

struct MsgEquipmentMaterialGet : Message<MsgEquipmentMaterialGet, 6550> {};

struct MsgEquipmentMaterial : Message<MsgEquipmentMaterial, 6551> {
    std::vector<KEY_VAL> materia; ///< Definition and count held.

    void fields(auto& io) { io(materia); }
};

struct MsgEquipmentMaterialChange : Message<MsgEquipmentMaterialChange, 6552> {
    int32_t materiaDefId = -1;
    int32_t count = 0; ///< Now held.

    void fields(auto& io) { io(materiaDefId, count); }
};

struct MsgEquipmentMaterialRPoolGet : Message<MsgEquipmentMaterialRPoolGet, 6553> {};

struct MsgEquipmentMaterialRPool : Message<MsgEquipmentMaterialRPool, 6554> {
    static constexpr int32_t kCells = 9;

    std::array<UserMaterialPoolCell, kCells> cells{};
    int32_t multiplier = 0;
    int32_t buyCount = 0;
    int32_t refreshCount = 0;
    int32_t buyCost = 0; ///< Of the first paid buy; each further one costs double.
    int32_t refreshCost = 0;
    int32_t freeBuys = 0;
    int32_t freeRefreshes = 0;

    void fields(auto& io) {
        int32_t cellCount = kCells;
        io(cellCount, wire::required);
        if (cellCount != kCells)
            io.reject();
        io(cells, multiplier, buyCount, refreshCount, buyCost, refreshCost, freeBuys, freeRefreshes);
    }
};

/// Both the request and its answer.
struct MsgEquipmentMaterialRPoolRefresh : Message<MsgEquipmentMaterialRPoolRefresh, 6555> {};

struct MsgEquipmentMaterialRBuyReq : Message<MsgEquipmentMaterialRBuyReq, 6556> {
    int32_t slot = 0;

    void fields(auto& io) { io(slot); }
};

struct MsgEquipmentMaterialRBuyRes : Message<MsgEquipmentMaterialRBuyRes, 6557> {
    PlainResult result = PlainResult::Ok; ///< Any failure is shown by its number.
    int32_t unused1 = 0;
    int32_t unused2 = -1;
    int32_t status = 0; ///< The multiplier and the count hold only when it is 2.
    int32_t unused3 = -1;
    int32_t multiplier = 1;
    int32_t buyCount = 0;

    void fields(auto& io) { io(result, unused1, unused2, status, unused3, multiplier, buyCount); }
};

struct MsgEquipmentMaterialUpdateReq : Message<MsgEquipmentMaterialUpdateReq, 6558> {
    int32_t materiaDefId = 0; ///< The higher quality that is to be made.

    void fields(auto& io) { io(materiaDefId); }
};

struct MsgEquipmentMaterialUpdateRes : Message<MsgEquipmentMaterialUpdateRes, 6559> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgEquipmentMaterialSmeltInfoReq : Message<MsgEquipmentMaterialSmeltInfoReq, 6560> {};

struct MsgEquipmentMaterialSmeltInfoRes : Message<MsgEquipmentMaterialSmeltInfoRes, 6561> {
    std::vector<KEY_VAL> slots; ///< State (0 empty, 1 finished, 2 smelting, 3 waiting) and materia.
    int32_t smeltSecondsLeft = 0;
    int32_t clearCdCost = 0; ///< For each started ten minutes.
    int32_t freeSlots = 0;
    int32_t slotCost = 0; ///< Of the first paid slot; each further one costs double.

    /// A slot that the body cuts short ends only the slots: the fields are read after the last whole one.
    void fields(auto& io) {
        io(wire::list(slots, {.cutEndsOnlyList = true}), smeltSecondsLeft, clearCdCost, freeSlots, slotCost);
    }
};

struct MsgEquipmentMaterialSmeltReq : Message<MsgEquipmentMaterialSmeltReq, 6562> {
    int32_t materiaDefId = 0;

    void fields(auto& io) { io(materiaDefId); }
};

struct MsgEquipmentMaterialSmeltRes : Message<MsgEquipmentMaterialSmeltRes, 6563> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgEquipmentMaterialSmeltBuyReq : Message<MsgEquipmentMaterialSmeltBuyReq, 6564> {};

struct MsgEquipmentMaterialSmeltBuyRes : Message<MsgEquipmentMaterialSmeltBuyRes, 6565> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgEquipmentMaterialSmeltGetReq : Message<MsgEquipmentMaterialSmeltGetReq, 6566> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgEquipmentMaterialSmeltGetRes : Message<MsgEquipmentMaterialSmeltGetRes, 6567> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgEquipmentMaterialSmeltCancelReq : Message<MsgEquipmentMaterialSmeltCancelReq, 6568> {
    int32_t slotIndex = 0;

    void fields(auto& io) { io(slotIndex); }
};

struct MsgEquipmentMaterialSmeltCancelRes : Message<MsgEquipmentMaterialSmeltCancelRes, 6569> {
    int32_t unused = 0;
    int32_t slotIndex = 0;

    void fields(auto& io) { io(unused, slotIndex); }
};

struct MsgEquipmentMaterialSmeltClearCDReq : Message<MsgEquipmentMaterialSmeltClearCDReq, 6570> {};

struct MsgEquipmentMaterialSmeltClearCDRes : Message<MsgEquipmentMaterialSmeltClearCDRes, 6571> {
    int32_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgEquipmentMaterialError : Message<MsgEquipmentMaterialError, 6600> {
    enum class Code : int32_t { None = 0, PoolRefreshed = 1000 };

    Code code = Code::None;

    void fields(auto& io) { io(code); }
};

} // namespace qf
