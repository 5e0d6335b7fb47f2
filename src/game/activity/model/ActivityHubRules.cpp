/*
 * Decides from a tab and its TabFacts whether the tab shows and how many dots it carries, and maps
 * tabs to server types, card packs and rebates. The functions keep no state, so the caller fills
 * in the facts beforehand. The last return of isTabShown and of markingOf serves the tabs without
 * a special case.
 */
#include "game/activity/model/ActivityHubRules.h"

#include <algorithm>
#include <span>

namespace qf::ActivityHubRules {
namespace {

using enum TAB_ID;

struct ServerType {
    TAB_ID tab;
    E_ACTIVITY_STATE_TYPE type;
};

constexpr ServerType kServerTypes[] = {
    {TAB_RECHARGE_REBATE, 2}, {TAB_CONSUME_REBATE, 3}, {TAB_CARD_PACK_1, 1},
    {TAB_CARD_PACK_2, 6},     {TAB_CARD_PACK_3, 7},    {TAB_CARD_MIX, 5},
};

/// Their features decide alone whether they are offered; the tree's view also keeps the server's last word.
constexpr TAB_ID kOfferedByFeature[] = {TAB_FINANCIAL, TAB_CAPSULE, TAB_EXCHANGE_CARD, TAB_CASH_COW, TAB_LUCKY_BAG};
/// They never carry a dot.
constexpr TAB_ID kWithoutMarking[] = {TAB_GIFT_COUPON, TAB_CARD_PACK_1, TAB_CARD_PACK_2, TAB_CARD_PACK_3, TAB_CARD_MIX};
/// Their dot counts only while the server holds them open.
constexpr TAB_ID kMarkedWhileOpen[] = {TAB_WELFARE, TAB_GAMBLE};

bool isOneOf(TAB_ID tab, std::span<const TAB_ID> tabs) {
    return std::ranges::find(tabs, tab) != tabs.end();
}

} // namespace

E_ACTIVITY_STATE_TYPE getServerActivityType(TAB_ID tab) {
    const auto* row = std::ranges::find(kServerTypes, tab, &ServerType::tab);
    return row == std::end(kServerTypes) ? 0 : row->type;
}

int32_t cardPackOfTab(TAB_ID tab) {
    // The pack tabs are 9 to 11, so taking off 8 gives packs 1 to 3; they must stay consecutive in
    // TAB_ID.
    constexpr int32_t kFirstPackTab = 8;
    const bool isPack = tab == TAB_CARD_PACK_1 || tab == TAB_CARD_PACK_2 || tab == TAB_CARD_PACK_3;
    return isPack ? static_cast<int32_t>(tab) - kFirstPackTab : 0;
}

std::optional<E_CASH_AWARD_TYPE> rebateOfTab(TAB_ID tab) {
    if (tab == TAB_RECHARGE_REBATE)
        return E_CASH_AWARD_TYPE::Recharge;
    if (tab == TAB_CONSUME_REBATE)
        return E_CASH_AWARD_TYPE::Consumption;
    return std::nullopt;
}

bool isTabShown(TAB_ID tab, const TabFacts& facts) {
    if (tab == TAB_GIFT_COUPON)
        return true;
    if (isOneOf(tab, kOfferedByFeature))
        return facts.isOffered;
    return facts.isOpen;
}

int32_t markingOf(TAB_ID tab, const TabFacts& facts) {
    if (isOneOf(tab, kWithoutMarking))
        return 0;
    // A rebate's dot is 0 or 1 and ignores featureCount: a count of 5 without a notice still gives
    // 0.
    if (rebateOfTab(tab))
        return facts.isOpen && facts.hasNotice ? 1 : 0;
    if (isOneOf(tab, kMarkedWhileOpen) && !facts.isOpen)
        return 0;
    // A negative count must not reach the caller as a dot number, so -2 becomes 0.
    return std::max(facts.featureCount, 0);
}

} // namespace qf::ActivityHubRules
