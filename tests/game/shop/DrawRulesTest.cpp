/*
 * Checks the rules of hero and card draws: prices, the percentage on a button, and which drawn
 * heroes may be split. The duplicate search takes the drawn instance ids and the player's whole
 * list, drawn heroes included, and the splitting rule narrows its result by the locks. A last rule
 * cuts a list of ids into rows.
 */
#include "game/shop/model/DrawRules.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using DrawRules::OwnedHero;

TEST(DrawRulesTest, OnlyCashCardDrawsTakeTheRandomEventsShare) {
    struct Case {
        EShopMoney money;
        int64_t price;
        int percent;
        int64_t expected;
    };
    // The share is rounded down: 299 at 33 percent is 98.67 and costs 98. Gold and scroll prices
    // ignore it.
    for (const Case& c : {Case{EShopMoney::Cash, 300, 80, 240}, Case{EShopMoney::Cash, 300, 100, 300},
                          Case{EShopMoney::Cash, 299, 33, 98}, Case{EShopMoney::Gold, 300, 80, 300},
                          Case{EShopMoney::Scroll, 5, 50, 5}})
        EXPECT_EQ(DrawRules::cardDrawPrice(c.money, c.price, c.percent), c.expected) << c.price << " at " << c.percent;
}

TEST(DrawRulesTest, APriceButtonNeverShowsLessThanOnePercent) {
    EXPECT_EQ(DrawRules::buttonPercent(100, 0), 100);
    EXPECT_EQ(DrawRules::buttonPercent(100, DrawRules::reductionOf(80)), 80);
    // A share of 20 takes 80 points off, more than the 50 there are, so the floor of 1 applies.
    EXPECT_EQ(DrawRules::buttonPercent(50, DrawRules::reductionOf(20)), 1) << "a reduction beyond the event's share";
}

TEST(DrawRulesTest, DuplicatesAreTheDrawnHeroesThatAnotherCopyMatches) {
    // The player held hero 7 before (instance 1); the draw brought 7, 7, 9 and 9 (instances 10 to 13).
    const std::vector<OwnedHero> owned{{1, 7}, {10, 7}, {11, 7}, {12, 9}, {13, 9}, {20, 4}};
    // Instance 1 is the 7 that stays, so 10 and 11 both go; no 9 was held before, so 13 is kept.
    EXPECT_THAT(DrawRules::findDuplicates(std::vector<int32_t>{10, 11, 12, 13}, owned),
                testing::ElementsAre(10, 11, 12))
        << "every new 7, and all but the last new 9";
    EXPECT_THAT(DrawRules::findDuplicates(std::vector<int32_t>{20}, owned), testing::IsEmpty()) << "the only 4";
    EXPECT_THAT(DrawRules::findDuplicates(std::vector<int32_t>{99, 10}, owned), testing::ElementsAre(10))
        << "an id the player does not hold is passed over";
}

TEST(DrawRulesTest, ALockedDuplicateIsNeverOfferedForSplitting) {
    // Drawn: 10 and 11, both copies of hero 7; 10 is locked, and the last drawn is not.
    const std::vector<OwnedHero> owned{{1, 7}, {10, 7, true}, {11, 7}};
    const std::vector<int32_t> drawn{10, 11};
    EXPECT_THAT(DrawRules::findDuplicates(drawn, owned), testing::ElementsAre(10, 11));
    // The lock does not change what counts as a duplicate; it only takes 10 out of the splittable
    // ones.
    EXPECT_THAT(DrawRules::findSplittable(drawn, owned), testing::ElementsAre(11));
}

TEST(DrawRulesTest, IdsGoInRowsOfThreeWithAShorterLast) {
    const std::vector<int32_t> seven{1, 2, 3, 4, 5, 6, 7};
    EXPECT_THAT(
        DrawRules::inRows(seven, 3),
        testing::ElementsAre(testing::ElementsAre(1, 2, 3), testing::ElementsAre(4, 5, 6), testing::ElementsAre(7)));
    EXPECT_THAT(DrawRules::inRows(std::vector<int32_t>{}, 3), testing::IsEmpty());
}

} // namespace
} // namespace qf
