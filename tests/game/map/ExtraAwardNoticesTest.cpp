#include "game/map/view/ExtraAwardNotices.h"

#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/RewardFaceParsers.h"

namespace qf {
namespace {

class ExtraAwardNoticesTest : public RewardNoticesTest {};

// The drop adjust goes with the coins only when the server says the drops were adjusted.
TEST_F(ExtraAwardNoticesTest, TheCoinsCarryTheDropAdjustOfTheirKindAndTheBonus) {
    for (const DropAdjust& adjust : kDropAdjusts) {
        SCOPED_TRACE(adjust.adjustType);
        prompts.notices.clear();
        announceExtraAwards(coinsAdjustedBy(adjust));

        ASSERT_THAT(prompts.described(), testing::ElementsAre("coins 800"));
        expectCoinsCarry(adjust);
    }
}

} // namespace
} // namespace qf
