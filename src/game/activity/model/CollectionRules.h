#pragma once

#include "game/activity/model/CardEventRecords.h"

#include <array>
#include <set>
#include <utility>

// The card collections' rules on plain values: how the server's list becomes collections, how a plan changes one,
// and when a collection can be exchanged.

namespace qf {
struct MsgQueryCollectionResultEx;
} // namespace qf

namespace qf::CollectionRules {

/// The collections of the server's list; the first of two with one id stays. Each keeps at most five requirements,
/// and a requirement without a plan count of its own has planned nothing.
std::map<int32_t, COLLECTION_INFO_tag> buildCollections(const MsgQueryCollectionResultEx& message);

/// Sets the plan count of every requirement of that type in the collection; returns how many there were.
int32_t applyPlan(std::map<int32_t, COLLECTION_INFO_tag>& collections, int32_t collectionId, int32_t typeId,
                  int32_t planCount);

/// The card types that some collection asks for; hero requirements and targets are not.
std::set<int32_t> wantedCardTypes(const std::map<int32_t, COLLECTION_INFO_tag>& collections);

/// How many more a requirement needs beyond its plan.
constexpr int32_t remainingOf(const FORMULA_INFO_tag& formula) {
    return formula.needCount - formula.planCount;
}

/// A requirement is met once the player's default pick covers what remains; an empty slot always is.
constexpr bool isSatisfied(int32_t picked, int32_t remaining) {
    return picked >= remaining;
}

/// The slots, 1 to 5, and whether each is met, for the lines between them and the collect button.
using SlotStates = std::array<bool, COLLECTION_INFO_tag::kMaxFormulas>;

/// True when every slot is met.
bool canCollect(const SlotStates& satisfied);
/// Each ordered pair of two different met slots, numbered from 1: the lines that light up between them.
std::vector<std::pair<int32_t, int32_t>> litLines(const SlotStates& satisfied);

} // namespace qf::CollectionRules
