#pragma once

// Upgrading a card's skill with other cards, and selling skill cards.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes skillCardsMessages();

/// Ids of which reading keeps `cap`, all of them whole. A sender lets no more than the cap travel, whatever count it
/// announces: the batch marker follows the last id kept.
template <class Container>
auto sentIds(Container& ids, size_t cap) {
    return wire::list(ids, {.cap = cap, .surplus = wire::Surplus::Absent, .strict = true});
}

struct MsgCardSkillUpReq : Message<MsgCardSkillUpReq, 6060> {
    static constexpr size_t kMaxMaterials = wire::kShortListCap;

    int32_t cardInstanceId = 0;
    int32_t skillSlot = -1;
    std::vector<int32_t> materialIds;
    BatchMarker part = BatchMarker::Last;

    void fields(auto& io) { io(cardInstanceId, skillSlot, sentIds(materialIds, kMaxMaterials), part); }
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

    void fields(auto& io) { io(sentIds(skillCardIds, kMaxCards), part); }
};

/// Every sale's answer, whether the cards went or not: it tells only the points granted.
struct MsgSellSkillCardRes : Message<MsgSellSkillCardRes, 6066> {
    int32_t unused = 0;
    int32_t amount = 0;

    void fields(auto& io) { io(unused, amount); }
};

} // namespace qf
