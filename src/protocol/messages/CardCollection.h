#pragma once

// Formulas that turn a set of cards and heroes into another card or hero.

#include "protocol/Message.h"
#include "protocol/records/Common.h"

namespace qf {

MessageTypes cardCollectionMessages();

enum class CollectionResult : int32_t {
    Ok = 0,
    InvalidFormula,
    InvalidLevel,
    InvalidProduct,
    CardsNotEnough,
    CardEquipped,
    CardLocked,
    HeroesNotEnough,
    HeroEquipped,
    HeroLocked,
    CardNotFound,
    HeroNotFound,
    NoMatch,
    CardDefendsInHunt, ///< Only when planning.
};

/// An id list that ends a body: it ends with the last id the body holds, and leaves those over its cap unread.
inline auto lastIdList(std::vector<int32_t>& ids) {
    return wire::list(ids, {.cap = wire::kShortListCap, .surplus = wire::Surplus::Absent, .endsWithBody = true});
}

/// The three lists describe the material slots, by position.
struct CollectFormulaEx {
    static constexpr int kKindBits = 16;

    int32_t formulaId = 0;
    int32_t unused1 = 0;
    int16_t targetKind = 0; ///< 1 a card, 2 a hero.
    int16_t targetTypeId = 0;
    std::vector<int32_t> slotKinds; ///< The kind in the low 16 bits, the type in the high ones.
    std::vector<int32_t> slotNeeds;
    std::vector<int32_t> unused2;

    int32_t slotKind(size_t slot) const { return static_cast<uint16_t>(slotKinds[slot]); }
    int32_t slotTypeId(size_t slot) const { return static_cast<uint16_t>(slotKinds[slot] >> kKindBits); }

    void fields(auto& io) { io(formulaId, unused1, targetKind, targetTypeId, slotKinds, slotNeeds, unused2); }
};

struct MsgQueryCollectionReqEx : Message<MsgQueryCollectionReqEx, 3286> {};

struct MsgQueryCollectionResultEx : Message<MsgQueryCollectionResultEx, 3287> {
    std::vector<CollectFormulaEx> formulas;
    std::vector<std::vector<int32_t>> planLists; ///< By formula and slot: the materials placed so far.

    // A formula past the body's end would be one that the server never named; a plan list there is only empty.
    void fields(auto& io) { io(wire::wholeList(formulas), wire::shortList(planLists)); }
};

struct MsgExchangeCollectionReqEx : Message<MsgExchangeCollectionReqEx, 3288> {
    int32_t formulaId = 0;

    void fields(auto& io) { io(formulaId); }
};

struct MsgExchangeCollectionResultEx : Message<MsgExchangeCollectionResultEx, 3289> {
    using EResult = CollectionResult;

    EResult result = EResult::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgExchangeCollectionReqExNew : Message<MsgExchangeCollectionReqExNew, 3325> {
    int32_t formulaId = 0;
    std::vector<int32_t> materialInstanceIds;
    std::vector<int32_t> extraIds; ///< Always empty.

    // The materials are sent whole, so those over the cap are passed over; ids over the cap of the last list are left
    // unread.
    void fields(auto& io) { io(formulaId, wire::wholeList(materialInstanceIds), lastIdList(extraIds)); }
};

struct MsgExchangeCollectionResultExNew : Message<MsgExchangeCollectionResultExNew, 3326> {
    PlainResult result = PlainResult::Ok;

    void fields(auto& io) { io(result); }
};

struct MsgCollectionAddPlanReq : Message<MsgCollectionAddPlanReq, 3500> {
    int32_t formulaId = 0;
    int32_t planKind = 0; ///< 1 cards, 2 heroes.
    std::vector<int32_t> instanceIds;

    void fields(auto& io) { io(formulaId, planKind, lastIdList(instanceIds)); }
};

struct MsgCollectionAddPlanRes : Message<MsgCollectionAddPlanRes, 3501> {
    CollectionResult result = CollectionResult::Ok;
    int32_t formulaId = 0;
    int32_t unused = 0;
    int32_t typeId = 0; ///< Names the slot that was planned.
    int32_t plannedCount = 0;

    void fields(auto& io) { io(result, formulaId, unused, typeId, plannedCount); }
};

} // namespace qf
