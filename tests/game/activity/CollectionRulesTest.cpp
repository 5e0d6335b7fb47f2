/*
 * Checks when a collection of five slots can be collected and which lines light up between its met
 * slots. The rules work on a plain list of flags, one for each slot.
 */
#include "game/activity/model/CollectionRules.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::IsEmpty;
using Line = std::pair<int32_t, int32_t>;

TEST(CollectionRulesTest, LinesJoinEveryPairOfMetSlotsAndOnlyAllMetSlotsCollect) {
    struct Case {
        CollectionRules::SlotStates met;
        bool collects;
        // An empty list here skips the comparison, so such a case checks only whether it collects.
        // The lines of those cases are checked after the loop.
        std::vector<Line> lines;
    };
    // In the second case the first and third slots are met. Lines number the slots from 1 and run
    // both ways, hence 1 to 3 and 3 to 1.
    const Case cases[] = {
        {{true, true, true, true, true}, true, {}},
        {{true, false, true, false, false}, false, {{1, 3}, {3, 1}}},
        {{false, false, false, false, true}, false, {}},
    };
    for (const Case& expected : cases) {
        EXPECT_EQ(CollectionRules::canCollect(expected.met), expected.collects);
        const auto lines = CollectionRules::litLines(expected.met);
        if (!expected.lines.empty())
            EXPECT_EQ(lines, expected.lines);
    }
    // Five met slots light each ordered pair: twenty lines, none from a slot to itself.
    const auto all = CollectionRules::litLines({true, true, true, true, true});
    EXPECT_EQ(all.size(), 20U);
    EXPECT_TRUE(std::ranges::none_of(all, [](const Line& line) { return line.first == line.second; }));
    EXPECT_THAT(CollectionRules::litLines({false, false, false, false, true}), IsEmpty());
    EXPECT_TRUE(CollectionRules::isSatisfied(0, 0)) << "an empty slot asks for nothing";
    EXPECT_FALSE(CollectionRules::isSatisfied(1, 2));
}

} // namespace
} // namespace qf
