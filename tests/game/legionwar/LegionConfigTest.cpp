/*
 * The guild war's settings are read from XML texts held in memory, and the parsed values, lookups
 * and failures are checked. The war file fills global values by name, the stronghold file gives a
 * list of types, and initialize reads the war file first and stops if it fails. A further test
 * covers the text for a troop's state, which needs only the translation catalogue.
 */
#include "game/legionwar/model/LegionConfig.h"

#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using testing::ElementsAre;

// Puts the given elements where the reader looks for them, inside Global; a file without that
// element is refused.
std::string warFile(std::string_view global) {
    return "<GuildWarCfg><Global>" + std::string(global) + "</Global></GuildWarCfg>";
}

TEST(LegionConfig, TheGlobalValuesAreReadByNameAndAMissingOneKeepsItsValueButTheNoticeInterval) {
    MemoryFiles files{{LegionConfig::kWarFile,
                       warFile("<m_nNoticeDuration>3</m_nNoticeDuration><m_nMaxTroopsNum>4</m_nMaxTroopsNum>"
                               "<m_nOpenLevel>20x</m_nOpenLevel><m_vSupportTime>[1800,3600,7200]</m_vSupportTime>")}};
    LegionConfig config;
    ASSERT_TRUE(config.readNewWarConfig());
    EXPECT_EQ(config.m_nMaxTroopsNum, 4);
    EXPECT_EQ(config.m_nOpenLevel, 20) << "the leading digits";
    EXPECT_EQ(config.m_nNoticeDuration, 3);
    EXPECT_THAT(config.m_vSupportTime, ElementsAre(1800, 3600, 7200));

    // The second file names only the support times. The troop number stays 4 from the first read,
    // while the notice interval falls from 3 to 0. An empty pair of brackets gives a list with one
    // 0, not an empty list, so an index of 0 is still valid.
    files.add(LegionConfig::kWarFile, warFile("<m_vSupportTime>[]</m_vSupportTime>"));
    ASSERT_TRUE(config.readNewWarConfig());
    EXPECT_EQ(config.m_nMaxTroopsNum, 4);
    EXPECT_EQ(config.m_nNoticeDuration, 0);
    EXPECT_THAT(config.m_vSupportTime, ElementsAre(0));
}

TEST(LegionConfig, AFileWithoutItsGlobalValuesFailsTheStartAndTheTypesAreNotRead) {
    const ToleratedError noGlobal{"GuildWarCfg.xml has no Global"};
    // The stronghold file is well formed, so a read count of 0 can only mean that initialize
    // stopped after the war file.
    MemoryFiles files{
        {LegionConfig::kWarFile, "<GuildWarCfg><Other/></GuildWarCfg>"},
        {LegionConfig::kHoldTypeFile, "<StrongholdTypeCfg><Data><m_iID>1</m_iID></Data></StrongholdTypeCfg>"}};
    LegionConfig config;
    EXPECT_FALSE(config.initialize());
    EXPECT_EQ(files.readCount(LegionConfig::kHoldTypeFile), 0);
}

TEST(LegionConfig, AnUnreadableFileIsLoggedAndFails) {
    const ToleratedError unread{"read GuildWarCfg.xml failed"};
    const NoFiles nothing;
    LegionConfig config;
    EXPECT_FALSE(config.initialize());
}

TEST(LegionConfig, TypesKeepFileOrderTakeTheirKindsPictureAndTheFirstOfAnIdWins) {
    const TestCatalog catalog{{"HOLD_MILL", "Mill"}};
    // Id 3 comes twice. Both rows stay in the list, which therefore has three entries, but a
    // lookup by id returns the earlier one, the mill.
    MemoryFiles files{{LegionConfig::kHoldTypeFile, R"(<StrongholdTypeCfg>
        <Data><m_iID>3</m_iID><m_iType>6</m_iType><m_sDisplayName>HOLD_MILL</m_sDisplayName>
              <m_vCostPoint>100,200</m_vCostPoint></Data>
        <Data><m_iID>4</m_iID><m_iType>9</m_iType></Data>
        <Data><m_iID>3</m_iID><m_iType>1</m_iType></Data>
    </StrongholdTypeCfg>)"}};
    LegionConfig config;
    ASSERT_TRUE(config.readNewWarHoldTypeConfig());
    ASSERT_EQ(config.getHoldTypes().size(), 3U);
    const LegionConfig::HoldTypeCfg* mill = config.getNewWarHoldTypeCfg(3);
    ASSERT_NE(mill, nullptr);
    EXPECT_EQ(mill->m_sDisplayName, "Mill");
    EXPECT_EQ(mill->m_sIcon, "formal_icon_a510");
    EXPECT_THAT(mill->m_vCostPoint, ElementsAre(100, 200));
    // A kind without a picture of its own gets the text null as its icon name, not an empty
    // string.
    EXPECT_EQ(config.getNewWarHoldTypeCfg(4)->m_sIcon, "null");
    // An id without a row gives a null pointer, so callers have to check before use.
    EXPECT_EQ(config.getNewWarHoldTypeCfg(5), nullptr);
}

// The last argument is the side: 0 attacks, 1 defends and -1 is none. State 1 needs it to choose
// its text, state 2 reads the same with or without it, and an unknown state gives an empty text.
TEST(LegionConfig, ATroopsStatusNamesItsSideOnlyWhereTheStateHasOne) {
    const TestCatalog catalog{{"LEGION_NEWWAR_GROUP_ITEM_C_TROOP_TYPE_NONE", "No orders"},
                              {"LEGION_NEWWAR_GROUP_ITEM_C_ATK_WALK_#0", "Attack in #0"},
                              {"LEGION_NEWWAR_GROUP_ITEM_C_DEF_WALK_#0", "Defend in #0"},
                              {"LEGION_NEWWAR_GROUP_ITEM_C_BACK_HOME_#0", "Home in #0"}};
    EXPECT_EQ(LegionConfig::getNewWarTroopStatus(1, 90, -1), "No orders");
    // Only the beginning is compared, which leaves open how the time in place of #0 is written.
    EXPECT_THAT(LegionConfig::getNewWarTroopStatus(1, 90, 0), testing::StartsWith("Attack in "));
    EXPECT_THAT(LegionConfig::getNewWarTroopStatus(1, 90, 1), testing::StartsWith("Defend in "));
    EXPECT_EQ(LegionConfig::getNewWarTroopStatus(2, 90, -1), LegionConfig::getNewWarTroopStatus(2, 90, 0));
    EXPECT_EQ(LegionConfig::getNewWarTroopStatus(7, 90, 0), "");
}

} // namespace
} // namespace qf
