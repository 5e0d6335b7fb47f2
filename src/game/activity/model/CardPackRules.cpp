/*
 * Turns the server's pack message into one list per tab and works on those lists. applyPackList
 * calls joinPacks only for a new list version and then replaces the tab lists as a whole;
 * applyPurchase and sortPacks change held lists in place. No function reads a clock: the caller
 * passes in whether the window is open and how many seconds are left.
 */
#include "game/activity/model/CardPackRules.h"

#include "protocol/messages/Packs.h"

#include <algorithm>

namespace qf::CardPackRules {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
/// From a day on only days and hours show, and the hour is rounded up unless a minute or less is past it.
constexpr int64_t kRoundUpFromADay = kHour - kMinute;

// Lets storeCountdown drop a smaller unit that came out as zero, so that two full minutes show
// without a seconds part.
std::optional<int64_t> unlessZero(int64_t value) {
    return value != 0 ? std::optional(value) : std::nullopt;
}

} // namespace

std::map<int32_t, std::vector<TS_CARDPACK_INFO_tag>> joinPacks(const MsgAwardBagGetInfoResult& message) {
    std::map<int32_t, std::vector<TS_CARDPACK_INFO_tag>> lists;
    // Every tab gets its key before any pack is read. Without this, applyPackList would not
    // overwrite a tab that the new list leaves empty, and its old packs would stay.
    for (int32_t kind = kFirstTabKind; kind <= kLastTabKind; ++kind)
        lists[kind];
    // Packs and states are parallel arrays, so the shorter one bounds the loop.
    const size_t count = std::min(message.packs.size(), message.states.size());
    for (size_t index = 0; index < count; ++index) {
        const AwardBagPack& pack = message.packs[index];
        const AwardBagPackState& state = message.states[index];
        if (state.group < kFirstTabKind || state.group > kLastTabKind)
            continue;
        lists[state.group].push_back({.packId = pack.packId,
                                      .packType = pack.configId,
                                      .orderKey = pack.sortTime,
                                      .storeEndTime = pack.saleEnd,
                                      .giftType = pack.bonusKind,
                                      .giftId = pack.bonusId,
                                      .moneyType = pack.priceMoneyType,
                                      .price = pack.price,
                                      .tabKind = state.group,
                                      .times = state.times,
                                      .activityStart = state.highlightStart,
                                      .activityEnd = state.highlightEnd});
    }
    return lists;
}

bool applyPackList(CardPackState& state, const MsgAwardBagGetInfoResult& message) {
    if (message.listVersion == state.listVersion)
        return false;
    state.listVersion = message.listVersion;
    // The joined map is a temporary that lives until the loop ends, so its lists can be moved out
    // instead of copied.
    for (auto& [kind, packs] : joinPacks(message))
        state.packs[kind] = std::move(packs);
    return true;
}

void applyPurchase(CardPackState& state, int32_t tabKind, int32_t packId, int32_t times) {
    const auto list = state.packs.find(tabKind);
    if (list == state.packs.end())
        return;
    // An unknown tab or pack changes nothing. The list version is not touched, so the new count
    // stays until a list with another version arrives.
    const auto pack = std::ranges::find(list->second, packId, &TS_CARDPACK_INFO_tag::packId);
    if (pack != list->second.end())
        pack->times = times;
}

void sortPacks(std::vector<TS_CARDPACK_INFO_tag>& packs, bool windowOpen) {
    std::ranges::sort(packs, [windowOpen](const TS_CARDPACK_INFO_tag& left, const TS_CARDPACK_INFO_tag& right) {
        // Strict comparisons make packs with equal keys equivalent, as the sort requires; the
        // order among such packs is unspecified.
        if (windowOpen && left.activityStart != right.activityStart)
            return left.activityStart > right.activityStart;
        return left.orderKey > right.orderKey;
    });
}

const TS_CARDPACK_INFO_tag* findActivityPack(const std::vector<TS_CARDPACK_INFO_tag>& packs) {
    const auto found =
        std::ranges::find_if(packs, [](const TS_CARDPACK_INFO_tag& pack) { return pack.activityStart > 0; });
    // The pointer leads into the caller's vector: sorting may put another pack behind it, and
    // growing or replacing the vector can leave it dangling.
    return found == packs.end() ? nullptr : &*found;
}

std::optional<StoreCountdown> storeCountdown(int64_t secondsLeft) {
    if (secondsLeft < 1)
        return std::nullopt;
    StoreCountdown parts;
    if (secondsLeft < kHour) {
        // The larger unit is set even when it is zero: 45 seconds give 0 minutes and 45 seconds,
        // while 120 give 2 minutes and no seconds.
        parts.minutes = secondsLeft / kMinute;
        parts.seconds = unlessZero(secondsLeft % kMinute);
    } else if (secondsLeft < kDay) {
        parts.hours = secondsLeft / kHour;
        parts.minutes = unlessZero(secondsLeft % kHour / kMinute);
    } else {
        // The rounding comes before the split so that it can carry into the days: 172,799 seconds
        // become 176,339, which is 2 days and no hours. One day, one hour and 59 seconds still
        // show 1 hour; one second more shows 2.
        const int64_t rounded = secondsLeft + kRoundUpFromADay;
        parts.days = rounded / kDay;
        parts.hours = unlessZero(rounded % kDay / kHour);
    }
    return parts;
}

} // namespace qf::CardPackRules
