/*
 * Describes the temple's requests and answers field by field. Answers of the same shape inherit a
 * shared body, and each message adds its own id. The two state answers differ only in the list cap
 * they pass to that body.
 */
#pragma once

// The temple, which the server knows and this client has no screen for.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes templeMessages();

struct TempleStateBody {
    std::array<int32_t, 4> unused1{};
    std::vector<int32_t> unused2;

    // Takes the cap from the message, as the layout is the same for both. If io has ended after
    // the four integers, the list is not touched and unused2 stays as it was. Past that check the
    // list is marked required, behind a mayEnd the size of its count.
    void cappedFields(auto& io, size_t cap) {
        io(unused1);
        if (!io.hasEnded())
            io(wire::mayEnd(sizeof(int32_t)), wire::list<int32_t>(unused2, {.cap = cap}), wire::required);
    }
};

struct TempleThoughtBody {
    int16_t unused1 = 0;
    std::array<int32_t, 2> unused2{};

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgTempleInfoReq : Message<MsgTempleInfoReq, 2200> {};

struct MsgTempleInfo : Message<MsgTempleInfo, 2201>, TempleStateBody {
    void fields(auto& io) { cappedFields(io, wire::kNoCap); }
};

struct MsgTempleThinkReq : Message<MsgTempleThinkReq, 2202> {
    int16_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgTempleThinkRes : Message<MsgTempleThinkRes, 2203>, TempleThoughtBody {};

struct MsgTempleProccessReq : Message<MsgTempleProccessReq, 2204> {};

struct MsgTempleProccessRes : Message<MsgTempleProccessRes, 2205>, TempleStateBody {
    void fields(auto& io) { cappedFields(io, wire::kShortListCap); }
};

struct MsgTempleExchgReq : Message<MsgTempleExchgReq, 2206> {
    int32_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgTempleExchgRes : Message<MsgTempleExchgRes, 2207> {
    int16_t unused1 = 0;
    int32_t unused2 = 0;

    void fields(auto& io) { io(unused1, unused2); }
};

struct MsgTempleCallThinkReq : Message<MsgTempleCallThinkReq, 2208> {
    int16_t unused = 0;

    void fields(auto& io) { io(unused); }
};

struct MsgTempleCallThinkRes : Message<MsgTempleCallThinkRes, 2209>, TempleThoughtBody {};

} // namespace qf
