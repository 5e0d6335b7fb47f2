/*
 * Checks how the game's constants and reward tables are read from six XML files, and what an
 * absent, odd or damaged entry gives instead. The fixture serves the files from memory, all of
 * them readable and nearly empty. A test rewrites the ones it is about, calls initialize() to read
 * them, and then looks values up in the same config. Errors that a test foresees are declared
 * before the call that logs them.
 */
#include "game/common/model/DefineConfig.h"

#include "base/StringBuilder.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <optional>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ERewardItemType;

class DefineConfigTest : public testing::Test {
protected:
    DefineConfigTest() {
        for (const char* name : {"DropBoxDesc", "MazeReward", "mapAward", "NormalBuyCost", "RewardPool"})
            write(name, "");
        write("define", kLists);
    }

    /// Without them each list logs that its empty text is no JSON.
    static constexpr const char* kLists = "<Global><CardExpFactors>[]</CardExpFactors>"
                                          "<CardSkillExpFactors>[]</CardSkillExpFactors>"
                                          "<CardSkillExpWreck>[]</CardSkillExpWreck></Global>";

    // Adds the root element, so callers pass just its content. Writing a name again replaces the
    // earlier text, which is how a test overrides the constructor's defaults.
    void write(const char* name, std::string_view rows) {
        files.add(formatText("configs/#0.xml", name), formatText("<root>#0</root>", rows));
    }

    // Declared before config, so the files are there first and are destroyed last.
    MemoryFiles files;
    DefineConfig config;
};

TEST_F(DefineConfigTest, ReadsConstantsOverTheirDefaults) {
    write("define", R"(<Global><GiftMaxOpenCount>0</GiftMaxOpenCount><MazeImproveBoxCu>20</MazeImproveBoxCu>
        <MazeImproveBoxAgMoneyType>0</MazeImproveBoxAgMoneyType><CardExpFactors>[10, 20, "x", 30]</CardExpFactors>
        <CardSkillExpWreck>[1,</CardSkillExpWreck></Global>
        <NormalBuy><BuyBattleTicketCountLimit>4</BuyBattleTicketCountLimit></NormalBuy>)");
    // CardExpFactors parses and merely drops its "x". CardSkillExpWreck breaks off and
    // CardSkillExpFactors is absent, hence one error with the cut text and one with empty text.
    // Neither makes initialize() fail.
    const ExpectedError badList("parse failed: [1,.");
    const ExpectedError absentList("parse failed: .");
    ASSERT_TRUE(config.initialize());
    // A 0 in the file does not replace this default. CashToHonor, on the next line, is not in the
    // file at all.
    EXPECT_EQ(config.GiftMaxOpenCount, 999);
    EXPECT_EQ(config.CashToHonor, 10);
    EXPECT_THAT(config.CardExpFactors, ElementsAre(10, 20, 30));
    EXPECT_EQ(config.getUpdateCostByLv(1), 20);
    EXPECT_EQ(config.getUpdateCostTypeByLv(1), money_type::Cash);
    EXPECT_EQ(config.getUpdateCostTypeByLv(2), money_type::Gold);
    // Lookups that find nothing give a neutral value: 0 for level 7 and for buy type -1, an empty
    // langeName, and an empty pool when no pools were read.
    EXPECT_EQ(config.getUpdateCostByLv(7), 0);
    EXPECT_EQ(config.getMaxCountByType(E_NORMAL_BUY_TYPE{24}), 4);
    EXPECT_EQ(config.getMaxCountByType(E_NORMAL_BUY_TYPE{-1}), 0);
    EXPECT_EQ(config.getLange(1).langeName, "");
    EXPECT_THAT(config.getRewardPool("SevenDay"), IsEmpty());
}

TEST_F(DefineConfigTest, LoadsOnceAndALaterCallSucceedsEvenAfterAFailure) {
    write("MazeReward", "<Item><MazeId>1</MazeId></Item>");
    // The maze row makes the load fail, and reading stops there: mapAward is not opened.
    EXPECT_FALSE(config.initialize());
    EXPECT_EQ(files.readCount("configs/mapAward.xml"), 0);
    // The table list calls it again and goes on to the other tables.
    EXPECT_TRUE(config.initialize());
    EXPECT_EQ(files.readCount("configs/MazeReward.xml"), 1);
    // Only after terminate() are the tables read again. So define is read twice in all, once by
    // the failed load and once by the first call after this line; the last call adds nothing.
    config.terminate();
    write("MazeReward", "");
    EXPECT_TRUE(config.initialize());
    EXPECT_TRUE(config.initialize());
    EXPECT_EQ(files.readCount("configs/define.xml"), 2);
}

TEST_F(DefineConfigTest, ReadsGiftSlots) {
    write("DropBoxDesc", R"(<Data><m_iID>1</m_iID>
        <m_eItem1Type>2</m_eItem1Type><m_iItem1IDOrValue>1001</m_iItem1IDOrValue>
        <m_iItem2IDOrValue>1001_2~5</m_iItem2IDOrValue>
        <m_iItem3IDOrValue>1001_2_3</m_iItem3IDOrValue>
        <m_iItem4IDOrValue>1001_0</m_iItem4IDOrValue>
        <m_eItem5Type>5</m_eItem5Type><m_iItem5IDOrValue>9</m_iItem5IDOrValue>
        <m_eItem7Type>1</m_eItem7Type><m_iItem7IDOrValue>500~800</m_iItem7IDOrValue></Data>
        <Data><m_iID>1</m_iID></Data>)");
    ASSERT_TRUE(config.initialize());
    using Item = DefineConfig::GiftItem;
    // Six slots have a value, four items come out, in slot order. "1001_2~5" is id 1001 with a
    // count from 2 to 5, and is a Card although slot 2 names no type. "500~800" gives its lower
    // end as the value too. Slot 5 yields nothing, the missing slot 6 does not stop slot 7 from
    // being read, and the second row with id 1 changes nothing.
    EXPECT_THAT(config.getGiftInfoById(1)->items, ElementsAre(Item{Card, 1001, 1, 0}, Item{Card, 1001, 2, 5},
                                                              Item{Card, 1001, 1, 0}, Item{Cash, 500, 500, 800}));
    // An unknown id gives null, not an empty gift, so callers have to check.
    EXPECT_EQ(config.getGiftInfoById(2), nullptr);
}

TEST_F(DefineConfigTest, PricesRiseWithThePurchasesAndStayAtTheHighest) {
    const auto cost = [](int times, int price) {
        return formatText("<cost><BuyType>1</BuyType><BuyTimes>#0</BuyTimes><NormalCost>#1</NormalCost>"
                          "<VipCost>#2</VipCost></cost>",
                          times, price, price / 2);
    };
    write("NormalBuyCost", cost(1, 10) + cost(3, 50) + cost(5, 20));
    ASSERT_TRUE(config.initialize());
    // A purchase takes the next row at or above it: the second finds the row for 3 and costs 50.
    // The ninth is beyond all rows and costs the highest price, 50, not the 20 of the last row.
    // VIP prices come from the same rows, here at half.
    for (const auto& [purchase, price] : {std::pair{1, 10}, {2, 50}, {5, 20}, {9, 50}}) {
        EXPECT_EQ(config.getCostByTimes(E_NORMAL_BUY_TYPE::Energy, purchase, false), price);
        EXPECT_EQ(config.getCostByTimes(E_NORMAL_BUY_TYPE::Energy, purchase, true), price / 2);
    }
    // A buy type without rows costs 0.
    EXPECT_EQ(config.getCostByTimes(E_NORMAL_BUY_TYPE::Plunder, 1, false), 0);
}

TEST_F(DefineConfigTest, GathersMapAwardsAndPools) {
    write("mapAward",
          R"(<mapAward><mapId>7</mapId><reqstars>10</reqstars></mapAward><mapAward><mapId>3</mapId></mapAward>
        <mapAward><mapId>7</mapId><reqstars>20</reqstars></mapAward>)");
    write("RewardPool", R"(<Record key="B"/><Record><data/></Record>
        <Record key="A"><data><itemtype>2</itemtype><itemid>5</itemid><itemnum>3</itemnum></data></Record>)");
    ASSERT_TRUE(config.initialize());
    // The count is the highest map id, not the number of maps: the rows name only 7 and 3. The two
    // rows for map 7 are gathered under one entry, in file order.
    EXPECT_EQ(config.getMapCount(), 7);
    EXPECT_EQ(config.getMapAwardById(7)->awards.at(1).reqstars, 20);
    EXPECT_THAT(config.getRewardPool("B"), IsEmpty());
    EXPECT_EQ(config.getRewardPool("A").at(0).count, 3);
    // A name that no pool has gives the pool whose name sorts first.
    EXPECT_EQ(&config.getRewardPool("unknown"), &config.getRewardPool("A"));
    // Because of that fallback a pool handed back does not prove that the name exists; this is the
    // call that tells.
    EXPECT_TRUE(config.hasRewardPool("B"));
    EXPECT_FALSE(config.hasRewardPool("unknown"));
}

TEST_F(DefineConfigTest, ReadsTheIntegersOfAnyJsonValue) {
    // Numbers are added behind what the list holds, here a 7. Of an array only whole numbers
    // count, so 2.5 is skipped and not rounded, and text after the closing bracket is ignored.
    // Other JSON values parse and add nothing. A text that fails adds nothing either, not even the
    // 1 it begins with.
    const struct {
        std::string_view text;
        bool isParsed;
        std::vector<int> list;
    } cases[] = {
        {"[1, 2.5, -3] // kept", true, {7, 1, -3}},
        {"[1, 2] x", true, {7, 1, 2}},
        {"5", true, {7}},
        {R"({"a": 1})", true, {7}},
        {"", false, {7}},
        {"[1,", false, {7}},
    };
    for (const auto& [text, isParsed, list] : cases) {
        std::vector<int> read{7};
        std::optional<ExpectedError> error;
        if (!isParsed)
            error.emplace(formatText("parse failed: #0.", text));
        EXPECT_EQ(DefineConfig::initIntJsonArray(read, text), isParsed) << text;
        EXPECT_EQ(read, list) << text;
    }
}

TEST_F(DefineConfigTest, AnAbsentListFailsToParseAndStaysEmpty) {
    write("define", "<Global><CardExpFactors>[4]</CardExpFactors></Global>");
    const ExpectedError absent("parse failed: .");
    ASSERT_TRUE(config.initialize());
    // One error for each of the two lists that this version of define leaves out.
    EXPECT_EQ(absent.count(), 2);
    EXPECT_THAT(config.CardExpFactors, ElementsAre(4));
    EXPECT_THAT(config.CardSkillExpFactors, IsEmpty());
    EXPECT_THAT(config.CardSkillExpWreck, IsEmpty());
}

TEST_F(DefineConfigTest, OnlyTheConstantsMazeRewardsAndPoolsFailAsErrors) {
    const struct {
        const char* name;
        bool isError;
    } cases[] = {{"define", true},    {"DropBoxDesc", false},   {"MazeReward", true},
                 {"mapAward", false}, {"NormalBuyCost", false}, {"RewardPool", true}};
    for (const auto& [name, isError] : cases) {
        files.add(formatText("configs/#0.xml", name), "<root>");
        const std::string line = formatText("parse #0.xml failed", name);
        // A line at debug level that the test did not expect passes; an error fails it.
        const std::optional<ExpectedError> error =
            isError ? std::optional<ExpectedError>(std::in_place, line) : std::nullopt;
        // A new config for each table, since a second initialize() on the same one would return
        // true without reading.
        EXPECT_FALSE(DefineConfig().initialize()) << name;
        EXPECT_THAT(LogGuard::lines(), testing::Contains(line));
        // Mended before the next pass, or this table would fail that load as well. define gets its
        // lists back, so that they log no errors of their own.
        write(name, name == std::string_view("define") ? kLists : "");
    }
}

} // namespace
} // namespace qf
