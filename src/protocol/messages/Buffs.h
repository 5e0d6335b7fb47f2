#pragma once

// The daily buffs for fights against the computer.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes buffsMessages();

struct BuffSlot {
    static constexpr size_t kWireSize = 16;

    int32_t buffType = 0;
    int32_t level = 0;
    float value = 0; ///< The factor of its strength.
    int32_t startTime = 0;

    void fields(auto& io) { io(buffType, level, value, startTime); }
};

struct MsgQueryBuffListReq : Message<MsgQueryBuffListReq, 4605> {};

struct MsgQueryBuffListResult : Message<MsgQueryBuffListResult, 4606> {
    std::vector<BuffSlot> slots;

    void fields(auto& io) { io(slots); }
};

struct MsgActivateBuffSlotReq : Message<MsgActivateBuffSlotReq, 4607> {
    int32_t buffType = 0;

    void fields(auto& io) { io(buffType); }
};

struct MsgActivateBuffSlotResult : Message<MsgActivateBuffSlotResult, 4608> {
    PlainResult result = PlainResult::Ok;
    BuffSlot slot;

    void fields(auto& io) { io(result, wire::required, slot); }
};

struct MsgLevelupBuffSlotReq : Message<MsgLevelupBuffSlotReq, 4609> {
    int32_t buffType = 0;

    void fields(auto& io) { io(buffType); }
};

struct MsgLevelupBuffSlotResult : Message<MsgLevelupBuffSlotResult, 4610> {
    enum class Result : int32_t { Ok = 0, HighestLevel = 3 };

    Result result = Result::Ok;
    bool succeeded = false; ///< Whether the attempt was lucky; it is looked at before the result.
    BuffSlot slot;

    /// A body that ends before the luck is an attempt that failed.
    void fields(auto& io) { io(result, succeeded, slot); }
};

} // namespace qf
