#pragma once

// Drawing gems from a line of characters, counted from 1. Honor and cash each have their own place in it.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes gemDrawMessages();

struct MsgGemDrawOne : Message<MsgGemDrawOne, 4310> {
    int32_t moneyType = 0;

    void fields(auto& io) { io(moneyType); }
};

struct MsgGemDrawOneResult : Message<MsgGemDrawOneResult, 4311> {
    PlainResult result = PlainResult::Ok;
    int32_t moneyType = 0;
    int32_t npcIndex = 0;
    int32_t gemDefId = 0;
    int32_t price = 0;

    void fields(auto& io) { io(result, wire::required, moneyType, npcIndex, gemDefId, price); }
};

struct MsgGemDrawTen : Message<MsgGemDrawTen, 4312> {
    int32_t moneyType = 0;

    void fields(auto& io) { io(moneyType); }
};

struct MsgGemDrawTenResult : Message<MsgGemDrawTenResult, 4313> {
    enum class Result : int32_t { Ok = 0, AlsoOk = 2 };

    Result result = Result::Ok;
    int32_t moneyType = 0;
    int32_t npcIndex = 0; ///< Where the next draw is made.
    int32_t price = 0;    ///< Of one draw.
    int32_t unused = 0;
    std::vector<int32_t> gemDefIds;
    std::vector<int32_t> npcIndexes; ///< By gem, like the prices; either may be shorter.
    std::vector<int32_t> prices;

    void fields(auto& io) {
        io(result, wire::required, moneyType, npcIndex, price, unused, gemDefIds, npcIndexes, prices);
    }
};

struct MsgGemFetchDrawCost : Message<MsgGemFetchDrawCost, 4314> {
    int32_t drawCount = 0;
    int32_t moneyType = 0;

    void fields(auto& io) { io(drawCount, moneyType); }
};

struct MsgGemFetchDrawCostResult : Message<MsgGemFetchDrawCostResult, 4315> {
    int32_t drawCount = 0;
    int32_t moneyType = 0;
    int32_t price = 0;

    void fields(auto& io) { io(drawCount, moneyType, price); }
};

struct MsgGemFetchNpcOrder : Message<MsgGemFetchNpcOrder, 4316> {};

struct MsgGemFetchNpcOrderResult : Message<MsgGemFetchNpcOrderResult, 4317> {
    int32_t honorNpcIndex = 0;
    int32_t cashNpcIndex = 0;

    void fields(auto& io) { io(honorNpcIndex, cashNpcIndex); }
};

} // namespace qf
