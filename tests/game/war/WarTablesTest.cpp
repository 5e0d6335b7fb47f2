/*
 * Checks how the war's two tables take in their data: JointWarCfg from text, a server answer and
 * rows passed in directly, WarDataConfig from XML that MemoryFiles provides. The input is kept
 * irregular, with repeated keys, absent fields and numbers out of range, so the expectations fix
 * which entry wins and where reading stops. The memory files have to exist before initialize()
 * runs.
 */
#include "game/war/model/JointWarCfg.h"
#include "game/war/model/WarDataConfig.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(JointWarCfg, TheDayChangeTimeIsReadAsHoursMinutesAndSeconds) {
    // 20:30 gives 20 * 3,600 + 30 * 60 = 73,800. A field that is no number counts as 0, a fourth
    // field is ignored, and 999999 hours, too many seconds for 32 bits, stops at the limit instead
    // of wrapping.
    const struct {
        std::string_view text;
        int seconds;
    } cases[] = {
        {"20:30", 73'800},       {"5:00:30", 18'030},      {"0:0:0", 0}, {"", 0}, {"1:2:3:4", 3'723}, {"x:30", 1'800},
        {"999999:0", INT32_MAX}, {"-999999:0", INT32_MIN},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(JointWarCfg::parseDayTime(expected.text), expected.seconds) << expected.text;
}

TEST(JointWarCfg, AReliveConfigurationOverwritesTheLastAndTowerLevelsAnswerTheirFirstEntry) {
    JointWarCfg config;
    MsgGetBattleConfigRes answer;
    answer.dayChangeTime = "5:00";
    answer.cardRevivePrice = 3;
    answer.ticketUnit = 4;
    config.setReliveConfig(answer);
    answer.dayChangeTime = "20:30";
    config.setReliveConfig(answer);
    EXPECT_EQ(config.m_dayChangeSeconds, 73'800);
    EXPECT_EQ(config.m_cardRelivePrice, 3);
    // The pack price is divided by the answer's ticketUnit: 42 / 4 drops its remainder and gives
    // 10.
    config.setHornPackPrice(42);
    EXPECT_EQ(config.m_hornUnitPrice, 10);

    // Tower level 2 comes twice, so its buffValue tells which row answers. The highest
    // contribution level, 7, stands between 3 and 1, so taking the first or the last row would
    // miss it.
    config.initialize({}, {{2, 1, 10, 100}, {2, 1, 20, 200}}, {{3, 1, 5, 50}, {7, 2, 9, 90}, {1, 1, 1, 10}});
    ASSERT_NE(config.getTowerLevelCfg(2), nullptr);
    EXPECT_EQ(config.getTowerLevelCfg(2)->buffValue, 10);
    EXPECT_EQ(config.getTowerLevelCfg(4), nullptr);
    EXPECT_EQ(config.m_maxContributionLevel, 7);
    EXPECT_TRUE(config.m_towerCfgLoaded);
}

class WarDataConfigTest : public testing::Test {
protected:
    ~WarDataConfigTest() override { table.terminate(); }

    WarDataConfig table;
};

TEST_F(WarDataConfigTest, QuestsReadUntilOneLacksItsIdAndALaterQuestOfTheSameIdWins) {
    const MemoryFiles files{
        {WarDataConfig::kQuestFile, "<r><BattleQuest><TaskId>1</TaskId><ItemName>A</ItemName></BattleQuest>"
                                    "<BattleQuest><TaskId>1</TaskId><ItemName>B</ItemName></BattleQuest>"
                                    "<BattleQuest><ItemName>C</ItemName></BattleQuest>"
                                    "<BattleQuest><TaskId>2</TaskId></BattleQuest></r>"},
        {WarDataConfig::kPowerFightFile, "<r><record><itemnum>3</itemnum><itemid>7</itemid></record>"
                                         "<record><itemtype>2</itemtype><itemnum>1</itemnum><itemid>9</itemid></record>"
                                         "</r>"}};
    // The quest without a TaskId ends the reading but does not fail the load, which is why quest 2
    // behind it is not found.
    ASSERT_TRUE(table.initialize());
    ASSERT_NE(table.getWarTastInfoById(1), nullptr);
    EXPECT_EQ(table.getWarTastInfoById(1)->name, "B");
    EXPECT_EQ(table.getWarTastInfoById(2), nullptr);
    EXPECT_EQ(table.getPowerFightAwards(),
              (std::vector<RewardItem>{{ERewardItemType::Nothing, 7, 3}, {ERewardItemType::Card, 9, 1}}));
}

TEST_F(WarDataConfigTest, APowerFightRewardWithoutItsItemFailsTheLoad) {
    const MemoryFiles files{{WarDataConfig::kQuestFile, "<r/>"},
                            {WarDataConfig::kPowerFightFile,
                             "<r><record><itemnum>3</itemnum><itemid>7</itemid></record>"
                             "<record><itemnum>1</itemnum></record></r>"}};
    EXPECT_FALSE(table.initialize());
    // The record read before the incomplete one stays in the list, so a failed load does not mean
    // an empty one.
    EXPECT_EQ(table.getPowerFightAwards().size(), 1U);
}

} // namespace
} // namespace qf
