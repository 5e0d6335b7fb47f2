#pragma once

// The messages that the message layer itself speaks.

#include "protocol/Message.h"

namespace qf {

MessageTypes transportMessages();

/// What has become of the connection. It is only ever posted within the process.
struct MsgConnectionState : Message<MsgConnectionState, 1> {
    enum CONNECTION_STATE : int32_t {
        STATE_NONE = 1,
        STATE_CONNECTING,
        STATE_CONNECTED,
        STATE_CONNECT_FAILED,
        STATE_CONNECTION_LOST,
    };

    CONNECTION_STATE state = STATE_NONE;

    MsgConnectionState() = default;
    explicit MsgConnectionState(CONNECTION_STATE newState) : state(newState) {}

    CONNECTION_STATE getState() const { return state; }

    void fields(auto& io) { io(state); }
};

/// One part of a large frame. The parts of one frame follow each other with nothing between them.
struct MsgBigMsg : Message<MsgBigMsg, 9999> {
    enum class Part : uint8_t { First, Middle, Last };
    static constexpr size_t kMaxDataSize = 2039;

    Part part = Part::First;
    std::vector<uint8_t> data;

    void fields(auto& io) {
        io(part, wire::list<uint16_t>(data, {.cap = kMaxDataSize, .surplus = wire::Surplus::Absent}));
    }
};

} // namespace qf
