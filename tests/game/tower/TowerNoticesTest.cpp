/*
 * Checks which notices a tower result and a grace award turn into, in what order, and with which
 * titles and doubled marks. Each test fills a message, calls the announcing function, and reads
 * what the recording prompts took down, either as short texts or as the notice itself. The prompts
 * gather notices until they are cleared, so a test that announces several times has to clear them
 * or count on. One test closes the message boxes first and expects silence.
 */
#include "game/tower/view/TowerNotices.h"

#include "game/common/view/MsgboxMgr.h"
#include "gui/layout/UiParser.h"
#include "protocol/messages/Tower.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/RecordingPrompts.h"
#include "tests/support/RewardFaceParsers.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

/// The notices of a tower fight and of its grace award, as the reward box would queue them.
class TowerNoticesTest : public RewardNoticesTest {};

// The notices follow a fixed order of kinds, not the order in which the fields are set here: the
// universal pieces come last, after the energy and the scrolls.
TEST_F(TowerNoticesTest, AFightResultTellsOfAllButItsGoldExperienceAndScoreInTheirOrder) {
    MsgTowerFightResult result;
    result.gold = 1500;
    result.exp = 60;
    result.towerScore = 120;
    result.cash = 5;
    result.horous = 7;
    result.crusadeScore = 3;
    result.reward17Amount = 4;
    result.gems = {{11, 2}, {12, 1}};
    result.materials = {{21, 3}};
    result.energy = 9;
    result.scrolls = 2;
    result.universalPieces = {{5, 1}};
    announceTowerFightResult(result);

    // A tip reads as its type, then id and count. A plain sum has no id and shows its amount
    // twice, as in 5x5, while gem 11 with a count of 2 reads 11x2. Each gem gets a tip of its own.
    EXPECT_THAT(prompts.described(),
                testing::ElementsAre("tip 7 5x5", "tip 9 7x7", "tip 10 3x3", "amount 14 4", "tip 16 11x2",
                                     "tip 16 12x1", "tip 13 21x3", "tip 11 9x9", "tip 6 2x2", "tip 25 5x1"));
}

TEST_F(TowerNoticesTest, AGraceAwardComesUnderItsTitleWithTheDropAdjustCarriedAndTheBonusShown) {
    const TestCatalog catalog{{"TOWER_REWARD_C_GRACE_TITLE", "Grace"}};
    for (const DropAdjust& adjust : kDropAdjusts) {
        SCOPED_TRACE(adjust.adjustType);
        // The rounds share one recorder, and the notices below are found by index, so each round
        // must start from an empty list.
        prompts.notices.clear();
        ExtraAwards awards = coinsAdjustedBy(adjust);
        awards.cash = 6;
        awards.turntablePoints = 3;
        announceTowerGraceAward(awards);

        // An assertion and not an expectation, because the lines after it reach into the list by
        // index and rely on the kind of each notice.
        ASSERT_THAT(prompts.described(), testing::ElementsAre("coins 800", "tip 7 6x6", "tip 35 3x3"));
        EXPECT_EQ(expectCoinsCarry(adjust).title, "Grace");
        EXPECT_EQ(std::get<RewardTip>(prompts.notices[1]).title, "Grace");
        // The title covers the coins and the cash, but the turntable points come without one.
        EXPECT_TRUE(std::get<RewardTip>(prompts.notices[2]).title.empty());
    }
}

TEST_F(TowerNoticesTest, AGraceAwardTellsArtifactPiecesAsPieces) {
    ExtraAwards awards;
    awards.artifacts = {{301, 1}};
    awards.artifactPieces = {{302, 4}};
    announceTowerGraceAward(awards);
    EXPECT_THAT(prompts.described(), testing::ElementsAre("tip 39 301x1", "tip 40 302x4"));
}

// A fight's doubled gold is the battle result panel's to show; the coins that come later, from elsewhere, were not
// doubled.
TEST_F(TowerNoticesTest, AFightsDoubledMarksEndWithItsOwnNotices) {
    MsgTowerFightResult result;
    result.gold = 1500;
    result.goldDoubled = true;
    result.cash = 5;
    result.cashDoubled = true;
    announceTowerFightResult(result);
    // The gold makes no notice of its own, so the cash is the only one. It still carries both
    // marks, since they describe the whole fight.
    ASSERT_EQ(prompts.marksOf.size(), 1U);
    EXPECT_TRUE(prompts.marksOf[0].cash);
    EXPECT_TRUE(prompts.marksOf[0].gold);

    announce(CoinsAndExpTip{.coins = 500});
    ASSERT_EQ(prompts.marksOf.size(), 2U);
    EXPECT_FALSE(prompts.marksOf[1].gold);
    EXPECT_FALSE(prompts.marksOf[1].cash);
}

TEST_F(TowerNoticesTest, AResultThatArrivesAfterTheBoxesAreGoneTellsNothing) {
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    // Both ways of announcing are tried while the manager is down, each with several kinds of
    // reward.
    boxes.terminate();
    MsgTowerFightResult result;
    result.cash = 5;
    result.oreScore = 3;
    result.cardPieces = {{101, 2}};
    announceTowerFightResult(result);
    ExtraAwards awards;
    awards.coins = 800;
    awards.oreScore = 2;
    awards.heroPieces = {{201, 1}};
    announceTowerGraceAward(awards);
    // The list is read only after the boxes are open again, so a notice that had merely been held
    // back would show.
    boxes.reopen();

    EXPECT_TRUE(prompts.notices.empty());
}

} // namespace
} // namespace qf
