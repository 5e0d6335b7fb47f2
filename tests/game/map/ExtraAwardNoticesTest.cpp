#include "game/map/view/ExtraAwardNotices.h"

#include "gui/layout/UiParser.h"
#include "protocol/records/ExtraAwards.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/RewardFaceParsers.h"

namespace qf {
namespace {

class ExtraAwardNoticesTest : public RewardNoticesTest {};

// The drop adjust goes with the coins only when the server says the drops were adjusted.
TEST_F(ExtraAwardNoticesTest, TheCoinsCarryTheDropAdjustOfTheirKindAndTheBonus) {
    const struct {
        int32_t adjustType;
        int32_t carried;
    } cases[] = {{1, 150}, {3, 0}};
    for (const auto& adjust : cases) {
        SCOPED_TRACE(adjust.adjustType);
        prompts.notices.clear();
        ExtraAwards awards;
        awards.coins = 800;
        awards.exp = 40;
        awards.adjustType = adjust.adjustType;
        awards.adjustPercent = 150;
        awards.expBonus = 20;
        announceExtraAwards(awards);

        ASSERT_THAT(prompts.described(), testing::ElementsAre("coins 800"));
        const auto& coins = std::get<CoinsAndExpTip>(prompts.notices[0]);
        EXPECT_EQ(coins.experience, 40);
        EXPECT_EQ(coins.extraValue, adjust.carried);
        EXPECT_EQ(coins.bonusPercent, 20);
    }
}

} // namespace
} // namespace qf
