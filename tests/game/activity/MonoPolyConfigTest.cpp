/*
 * Checks how the board game's tables are read from XML and how paths run over linked cells. The
 * path and icon tests build their cells by hand. The fixture instead puts small files in memory,
 * starts DefineConfig, loads the table and lets the tests query its maps, floors, houses, props
 * and temple preview. The expected numbers come straight from the XML texts here, so the two must
 * change together.
 */
#include "game/activity/model/MonoPolyConfig.h"

#include "base/StringBuilder.h"
#include "game/common/model/DefineConfig.h"
#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using Cells = std::map<int32_t, MonoPolyConfig::MonoPolyBlock_Cfg>;
using Path = std::vector<int32_t>;

/// Cells first to last, each leading to the next; the last leads to `after`.
Cells line(int32_t first, int32_t last, int32_t after) {
    Cells cells;
    for (int32_t index = first; index <= last; ++index)
        cells[index] = {.cellIndex = index,
                        .cellType = MonoPolyCellType::kHousePlot,
                        .PreCell = index - 1,
                        .NextCell = index == last ? after : index + 1};
    return cells;
}

TEST(MonoPolyMovePath, WalksAlongTheLinksAndStopsWhereItMust) {
    Cells ring = line(1, 10, 1);
    // line closes the ring only forward, by the last cell's NextCell of 1. Without this, cell 1
    // would lead back to 0, which is no cell.
    ring[1].PreCell = 10;
    Cells forked = line(1, 20, 21);
    // Cell 5 keeps its NextCell of 6 beside the branch, so a walk from it has two ways to go.
    forked[5].ForkCell = 12;

    struct Case {
        const char* what;
        // A case may bind this to a temporary from line(...), because brace initialization of an
        // aggregate extends the temporary's life to that of the array.
        const Cells& cells;
        int32_t from, to;
        bool forward;
        Path path;
    };
    // A path holds both its ends, except that a start equal to the target gives an empty one. From
    // 5 to 14 the walk jumps to 12 although the plain links would also get there; from 4 it passes
    // 5 without turning off. The target 99 is never met on the ring, so the walk has to end by a
    // limit instead of circling for ever.
    const Case cases[] = {
        {"to the start cell itself", forked, 5, 5, true, {}},
        {"from a cell the board lacks", forked, 30, 2, true, {}},
        {"straight on", line(1, 20, 21), 5, 8, true, {5, 6, 7, 8}},
        {"backward", line(1, 20, 21), 8, 5, false, {8, 7, 6, 5}},
        {"round a ring, through its seam", ring, 9, 2, true, {9, 10, 1, 2}},
        {"to a cell not on the ring: ten further cells", ring, 5, 99, true, {5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5}},
        {"the start cell's branch first", forked, 5, 14, true, {5, 12, 13, 14}},
        {"backward ignores the branch", forked, 5, 3, false, {5, 4, 3}},
        {"a branch only at the start", forked, 4, 7, true, {4, 5, 6, 7}},
        {"off the board, keeping the missing cell", line(1, 4, 9), 3, 6, true, {3, 4, 9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonoPolyConfig::movePath(c.cells, c.from, c.to, c.forward), c.path) << c.what;
}

// The irregular rows each serve a test. Map 1 repeats index 2 in its third slot and branches to a
// cell it never loads, map 2 has no fourth slot, and map 3 gives no CellNums. Floor 5 has two
// FloorMapCfg rows, and the house rows leave out levels.
constexpr const char* kBoards = R"(<RichmanCfg>
  <Global><MaxBagCard>30</MaxBagCard><ShopRefreshCost>250</ShopRefreshCost><ClientTempleAwardDropId>4301</ClientTempleAwardDropId></Global>
  <FloorHouseCfg><Floor>1</Floor><LvUpCost1>100</LvUpCost1><HouseRacket1>10</HouseRacket1><LvUpCost3>300</LvUpCost3>
    <HouseRacket3>30</HouseRacket3><ForceBuy3>900</ForceBuy3></FloorHouseCfg>
  <FloorHouseCfg><Floor>5</Floor><LvUpCost3>350</LvUpCost3><HouseRacket3>35</HouseRacket3></FloorHouseCfg>
  <FloorMapCfg><Floor>1</Floor><PrisionMoney>50</PrisionMoney><HouseOccupy>200</HouseOccupy></FloorMapCfg>
  <FloorMapCfg><Floor>5</Floor><PrisionMoney>70</PrisionMoney></FloorMapCfg>
  <FloorMapCfg><Floor>10</Floor><PrisionMoney>90</PrisionMoney></FloorMapCfg>
  <FloorMapCfg><Floor>5</Floor><HouseOccupy>500</HouseOccupy></FloorMapCfg>
  <RichmanMap><MapID>1</MapID><planID>2</planID><CellNums>3</CellNums><GodBuildRate>50</GodBuildRate>
    <cellIndex1>1</cellIndex1><cellType1>1</cellType1><NextCell1>2</NextCell1>
    <cellIndex2>2</cellIndex2><cellType2>2</cellType2><NextCell2>3</NextCell2><ForkCell2>5</ForkCell2>
    <cellIndex3>2</cellIndex3><cellType3>9</cellType3>
    <cellIndex4>3</cellIndex4><cellType4>7</cellType4><cellParam4>1</cellParam4>
    <cellIndex5>4</cellIndex5><cellIndex6>5</cellIndex6></RichmanMap>
  <RichmanMap><MapID>2</MapID><planID>1</planID><CellNums>9</CellNums>
    <cellIndex1>1</cellIndex1><cellIndex2>2</cellIndex2><cellIndex3>3</cellIndex3><cellIndex5>5</cellIndex5></RichmanMap>
  <RichmanMap><MapID>3</MapID><planID>1</planID><cellIndex1>1</cellIndex1></RichmanMap>
</RichmanCfg>)";

// The id must equal ClientTempleAwardDropId in the boards above, which is how the preview finds
// this row. The value 3_2 packs an id and a count: prop 3, twice.
constexpr const char* kTempleGift = R"(<root><Data><m_iID>4301</m_iID><m_desc>T</m_desc>
    <m_eItem1Type>44</m_eItem1Type><m_iItem1IDOrValue>500</m_iItem1IDOrValue>
    <m_eItem2Type>45</m_eItem2Type><m_iItem2IDOrValue>3_2</m_iItem2IDOrValue></Data></root>)";

class MonoPolyTables : public ::testing::Test {
protected:
    void SetUp() override {
        // These tables are present but have no rows, since no test here reads any from them.
        for (const char* name : {"MazeReward", "mapAward", "NormalBuyCost", "RewardPool"})
            files.add(formatText("configs/#0.xml", name), "<root/>");
        files.add("configs/define.xml",
                  "<root><Global><CardExpFactors>[]</CardExpFactors><CardSkillExpFactors>[]"
                  "</CardSkillExpFactors><CardSkillExpWreck>[]</CardSkillExpWreck></Global></root>");
        files.add("configs/DropBoxDesc.xml", kTempleGift);
        files.add("configs/RichmanCfg.xml", kBoards);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries a table
        // that did not load.
        ASSERT_TRUE(DefineConfig::getInstance()->initialize());
        ASSERT_TRUE(table.initialize());
    }
    // The instance is shared by the whole process, so its contents would otherwise outlast the
    // fixture. TearDown also runs when an assertion in SetUp has failed.
    void TearDown() override { DefineConfig::getInstance()->terminate(); }

    MemoryFiles files;
    MonoPolyConfig table;
};

TEST_F(MonoPolyTables, ABoardKeepsTheCellsItDeclaresUpToTheFirstGap) {
    const auto* first = table.getMap(1, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GodBuildRate, 50);
    // The board declares three cells. Slots 1 and 2 give cells 1 and 2, slot 3 is skipped as a
    // repeat, and slot 4 gives cell 3. The count is then met, so slots 5 and 6 are not taken and
    // cell 4 is absent below.
    ASSERT_EQ(first->cells.size(), 3U) << "a repeated index is neither kept nor counted";
    // The first slot of an index wins: the repeat in slot 3 has type 9 and must not overwrite
    // this.
    EXPECT_EQ(first->cells.at(2).cellType, MonoPolyCellType::kHousePlot);
    EXPECT_EQ(first->cells.at(3).cellParam, MonoPolyCellType::kPropShop);
    EXPECT_EQ(first->cells.at(2).houseLevel, 1);
    EXPECT_EQ(first->cells.at(2).ownerUser, MonoPolyConfig::kNoOwner);
    EXPECT_EQ(table.getBlock(1, 2, 4), nullptr);

    const auto* gap = table.getMap(2, 1);
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->cells.size(), 3U) << "the missing fourth index ends the list";
    EXPECT_TRUE(table.getMap(3, 1)->cells.empty()) << "no cells are read for a board that declares none";
    EXPECT_EQ(table.getMap(1, 1), nullptr) << "the plan is part of the board's name";
    EXPECT_EQ(table.getMaps().size(), 3U);

    EXPECT_EQ(table.getNextBlock(1, 2, 2), Path{3}) << "the branch is not the next cell";
    EXPECT_EQ(table.getPrevBlock(1, 2, 9), Path{});
    // The two cells come first here and the map and plan after them, while getNextBlock takes the
    // map and plan first.
    EXPECT_EQ(table.getMovePath(2, 5, 1, 2, true), (Path{2, 5})) << "into the branch, which the board lacks";
    // There is no map 7, and an unknown board gives an empty path.
    EXPECT_EQ(table.getMovePath(1, 3, 7, 1, true), Path{});
}

TEST_F(MonoPolyTables, FloorsFallToTheHighestNotAbove) {
    // Floor 7 has no row of its own and lies between 5 and 10, so it uses the row of 5. The second
    // row of floor 5 gives only HouseOccupy, which leaves the 70 of the first in place.
    EXPECT_EQ(table.getFloorMapCfg(7)->PrisionMoney, 70);
    EXPECT_EQ(table.getFloorMapCfg(7)->HouseOccupy, 500) << "a second row of a floor overwrites what it gives";
    EXPECT_EQ(table.getFloorMapCfg(0)->Floor, 1) << "below every floor, the lowest";
    EXPECT_EQ(table.getFloorMapCfg(12)->PrisionMoney, 90);

    // The level comes first and the floor second: level 3 on floor 7 reads the house row of floor
    // 5, on floor 4 that of floor 1.
    EXPECT_EQ(table.getHourse(3, 7)->LvUpCost, 350);
    EXPECT_EQ(table.getHourse(3, 4)->ForceBuy, 900);
    EXPECT_EQ(table.getHourse(6, 5), nullptr);
    // Houses differ from floor maps here: a floor below the lowest row finds nothing and does not
    // fall back to that row.
    EXPECT_EQ(table.getHourse(1, 0), nullptr) << "no house table at or below the floor";
    EXPECT_EQ(table.getHourse(2, 1)->LvUpCost, 0) << "a level that the file leaves out reads 0";

    MonoPolyConfig empty;
    EXPECT_EQ(empty.getFloorMapCfg(1), nullptr);
}

TEST_F(MonoPolyTables, GlobalsPropsAndTheTemplePreview) {
    EXPECT_EQ(table.MaxBagCard, 30);
    EXPECT_EQ(table.ShopRefreshCost, 250);
    EXPECT_EQ(table.MaxBagHero, 10) << "the default of a value the file does not give";
    ASSERT_EQ(table.getTempleAwardPreview().size(), 2U);
    EXPECT_EQ(table.getTempleAwardPreview()[1].type, static_cast<int32_t>(ERewardItemType::MonopolyProp));
    EXPECT_EQ(table.getTempleAwardPreview()[1].id, 3);
    EXPECT_EQ(table.getTempleAwardPreview()[1].count, 2);

    EXPECT_EQ(table.getPropItem(10), nullptr);
    const auto* action = table.getPropItem(31);
    ASSERT_NE(action, nullptr);
    // The icon is the literal text "null", so the prop exists; an unknown prop such as 10 gives a
    // null pointer instead.
    EXPECT_EQ(action->icon, "null");
    EXPECT_TRUE(action->name.empty());
    const auto* vip = table.getPropItem(8);
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->icon, "formal_icon_a580");
    EXPECT_EQ(vip->name, "E_RICHMAN_PROPERTY_VIP");
    EXPECT_EQ(vip->desc, "E_RICHMAN_PROPERTY_VIP_DESC");
    EXPECT_EQ(vip->count, 0);
}

TEST(MonoPolyTablesFile, AMissingFileKeepsTheDefaults) {
    // The root element is never closed, so the text is not well-formed XML. Loading must report
    // failure and leave the defaults and an empty map list.
    const MemoryFiles files{{"configs/RichmanCfg.xml", "<RichmanCfg>"}};
    MonoPolyConfig table;
    EXPECT_FALSE(table.initialize());
    EXPECT_EQ(table.FreeTickets, 5);
    EXPECT_TRUE(table.getMaps().empty());
}

TEST(MonoPolyCellIcon, FollowsTheCellTypeAndTheOwnersColour) {
    using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;
    using namespace MonoPolyCellType;
    const Cell freePlot{.cellType = kHousePlot};
    const Cell greenHouse{.ownerUser = 3, .houseLevel = 2, .cellType = kHousePlot};
    const Cell strayOwner{.ownerUser = 7, .houseLevel = 2, .cellType = kHousePlot};
    struct Case {
        Cell cell;
        int32_t level, owner;
        const char* icon;
    };
    // A level or owner of 0 means the cell's own value: greenHouse gives _02 from its houseLevel
    // of 2, while an argument of 3 gives _03. A plot whose owner has no colour, such as 7, shows
    // the billboard, and types without an icon give an empty name. The names are compared letter
    // by letter, so their spelling must stay as it is.
    const Case cases[] = {
        {freePlot, 1, 0, "monopoly_billboard"},
        {freePlot, 1, 1, "red_builing_01"},
        {greenHouse, 0, 0, "bule_builing_02"},
        {greenHouse, 3, 4, "yellow_builing_03"},
        {greenHouse, 0, 2, "green_builing_02"},
        {greenHouse, 0, 5, "bule_builing_02"},
        {strayOwner, 0, 0, "monopoly_billboard"},
        {strayOwner, 0, -1, "monopoly_billboard"},
        {{.cellType = kShop, .cellParam = kPropShop}, 0, 0, "formal_icon_a602"},
        {{.cellType = kShop, .cellParam = 2}, 0, 0, "formal_icon_a604"},
        {{.cellType = kPrison}, 0, 0, "formal_icon_a603"},
        {{.cellType = kTemple}, 0, 0, "monopoly_temple"},
        {{.cellType = kBlank}, 0, 0, ""},
        {{.cellType = 12}, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cell.getIcon(c.level, c.owner), c.icon) << c.cell.cellType << " " << c.owner;
}

} // namespace
} // namespace qf
