#pragma once

// The equipment bag, what is worn, and forging, combining and taking apart.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/FixedArray.h"

namespace qf {

MessageTypes equipmentMessages();

struct EquipmentAttri {
    static constexpr size_t kWireSize = 8;

    int32_t attrId = -1;
    int32_t value = -1;

    void fields(auto& io) { io(attrId, value); }
};

struct SC_BaseEquipment {
    int64_t equipId = 0;
    int64_t holderId = -1;
    int32_t equipDefId = 0;
    int32_t skillId = -1;
    FixedArray<EquipmentAttri, 3> attrs; ///< The first is the base attribute.

    void fields(auto& io) {
        int32_t attrCount = 0;
        io(equipId, holderId, equipDefId, skillId, wire::countOf(attrCount, attrs));
        // More attributes than a record holds are none: the next item is read from where the count ends.
        if (io.isReading() && attrCount > static_cast<int32_t>(attrs.max_size()))
            return;
        io(wire::elements(attrs, attrCount));
    }
};

/// Read alone in its message: nothing follows it.
struct BaseEquipment : SC_BaseEquipment {
    int32_t locked = 0; ///< Only 1 locks.

    void fields(auto& io) {
        int32_t attrCount = 0;
        io(equipId, holderId, equipDefId, skillId, wire::countOf(attrCount, attrs));
        // More attributes than a record holds end the read: no pair is taken and the record stays unlocked.
        if (io.isReading() && attrCount > static_cast<int32_t>(attrs.max_size()))
            return;
        io(wire::elements(attrs, attrCount), locked);
    }
};

struct EquipmentDressInfo {
    static constexpr size_t kWireSize = 12;

    int32_t position = -1; ///< 0 weapon, 1 armor, 2 boots, 3 helmet, 4 glove, 5 belt.
    int64_t equipId = 0;

    void fields(auto& io) { io(position, equipId); }
};

struct EquipmentIdBody {
    int64_t equipId = 0;

    void fields(auto& io) { io(equipId); }
};

struct NewEquipmentBody {
    PlainResult result = PlainResult::Ok;
    BaseEquipment equip;

    void fields(auto& io) { io(result, wire::required, equip); }
};

struct MsgEquipmentGetReq : Message<MsgEquipmentGetReq, 6601> {};

struct MsgEquipment : Message<MsgEquipment, 6602> {
    std::vector<SC_BaseEquipment> equips;
    std::vector<int32_t> locks; ///< By place in `equips`; only 1 locks.

    void fields(auto& io) { io(wire::limitedList(equips, wire::kStreamListCap), locks); }
};

struct MsgEquipmentRefresh : Message<MsgEquipmentRefresh, 6603> {
    BaseEquipment equip; ///< New or changed.

    void fields(auto& io) { io(equip); }
};

struct MsgEquipmentDel : Message<MsgEquipmentDel, 6604>, EquipmentIdBody {};

struct MsgEquipmentDressGetReq : Message<MsgEquipmentDressGetReq, 6605> {};

struct MsgEquipmentDress : Message<MsgEquipmentDress, 6606> {
    int32_t bagCapacity = 50;
    std::vector<KEY_VAL> forgeLevels; ///< Position and level.
    std::vector<EquipmentDressInfo> dressed;

    void fields(auto& io) { io(bagCapacity, forgeLevels, wire::limitedList(dressed)); }
};

struct MsgEquipmentDressChangeReq : Message<MsgEquipmentDressChangeReq, 6607> {
    std::vector<EquipmentDressInfo> dressed; ///< Everything that is to be worn.

    void fields(auto& io) { io(wire::limitedList(dressed)); }
};

struct MsgEquipmentDressChangeRes : Message<MsgEquipmentDressChangeRes, 6608> {
    std::vector<EquipmentDressInfo> mounted;
    std::vector<EquipmentDressInfo> unmounted;

    void fields(auto& io) { io(wire::limitedList(mounted), wire::limitedList(unmounted)); }
};

struct MsgEquipmentForgingLevel : Message<MsgEquipmentForgingLevel, 6609> {
    std::vector<KEY_VAL> forgeLevels; ///< Position and level.

    void fields(auto& io) { io(forgeLevels); }
};

struct MsgEquipmentForgingDetailReq : Message<MsgEquipmentForgingDetailReq, 6612> {
    int32_t unused1 = -1;
    int32_t unused2 = -1;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgEquipmentForgingDetailRes : Message<MsgEquipmentForgingDetailRes, 6613> {
    std::vector<int32_t> unused;

    void fields(auto& io) { io(unused); }
};

struct MsgEquipmentForgingReq : Message<MsgEquipmentForgingReq, 6614> {
    int32_t equipTypeId = -1;
    int32_t advanced = -1;       ///< 1 or 0.
    int64_t attachedEquipId = 0; ///< Given up as material; 0: none.
    int32_t gems = -1;
    std::vector<int32_t> materiaDefIds;

    void fields(auto& io) { io(equipTypeId, advanced, attachedEquipId, gems, materiaDefIds); }
};

struct MsgEquipmentForgingRes : Message<MsgEquipmentForgingRes, 6615>, NewEquipmentBody {};

/// Combines four items into one.
struct MsgEquipmentUpdateReq : Message<MsgEquipmentUpdateReq, 6616> {
    std::array<int64_t, 4> equipIds{};

    void fields(auto& io) { io(equipIds); }
};

struct MsgEquipmentUpdateRes : Message<MsgEquipmentUpdateRes, 6617>, NewEquipmentBody {};

struct MsgEquipmentDecomposeReq : Message<MsgEquipmentDecomposeReq, 6618>, EquipmentIdBody {};

struct MsgEquipmentDecomposeRes : Message<MsgEquipmentDecomposeRes, 6619> {
    std::vector<KEY_VAL> materials; ///< The keys are the materia obtained.

    void fields(auto& io) { io(materials); }
};

struct MsgEquipmentError : Message<MsgEquipmentError, 6800> {
    enum class Code : int32_t {
        None = 0,
        Failed,
        NoMaterial,
        NoForging,
        NoEquipment,
        MaxQuality,
        WrongLevel,
        BagFull,
    };

    Code code = Code::None;

    void fields(auto& io) { io(code); }
};

struct MsgEquipmentLock : Message<MsgEquipmentLock, 6801>, EquipmentIdBody {};

struct MsgEquipmentUnLock : Message<MsgEquipmentUnLock, 6802>, EquipmentIdBody {};

} // namespace qf
