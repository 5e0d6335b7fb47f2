/*
 * Reads the ruins' values, the card prices and the recommendations from in-memory XML and checks
 * how odd rows are treated. Each test uses a table of its own. The values and the prices are
 * loaded together by initialize(), the recommendations by a separate call that works without it.
 */
#include "game/gods/model/PvpGodsConfig.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// The values stand directly under the root here; another test puts them inside a Data element, and
// both forms are read.
constexpr const char* kValues = R"(<GodRuins><SearchCost>1000</SearchCost><Star>3</Star><OffenceLvl>5</OffenceLvl>
    <MaxPlunderCountPerDay>2</MaxPlunderCountPerDay></GodRuins>)";

// Row 200 has both prices and its cash of 20 wins; row 100 has a cash of 0 and so costs 50 energy.
// The second row 100 is ignored, or the price would be 9. The row without an id stops the reading,
// so 300 after it is never reached.
TEST(PvpGodsTables, APriceIsInCashWhereTheRowAsksForCashAndTheFirstOfTwoRowsStands) {
    const MemoryFiles files{{"configs/GodRuins.xml", kValues}, {"configs/GodRuinsCardPiece.xml", R"(<r>
        <Data><m_iID>100</m_iID><m_iCash>0</m_iCash><m_iEnergy>50</m_iEnergy><m_sDisplayName>A</m_sDisplayName></Data>
        <Data><m_iID>200</m_iID><m_iCash>20</m_iCash><m_iEnergy>50</m_iEnergy></Data>
        <Data><m_iID>100</m_iID><m_iCash>9</m_iCash></Data>
        <Data><m_iCash>1</m_iCash></Data>
        <Data><m_iID>300</m_iID><m_iCash>1</m_iCash></Data></r>)"}};
    PvpGodsConfig table;
    ASSERT_TRUE(table.initialize());
    const auto energy = table.getCardPieceInfo(100);
    EXPECT_EQ(energy.currency, EShopMoney::Energy);
    EXPECT_EQ(energy.price, 50);
    EXPECT_EQ(energy.name, "A");
    const auto cash = table.getCardPieceInfo(200);
    EXPECT_EQ(cash.currency, EShopMoney::Cash);
    EXPECT_EQ(cash.price, 20);
    EXPECT_FALSE(table.getCardIsShow(300)) << "a row without its id ends the file";
    // An unknown id gives an empty entry instead of failing, so a price of 0 alone does not prove
    // that a card is listed.
    const auto unknown = table.getCardPieceInfo(999);
    EXPECT_EQ(unknown.price, 0);
    EXPECT_EQ(unknown.m_iID, 0);
    EXPECT_TRUE(unknown.name.empty());

    const PvpGodsValues& values = table.getPvpGodsConfigInfo();
    EXPECT_EQ(values.SearchCost, 1000);
    EXPECT_EQ(values.Star, 3);
    EXPECT_EQ(values.OffenceLvl, 5);
    EXPECT_EQ(values.FreeChallengePerDay, 0) << "a value that the file lacks stays 0";
}

// The inner block takes its files away before the second set is put in place under the same names.
TEST(PvpGodsTables, ValuesInsideADataElementAreReadAndEitherFileMissingFails) {
    {
        const MemoryFiles files{{"configs/GodRuins.xml", "<r><Data><SearchCost>7</SearchCost></Data></r>"},
                                {"configs/GodRuinsCardPiece.xml", "<r/>"}};
        PvpGodsConfig table;
        EXPECT_TRUE(table.initialize());
        EXPECT_EQ(table.getPvpGodsConfigInfo().SearchCost, 7);
    }
    // The price file is there but its root is left open, so it cannot be parsed. That makes
    // initialize() return false, yet the search cost from the other file is still loaded.
    const MemoryFiles files{{"configs/GodRuins.xml", kValues}, {"configs/GodRuinsCardPiece.xml", "<r>"}};
    PvpGodsConfig table;
    EXPECT_FALSE(table.initialize());
    EXPECT_EQ(table.getPvpGodsConfigInfo().SearchCost, 1000) << "the other file is read all the same";
}

// The row with the id 0 is skipped without ending the list, so 700 moves up to index 1 and the
// count is 2.
TEST(PvpGodsTables, RecommendationsKeepTheirOrderAndOutsideTheListGiveNothing) {
    const MemoryFiles files{{"configs/GodRuinsCardPieceRecommand.xml", R"(<r>
        <Data><m_iID>400</m_iID><m_sDisplayName>B</m_sDisplayName></Data>
        <Data><m_iID>0</m_iID></Data>
        <Data><m_iID>700</m_iID></Data></r>)"}};
    PvpGodsConfig table;
    ASSERT_TRUE(table.readGodRuinsCardPieceRecommandConfig());
    ASSERT_EQ(table.getCardRemmonCount(), 2);
    EXPECT_EQ(table.getCardRemmonByIndex(0).name, "B");
    EXPECT_EQ(table.getCardRemmonByIndex(1).id, 700);
    // These are the nearest indexes on either side of the list; both give an entry with the id 0
    // and no name.
    for (const int32_t outside : {-1, 2}) {
        EXPECT_EQ(table.getCardRemmonByIndex(outside).id, 0);
        EXPECT_TRUE(table.getCardRemmonByIndex(outside).name.empty());
    }
}

} // namespace
} // namespace qf
