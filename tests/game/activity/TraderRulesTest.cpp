/*
 * Checks the trader's rules for favour levels, order bonuses, order contents, rebates and tags.
 * Each call gets its whole input as arguments, so the tests share no state and can run in any
 * order.
 */
#include "game/activity/model/TraderRules.h"

#include "tests/support/Matchers.h"

// Without a catalog a key stands for its own text.

namespace qf {
namespace {

using namespace TraderRules;
using enum ERewardItemType;
using testing::ElementsAre;

TEST(TraderRules, TheFavourLevelIsTheFirstWhoseThresholdIsAboveThePoints) {
    const std::vector<MsgMysteryCfgRes::FavorLevel> levels = {{0, 100}, {1, 300}, {7, 600}};
    struct Case {
        int32_t points;
        std::string_view name;
        int32_t maximum;
    };
    // The threshold must be strictly above the points, so 300 passes over the level of 300 and
    // lands on 600. The number in the name is not always the level's id: id 7 gives 4, and points
    // past the last level give 3.
    const Case cases[] = {
        {0, "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_0", 100},
        {99, "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_0", 100},
        {150, "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_1", 300},
        {300, "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_4", 600},
        // Past every level the bar is full at the points themselves.
        {650, "MSGBOX_TRADER_MAIN_C_FAVOR_TYPE_3", 650},
    };
    for (const Case& each : cases) {
        const FavorLevel level = favorLevel(levels, each.points);
        EXPECT_EQ(level.nameKey, each.name) << each.points;
        EXPECT_EQ(level.maximum, each.maximum) << each.points;
    }
    // With no levels the points serve as the maximum, but never below 0.
    EXPECT_EQ(favorLevel({}, -5).maximum, 0);
}

TEST(TraderRules, TheFavourMultipleFollowsTheFestivalAndTheFirstOrder) {
    // The first flag brings in the factor 2 and a false second flag the factor 3. Both together
    // give 2 x 3 = 6, neither gives 1 and no text.
    EXPECT_EQ(orderBonus(true, false, 2, 3).multiple, 6);
    EXPECT_EQ(orderBonus(true, false, 2, 3).textKey, "MSGBOX_TRADER_ITEM_C_CELEBRATION_FIRST_ORDER");
    EXPECT_EQ(orderBonus(true, true, 2, 3).multiple, 2);
    EXPECT_EQ(orderBonus(false, false, 2, 3).multiple, 3);
    EXPECT_EQ(orderBonus(false, true, 2, 3).multiple, 1);
    EXPECT_TRUE(orderBonus(false, true, 2, 3).textKey.empty());
    EXPECT_TRUE(anyCelebrates({{.orderId = 1}, {.orderId = 2, .celebration = 1}}));
    EXPECT_FALSE(anyCelebrates({{.orderId = 1}}));
}

TEST(TraderRules, AnOrdersContentListsItsCellsTextsAndLines) {
    // Entries are split at the bars. A leading 0 marks a text with its arguments after colons, a
    // leading 1 an item as type, id and count. The entries "bad" and "1,1_0" lack parts and are
    // dropped without stopping the rest.
    const OrderContent content =
        parseContent("0,GEMS_#0_#1:120:5|1,2_101_1|3,5_1001_0|1,32_0_20|1,9_102_10|bad|1,1_0|1,0_0_500|1,32_0_30");
    // Cells go to the top as they are read; favour lines keep their order at the end, the others come first,
    // latest first; a count of 0 shows the id.
    EXPECT_THAT(content.cells, ElementsAre(RewardItem{CardPiece, 102, 10}, RewardItem{Card, 101, 1}));
    EXPECT_THAT(content.texts, ElementsAre("GEMS_120_5"));
    EXPECT_THAT(content.lines, ElementsAre(RewardItem{Gold, 0, 500}, RewardItem{Nothing, 1001, 1001},
                                           RewardItem{FavorScore, 0, 20}, RewardItem{FavorScore, 0, 30}));
    EXPECT_TRUE(parseContent("").cells.empty());
}

TEST(TraderRules, RebatesTagsAndKinds) {
    // The value is in hundredths; a whole result loses its decimals, and 5 is padded to 0.05.
    EXPECT_EQ(rebateText(250), "2.50");
    EXPECT_EQ(rebateText(300), "3");
    EXPECT_EQ(rebateText(5), "0.05");
    EXPECT_TRUE(isCellKind(Hero));
    EXPECT_FALSE(isCellKind(Cash));
    EXPECT_FALSE(isCellKind(FavorScore));

    EXPECT_EQ(tag(0, false).textKey, "MALL_FIRSTRECHARGE");
    EXPECT_TRUE(tag(0, false).shown);
    // The flag hides tag 0, while tag 2 stays visible with it set.
    EXPECT_FALSE(tag(0, true).shown);
    EXPECT_EQ(tag(3, true).textKey, "MALL_HOT");
    EXPECT_EQ(tag(2, true).textKey, "MALL_BONUS");
    EXPECT_TRUE(tag(2, true).shown);
}

} // namespace
} // namespace qf
