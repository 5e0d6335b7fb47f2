/*
 * Pins down the rules that decide which activity tabs show and how many dots each one carries. The
 * rules are plain functions of a tab and a set of TabFacts, so the tests build the facts by hand
 * and need no window, handler or message.
 */
#include "game/activity/model/ActivityHubRules.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using namespace ActivityHubRules;
using enum TAB_ID;

TEST(ActivityHubRules, EachTabAsksTheServerOrItsFeature) {
    EXPECT_EQ(getServerActivityType(TAB_CARD_PACK_2), 6);
    EXPECT_EQ(getServerActivityType(TAB_CARD_MIX), 5);
    EXPECT_EQ(getServerActivityType(TAB_GAMBLE), 0);
    // Number 20 belongs to no tab and falls back to type 0. That is also the gamble board's
    // answer, so 0 alone does not tell an unknown tab from a real one.
    EXPECT_EQ(getServerActivityType(static_cast<TAB_ID>(20)), 0);
    EXPECT_EQ(cardPackOfTab(TAB_CARD_PACK_3), 3);
    EXPECT_EQ(cardPackOfTab(TAB_CARD_MIX), 0);

    const TabFacts closedButOffered{.isOpen = false, .isOffered = true};
    const TabFacts openButNotOffered{.isOpen = true, .isOffered = false};
    struct Case {
        TAB_ID tab;
        bool shownWhenClosed;
        bool shownWhenNotOffered;
    };
    // The gift coupon tab shows whatever the facts say. The next four follow only isOffered, and
    // the last two follow only isOpen.
    for (const Case& test :
         {Case{TAB_GIFT_COUPON, true, true}, Case{TAB_FINANCIAL, true, false}, Case{TAB_LUCKY_BAG, true, false},
          Case{TAB_EXCHANGE_CARD, true, false}, Case{TAB_CASH_COW, true, false}, Case{TAB_GAMBLE, false, true},
          Case{TAB_RECHARGE_REBATE, false, true}}) {
        EXPECT_EQ(isTabShown(test.tab, closedButOffered), test.shownWhenClosed) << static_cast<int>(test.tab);
        EXPECT_EQ(isTabShown(test.tab, openButNotOffered), test.shownWhenNotOffered) << static_cast<int>(test.tab);
    }
}

TEST(ActivityHubRules, DotsComeFromTheServerForRebatesAndFromTheFeatureElsewhere) {
    struct Case {
        TAB_ID tab;
        TabFacts facts;
        int32_t dots;
    };
    // A rebate tab turns its notice into a single dot and ignores the feature's 5. Welfare loses
    // its dot when closed, while the financial tab keeps its 3. A count of -2 is raised to 0.
    for (const Case& test : {
             Case{TAB_RECHARGE_REBATE, {.isOpen = true, .hasNotice = true, .featureCount = 5}, 1},
             Case{TAB_CONSUME_REBATE, {.isOpen = false, .hasNotice = true}, 0},
             Case{TAB_WELFARE, {.isOpen = false, .featureCount = 1}, 0},
             Case{TAB_GAMBLE, {.isOpen = true, .featureCount = 1}, 1},
             Case{TAB_FINANCIAL, {.isOpen = false, .featureCount = 3}, 3},
             Case{TAB_CAPSULE, {.featureCount = -2}, 0},
             Case{TAB_CARD_MIX, {.featureCount = 4}, 0},
             Case{TAB_GIFT_COUPON, {.featureCount = 4}, 0},
         })
        EXPECT_EQ(markingOf(test.tab, test.facts), test.dots) << static_cast<int>(test.tab);
}

} // namespace
} // namespace qf
