/*
 * Reads the event tables from small XML texts held in memory and checks how they treat gaps,
 * duplicates and placeholders. Each test sets up the files first, initializes the table and then
 * queries it. The files have to exist before initialize runs, since that is where the reading
 * happens. Mostly the tables skip what is incomplete, but the dungeon's materials make the whole
 * load fail.
 */
#include "game/activity/model/ActivityConfig.h"
#include "game/activity/model/CardPackConfig.h"
#include "game/activity/model/GamebleConfig.h"
#include "game/activity/model/GiftCouponConfig.h"
#include "game/common/model/RewardKinds.h"
#include "game/dungeon/model/DungeonConfig.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

// Without a catalog a key stands for its own text.

namespace qf {
namespace {

TEST(EventTables, UniversalPiecesNeedAnIdAndTheEarlierOneWins) {
    const MemoryFiles files{{"configs/CapsuleDes.xml", "<r/>"},
                            {"configs/ZTRewardCfg.xml", "<r><OpenLevel>9</OpenLevel></r>"},
                            {"configs/UniversalPiece.xml", R"(<r><any>
        <UniversalPiece><Type>0</Type></UniversalPiece>
        <UniversalPiece><ID>1</ID><Type>2</Type><Start>5</Start></UniversalPiece>
        <UniversalPiece><ID>2</ID><Type>1</Type></UniversalPiece>
        <UniversalPiece><ID>3</ID><Type>1</Type></UniversalPiece></any></r>)"}};
    ActivityConfig table;
    ASSERT_TRUE(table.initialize());
    // Four pieces are listed, and the one without an ID is dropped.
    ASSERT_EQ(table.getUniversalPrewCount(), 3);
    EXPECT_EQ(table.getUniversalPieceByID(1)->name, "5");
    // A missing Start reads as -1. Pieces 2 and 3 both match type 1 with -1, and the earlier one
    // is returned.
    EXPECT_EQ(table.getUniversalPieceByTypeAndStar(1, -1)->id, 2);
    EXPECT_EQ(table.getCrossPromotionLevel(), 9);
}

TEST(EventTables, RewardsNameTheUniversalPieceOfTheirKindAndStar) {
    const MemoryFiles files{{"configs/CapsuleDes.xml", "<r/>"},
                            {"configs/ZTRewardCfg.xml", "<r/>"},
                            {"configs/UniversalPiece.xml", R"(<r><any>
        <UniversalPiece><ID>1</ID><Type>0</Type><Start>4</Start></UniversalPiece>
        <UniversalPiece><ID>2</ID><Type>0</Type><Start>5</Start></UniversalPiece>
        <UniversalPiece><ID>3</ID><Type>1</Type><Start>4</Start></UniversalPiece>
        <UniversalPiece><ID>4</ID><Type>1</Type><Start>5</Start></UniversalPiece></any></r>)"}};
    // The shared instance is needed here, because RewardKinds looks the pieces up there and not in
    // a local table. It is terminated at the end so that later tests do not see these pieces.
    ActivityConfig& table = *ActivityConfig::getInstance();
    ASSERT_TRUE(table.initialize());
    // The reward id holds the type in its tens and the star in its units: 14 is type 1 with star
    // 4. No piece has star 6, so its name is empty.
    const std::pair<int, std::string_view> cases[] = {{4, "UNIVE_PRIECE_CARD_NAME_4"},
                                                      {5, "UNIVE_PRIECE_CARD_NAME_5"},
                                                      {14, "UNIVE_PRIECE_HERO_NAME_4"},
                                                      {15, "UNIVE_PRIECE_HERO_NAME_5"},
                                                      {6, ""}};
    for (const auto& [rewardId, name] : cases)
        EXPECT_EQ(RewardKinds::getInstance()->getName(ERewardItemType::UniversalPiece, rewardId), name) << rewardId;
    table.terminate();
}

TEST(EventTables, PacksAndPreviewsFillTheirTexts) {
    const MemoryFiles files{
        {"configs/CardPack.xml",
         R"(<r><p><Pack type="2"><tip1 key="#0 and #1" num="3"/></Pack><Pack type="2"/></p></r>)"},
        {"configs/GamblePreView.xml", "<r/>"},
        {"configs/OnlineAwardPreView.xml", R"(<r><p><ColorFlag key="4"><item type="1" num="7"/></ColorFlag></p></r>)"}};
    CardPackConfig packs;
    GamebleConfig previews;
    ASSERT_TRUE(packs.initialize() && previews.initialize());
    // #0 takes the 3 from num, and #1 has no value and becomes 0. The second pack of type 2 has no
    // tips and does not replace the first.
    EXPECT_EQ(packs.getCardPackInfo(2)->firstTip, "3 and 0");
    EXPECT_EQ(packs.getCardPackInfo(2)->secondTip, "");
    // The title's number is one more than the key, so key 4 gives 5.
    EXPECT_EQ(previews.getOnlineAwardCurrPreview(4).title, "ONLINE_TITEL_5");
    EXPECT_EQ(previews.getOnlineAwardCurrPreview(4).items, (std::vector<RewardItem>{{ERewardItemType::Cash, 0, 7}}));
    // An unknown key answers with an empty preview, so callers need no check for null.
    EXPECT_TRUE(previews.getOnlineAwardCurrPreview(5).items.empty());
}

TEST(EventTables, GiftsSkipEmptySourcesAndIngredients) {
    const MemoryFiles files{
        {"configs/PeachHouseItem.xml", R"(<r><e><PeachHouseItem><ItemType><TypeId>7</TypeId><type>1</type>
        <Source>1,0,9</Source><Content>#1 #0</Content><ContentVal>a|b</ContentVal></ItemType><ItemType/>
        </PeachHouseItem></e></r>)"},
        {"configs/PeachHouseFormula.xml", R"(<r><e><Formulas><Formula><Id>1</Id><TypeId>2003</TypeId>
        <Item0>8</Item0><Num1>5</Num1><Item4>7</Item4><Num4>2</Num4></Formula></Formulas></e></r>)"}};
    GiftCouponConfig table;
    ASSERT_TRUE(table.initialize());
    const auto& gift = table.getGiftByTypeId(7);
    // Placeholders are filled by index and not by order of appearance: #1 is b and #0 is a.
    EXPECT_EQ(gift.description, "b a");
    // The 0 in "1,0,9" is skipped. Source 9 is kept although it has no icon, so the second icon is
    // empty.
    ASSERT_EQ(gift.sources.size(), 2);
    EXPECT_EQ(gift.sources[0].icon + "," + gift.sources[1].icon, "diaoluo_icon_01,");
    EXPECT_EQ(table.getGiftInfoByType(GiftCouponConfig::ENUM_GIFTTYPE::Any).size(), 1);
    EXPECT_TRUE(table.getGiftInfoByType(GiftCouponConfig::ENUM_GIFTTYPE::Box).empty());
    // Item 7 sits in slot 4 of the formula with a count of 2, so the empty slots before it must
    // not end the search.
    EXPECT_EQ(table.getBestGiftBoxId(7), 2003);
    // Item 8 stands in slot 0, which has no Num0, so it is no ingredient and the answer is 2001.
    EXPECT_EQ(table.getBestGiftBoxId(8), 2001);
}

TEST(EventTables, TheDungeonForgivesAnIncompleteConditionButNoIncompleteMaterial) {
    const std::string rule = "<type>1</type><param1>2</param1><param2>3</param2>";
    const std::string whole = "<condition>" + rule + "<dropId>4</dropId></condition>";
    const MemoryFiles files{
        {"configs/RaceFight.xml", "<r><race><id>1</id><area><passCondition>" + whole + "<condition>" + rule +
                                      "</condition>" + whole +
                                      "</passCondition></area></race><race><id>1</id></race></r>"},
        {"configs/RaceMaterial.xml", R"(<r><Data><m_iID>4</m_iID><m_sDisplayName>X</m_sDisplayName><m_eRace>1</m_eRace>
        <m_sClientIcon>i</m_sClientIcon><drop_Source>Y</drop_Source></Data><Data><m_iID>5</m_iID></Data></r>)"}};
    DungeonConfig table;
    // Material 5 has only an id, which fails the load. What was read before it stays available, as
    // the next lines show.
    EXPECT_FALSE(table.initialize());
    // The second race with id 1 has no areas and does not displace the first. The area lists drop
    // 4 just once.
    EXPECT_EQ(table.getDungeonRaceById(1)->areas.at(0).dropIds, std::vector{4});
    EXPECT_EQ(table.getDungeonMaterial(4)->tip, "X\nY");
    EXPECT_EQ(table.getMaterialName(5), "");
}

} // namespace
} // namespace qf
