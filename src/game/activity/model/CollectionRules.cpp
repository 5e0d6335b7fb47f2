/*
 * Builds a map of collections, keyed by id, from the server's parallel lists, and works on that
 * map afterwards. applyPlan updates plan counts in place, and wantedCardTypes gathers card types
 * across the whole map. canCollect and litLines do not see the map: they work on an array of met
 * flags that the caller fills, one for each slot.
 */
#include "game/activity/model/CollectionRules.h"

#include "protocol/messages/CardCollection.h"

#include <algorithm>

namespace qf::CollectionRules {
namespace {

template <class Value>
Value valueAt(const std::vector<Value>& values, size_t index) {
    // The server's lists may be shorter than the slots they describe; a missing entry reads as
    // zero.
    return index < values.size() ? values[index] : Value{};
}

} // namespace

std::map<int32_t, COLLECTION_INFO_tag> buildCollections(const MsgQueryCollectionResultEx& message) {
    std::map<int32_t, COLLECTION_INFO_tag> collections;
    for (size_t index = 0; index < message.formulas.size(); ++index) {
        const CollectFormulaEx& record = message.formulas[index];
        COLLECTION_INFO_tag entry;
        entry.mainKind = static_cast<uint16_t>(record.targetKind);
        entry.mainTypeId = static_cast<uint16_t>(record.targetTypeId);
        entry.collectionId = record.formulaId;
        entry.extraValue = record.unused1;
        entry.mainCard = {.kind = entry.mainKind, .typeId = entry.mainTypeId, .collectionId = entry.collectionId};
        const std::vector<int32_t> noPlans;
        // Plan lists match formulas by index. Both choices are named objects, so the reference
        // binds without a copy, and noPlans has to outlive it.
        const std::vector<int32_t>& plans = index < message.planLists.size() ? message.planLists[index] : noPlans;
        // The slot kinds decide how many requirements there are, up to the five that a collection
        // holds; the other lists only fill in values.
        const size_t count = std::min(record.slotKinds.size(), size_t{COLLECTION_INFO_tag::kMaxFormulas});
        for (size_t slot = 0; slot < count; ++slot) {
            entry.formulas.push_back({.kind = static_cast<uint16_t>(record.slotKind(slot)),
                                      .typeId = static_cast<uint16_t>(record.slotTypeId(slot)),
                                      .needCount = valueAt(record.slotNeeds, slot),
                                      .extraValue = valueAt(record.unused2, slot),
                                      .planCount = valueAt(plans, slot),
                                      .slot = static_cast<int32_t>(slot) + 1,
                                      .collectionId = entry.collectionId});
        }
        // try_emplace leaves an entry already in the map alone, where an assignment would let a
        // later duplicate replace it.
        collections.try_emplace(entry.collectionId, std::move(entry));
    }
    return collections;
}

int32_t applyPlan(std::map<int32_t, COLLECTION_INFO_tag>& collections, int32_t collectionId, int32_t typeId,
                  int32_t planCount) {
    const auto found = collections.find(collectionId);
    if (found == collections.end())
        return 0;
    int32_t changed = 0;
    for (FORMULA_INFO_tag& formula : found->second.formulas) {
        if (formula.typeId == typeId) {
            // The count replaces the old one and is not added to it, so applying the same plan
            // twice is harmless. A result of 0 means that either the collection or the type was
            // not found.
            formula.planCount = planCount;
            ++changed;
        }
    }
    return changed;
}

std::set<int32_t> wantedCardTypes(const std::map<int32_t, COLLECTION_INFO_tag>& collections) {
    std::set<int32_t> types;
    for (const auto& [id, collection] : collections) {
        for (const FORMULA_INFO_tag& formula : collection.formulas) {
            // Hero type ids are left out so that they cannot be taken for card types in the
            // result, which holds bare ids without their kind.
            if (formula.kind == static_cast<uint16_t>(CollectionKind::Cards))
                types.insert(formula.typeId);
        }
    }
    return types;
}

bool canCollect(const SlotStates& satisfied) {
    // Unused slots count too, so the caller has to mark them as met, or a collection with fewer
    // than five requirements could not be exchanged.
    return std::ranges::all_of(satisfied, [](bool met) { return met; });
}

std::vector<std::pair<int32_t, int32_t>> litLines(const SlotStates& satisfied) {
    std::vector<std::pair<int32_t, int32_t>> lines;
    for (size_t from = 0; from < satisfied.size(); ++from) {
        for (size_t to = 0; to < satisfied.size(); ++to) {
            // Both directions are listed: with only slots 1 and 3 met the result is (1,3) and
            // (3,1), and with all five met it has 20 pairs.
            if (from != to && satisfied[from] && satisfied[to])
                lines.emplace_back(static_cast<int32_t>(from) + 1, static_cast<int32_t>(to) + 1);
        }
    }
    return lines;
}

} // namespace qf::CollectionRules
