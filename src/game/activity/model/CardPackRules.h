#pragma once

#include "game/activity/model/CardEventRecords.h"

#include <optional>

// The card packs' rules on plain values: how the server's list becomes the three tabs' lists, their order, a purchase
// and the store countdown.

namespace qf {
struct MsgAwardBagGetInfoResult;
} // namespace qf

namespace qf::CardPackRules {

/// The tab kinds that list packs.
inline constexpr int32_t kFirstTabKind = 1;
inline constexpr int32_t kLastTabKind = 3;

/// The i-th pack joined with the i-th list record, by tab kind; every tab kind has a list, perhaps empty. Packs
/// without a list record, and those of another kind, are dropped.
std::map<int32_t, std::vector<TS_CARDPACK_INFO_tag>> joinPacks(const MsgAwardBagGetInfoResult& message);

/// Keeps the packs unless the server's version differs from the one held. True when they were replaced.
bool applyPackList(CardPackState& state, const MsgAwardBagGetInfoResult& message);

/// Sets the purchase count of the first pack of that id in the tab's list.
void applyPurchase(CardPackState& state, int32_t tabKind, int32_t packId, int32_t times);

/// Strictly between its ends.
constexpr bool isWindowOpen(int64_t start, int64_t end, int64_t now) {
    return start < now && now < end;
}

/// Largest first: by activity start and then order while the activity window is open, by order alone otherwise.
void sortPacks(std::vector<TS_CARDPACK_INFO_tag>& packs, bool windowOpen);

/// The first pack with an activity window.
const TS_CARDPACK_INFO_tag* findActivityPack(const std::vector<TS_CARDPACK_INFO_tag>& packs);

/// The parts of the store countdown that are shown; an empty one is left out of the text.
struct StoreCountdown {
    std::optional<int64_t> days;
    std::optional<int64_t> hours;
    std::optional<int64_t> minutes;
    std::optional<int64_t> seconds;
};

/// None once the pack has left the store (less than a second left). From a day on the hours round up.
std::optional<StoreCountdown> storeCountdown(int64_t secondsLeft);

} // namespace qf::CardPackRules
