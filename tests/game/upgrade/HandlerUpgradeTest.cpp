/*
 * Runs the process-wide upgrade handler on level tables held in memory and checks what it loads,
 * what it logs on failure, and what survives a reset or its end. The tests share that one object,
 * so a test that reads table values loads its own rows first. The path goes from XML text through
 * readUpgradeConfig, or initialize in the last test, to the experience getters.
 */
#include "game/upgrade/model/HandlerUpgrade.h"

#include "base/events/Subscriptions.h"
#include "game/login/model/FeatureSwitches.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Cards.h"
#include "tests/support/Deliver.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

std::string row(int level, int first) {
    // Builds one level's row with a value for each of the five stars, as multiples of the first:
    // row(0, 10) holds 10, 20, 30, 40 and 50.
    std::string text = "<Data><m_iLevel>" + std::to_string(level) + "</m_iLevel>";
    for (int star = 1; star <= 5; ++star)
        text += "<m_iStar" + std::to_string(star) + ">" + std::to_string(first * star) + "</m_iStar" +
                std::to_string(star) + ">";
    return text + "</Data>";
}

TEST(HandlerUpgrade, TheFirstRowOfALevelWinsAndAnIncompleteRowEndsTheTable) {
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    MemoryFiles files{{HandlerUpgrade::kLevelExpFile, "<t>" + row(0, 10) + row(1, 20) + row(0, 99) + "</t>"}};
    ASSERT_TRUE(upgrade.readUpgradeConfig());
    EXPECT_EQ(upgrade.GetCardGainExp(0, 3), 30);
    EXPECT_EQ(upgrade.GetCardGainExp(1, 5), 100);
    EXPECT_EQ(upgrade.GetCardGainExp(2, 1), 0);
    // A static call that still reads the table just loaded: one star at level 2 adds the rows of
    // levels 0 and 1, then the 5 in hand.
    EXPECT_EQ(HandlerUpgrade::GetCardExp(1, 3, 2, 5).invested, 10 + 20 + 5);

    // Level 1 lacks stars 2 to 5, so reading stops there and reports failure. Level 0 stays, level
    // 2 is not reached, and the rows of the load before are gone.
    files.add(HandlerUpgrade::kLevelExpFile,
              "<t>" + row(0, 10) + "<Data><m_iLevel>1</m_iLevel><m_iStar1>5</m_iStar1></Data>" + row(2, 30) + "</t>");
    EXPECT_FALSE(upgrade.readUpgradeConfig());
    EXPECT_EQ(upgrade.levelExpTable().size(), 1U);

    // A table without rows is a valid one: it loads and replaces what was held.
    files.add(HandlerUpgrade::kLevelExpFile, "<t/>");
    EXPECT_TRUE(upgrade.readUpgradeConfig());
    EXPECT_TRUE(upgrade.levelExpTable().empty());
}

TEST(HandlerUpgrade, AMissingOrBrokenTableStopsTheStart) {
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    const NoFiles nothing;
    MemoryFiles files;
    EXPECT_FALSE(upgrade.readUpgradeConfig());
    // The file is found now but its tags are not closed, so this read fails at the parsing and
    // logs a different line from the first.
    files.add(HandlerUpgrade::kLevelExpFile, "<t><Data>");
    EXPECT_FALSE(upgrade.readUpgradeConfig());
    EXPECT_THAT(LogGuard::lines(), testing::IsSupersetOf({testing::HasSubstr("load CardLevelUpExp.xml failed"),
                                                          testing::HasSubstr("parse CardLevelUpExp.xml failed")}));
}

TEST(HandlerUpgrade, ARestartShowsTheSkillUpgradeAgain) {
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    // Hidden first, so that the check after the reset proves that reset itself shows it again.
    FeatureSwitches::getInstance()->set(Feature::Skill, false);
    ASSERT_FALSE(HandlerUpgrade::isSkillUpgradeShown());
    upgrade.reset();
    EXPECT_TRUE(HandlerUpgrade::isSkillUpgradeShown());
}

// The handler lives as long as the process: its end leaves the table read and the results heard.
TEST(HandlerUpgrade, ItsEndLeavesTheTableAndTheResultsHeard) {
    HandlerUpgrade& upgrade = *HandlerUpgrade::getInstance();
    MemoryFiles files{{HandlerUpgrade::kLevelExpFile, "<t>" + row(0, 10) + "</t>"}};
    IMsgMgr::getInstance()->initialize();
    // No direct call to readUpgradeConfig here: the row checked below comes in through initialize.
    ASSERT_TRUE(upgrade.initialize());
    EventProbe probe;
    Subscriptions listening{probe};
    int sales = 0;
    listening.listen(upgrade, HandlerUpgradeEvent::CARD_SELL_UPDATE, [&sales] { ++sales; });

    upgrade.terminate();
    EXPECT_EQ(upgrade.GetCardGainExp(0, 3), 30);
    // Sent after terminate: the sale still has to reach the handler and come out as its event.
    deliverMessage(MsgSellCardResult{});
    EXPECT_EQ(sales, 1);

    // What a new process would find.
    IMsgMgr::getInstance()->unsubscribeMessage(&upgrade);
    IMsgMgr::getInstance()->terminate();
}

} // namespace
} // namespace qf
