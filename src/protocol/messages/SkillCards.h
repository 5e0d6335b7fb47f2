#pragma once

// Upgrading a card's skill with other cards, and selling skill cards.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes skillCardsMessages();

struct MsgCardSkillUpReq : Message<MsgCardSkillUpReq, 6060> {
    int32_t cardInstanceId = 0;
    int32_t skillSlot = -1;
    std::vector<int32_t> materialIds;
    BatchMarker part = BatchMarker::Last;

    void fields(auto& io) { io(cardInstanceId, skillSlot, wire::strictList(materialIds), part); }
};

struct MsgCardSkillUpRes : Message<MsgCardSkillUpRes, 6061> {
    PlainResult result = PlainResult::Ok;
    std::array<int32_t, 2> unused{};

    void fields(auto& io) { io(result, wire::required, unused); }
};

struct MsgSellSkillCardReq : Message<MsgSellSkillCardReq, 6065> {
    static constexpr size_t kMaxCards = 2'000;

    std::vector<int32_t> skillCardIds;
    BatchMarker part = BatchMarker::Last;

    void fields(auto& io) { io(wire::strictList(skillCardIds, kMaxCards), part); }
};

struct MsgSellSkillCardRes : Message<MsgSellSkillCardRes, 6066> {
    PlainResult result = PlainResult::Ok;
    int32_t amount = 0;

    void fields(auto& io) { io(result, amount); }
};

} // namespace qf
