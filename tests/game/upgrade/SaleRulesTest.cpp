/*
 * Checks the rules of selling as plain functions: how a click or a select-all changes the chosen
 * ids, what skill cards and heroes bring, and how a large gem sale is cut into marked parts.
 * Selections are passed in and returned as new values, so no case depends on another.
 */
#include "game/upgrade/model/SaleRules.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Selection = SaleRules::Selection;

TEST(SaleRules, ASelectionFollowsTheBoxes) {
    const Selection chosen{1, 2};
    EXPECT_EQ(SaleRules::toggle(chosen, 3, false, true, true), (Selection{1, 2, 3}));
    // With the last flag off, the new id replaces the whole selection instead of joining it.
    EXPECT_EQ(SaleRules::toggle(chosen, 3, false, true, false), Selection{3}) << "without select-all, one at a time";
    EXPECT_EQ(SaleRules::toggle(chosen, 2, true, true, true), Selection{1}) << "a shown mark is taken off";
    EXPECT_EQ(SaleRules::toggle(chosen, 2, false, false, true), Selection{1});

    const auto isLocked = [](int64_t id) { return id == 5; };
    // The locked 5 is passed over, and 9, chosen earlier but not in this list, stays. Taking the
    // marks off again removes 4 and 6 and leaves 9.
    EXPECT_EQ(SaleRules::selectAll({9}, {4, 5, 6}, true, isLocked), (Selection{4, 6, 9}));
    EXPECT_EQ(SaleRules::selectAll({4, 6, 9}, {4, 5, 6}, false, isLocked), Selection{9});
}

TEST(SaleRules, SkillPointsGrowWithStarAndLevel) {
    struct Case {
        int star, level, points;
    };
    // The last two rows lie outside one to five stars and give 0, whatever the level.
    for (const auto [star, level, points] :
         {Case{1, 1, 1}, Case{3, 1, 1}, Case{5, 1, 2}, Case{4, 5, 12}, Case{5, 10, 110}, Case{0, 5, 0}, Case{6, 5, 0}})
        EXPECT_EQ(SaleRules::skillCardPoints(star, level), points) << star << " stars, level " << level;
}

TEST(SaleRules, AHerosHonourCountsItsStarSkillAndFirstThreeInnates) {
    EXPECT_EQ(SaleRules::heroSellPrice({.star = 3, .sellPrice = 100, .skillLevel = 1, .innateLevels = {1, 1, 1}}), 850);
    // The sell price is 0 here, so all of the 6939 comes from the star, the skill and the innates.
    EXPECT_EQ(SaleRules::heroSellPrice({.star = 4, .sellPrice = 0, .skillLevel = 3, .innateLevels = {2, 1, 1}}), 6939);
    // A skill that cannot be found loses only its own term.
    EXPECT_EQ(SaleRules::heroSellPrice({.star = 3, .sellPrice = 100, .skillLevel = 0, .innateLevels = {2, 0, 1}}),
              1047);
}

TEST(SaleRules, GemsGoInPartsOfAHundred) {
    // Keeps just the marker and the size of each part. The ids are all 7, so the sizes also show
    // that equal ids are not merged.
    const auto kinds = [](int count) {
        std::vector<std::pair<BatchMarker, size_t>> parts;
        for (const SaleRules::GemSalePart& part : SaleRules::splitGemSale(std::vector<int32_t>(count, 7)))
            parts.emplace_back(part.kind, part.ids.size());
        return parts;
    };
    EXPECT_THAT(kinds(250), ElementsAre(Pair(BatchMarker::First, 100), Pair(BatchMarker::Middle, 100),
                                        Pair(BatchMarker::Last, 50)));
    // Exactly one full part is marked Last, without a First before it and without an empty part
    // after it.
    EXPECT_THAT(kinds(100), ElementsAre(Pair(BatchMarker::Last, 100)));
    EXPECT_THAT(kinds(101), ElementsAre(Pair(BatchMarker::First, 100), Pair(BatchMarker::Last, 1)));
    EXPECT_TRUE(kinds(0).empty());
}

} // namespace
} // namespace qf
