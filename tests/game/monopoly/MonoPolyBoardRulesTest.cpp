/*
 * Checks three rules of the board panel through its static functions: which dice a throw shows,
 * who is the richest, and which cells a prop may be used on. They work on plain values and map
 * records, so no panel or layout is created.
 */
#include "game/monopoly/view/PanelMonoPoly.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using Board = PanelMonoPoly;

// The number of dice follows the size of the value: one up to 10, two up to 100, three above. The
// faces are stored ones, tens, hundreds, whatever the number shown, so 10 has its face 1 in the
// second place.
TEST(MonoPolyDice, AThrowShowsOneDiePerDigitAndOnlyTheFacesOneToSix) {
    struct Case {
        int32_t value;
        size_t shown;
        std::array<int32_t, Board::kDice> faces;
    };
    constexpr Case kCases[] = {
        {7, 1, {0, 0, 0}},   // no face 7: the blank one
        {10, 1, {0, 1, 0}},  // at most ten is one die
        {11, 2, {1, 1, 0}},  //
        {100, 2, {0, 0, 1}}, // a hundred is still two
        {101, 3, {1, 0, 1}}, //
        {356, 3, {6, 5, 3}}, // the ones first
        {989, 3, {0, 0, 0}}, // 8 and 9 are blank too
        {0, 1, {0, 0, 0}},   //
    };
    for (const Case& test : kCases) {
        EXPECT_EQ(Board::diceShown(test.value), test.shown) << test.value;
        EXPECT_EQ(Board::facesOf(test.value), test.faces) << test.value;
    }
}

// The answer is a seat number counted from 1, not an index: in the first list the 2500 at index 2
// gives 3.
TEST(MonoPolyPlayers, TheRichestIsTheFirstWithTheMostGold) {
    const auto players = [](std::initializer_list<int32_t> golds) {
        std::vector<RichmanUserInfo> list;
        for (const int32_t gold : golds)
            list.push_back({.gold = gold});
        return list;
    };
    EXPECT_EQ(Board::richestOf(players({2000, 1500, 2500, 2500})), 3) << "a tie keeps the earlier seat";
    EXPECT_EQ(Board::richestOf(players({2000, 2000, 1000})), 1) << "the own seat wins its ties";
    // Gold of zero or below still yields a seat, and so does an empty list.
    EXPECT_EQ(Board::richestOf(players({0, -5})), 1);
    EXPECT_EQ(Board::richestOf({}), 1);
}

TEST(MonoPolyTargets, EachPropOffersOnlyTheHousesItMayBeUsedOn) {
    using Cell = MonoPolyConfig::MonoPolyBlock_Cfg;
    using namespace MonoPolyCellType;
    MONOPOLY_MAP_tag map;
    // The map is keyed by the same index the cell carries. Owner 0 is nobody, and 1 is the own
    // seat asked about below.
    const auto add = [&map](int32_t index, int32_t type, int32_t owner, int32_t level) {
        map.cells[index] = Cell{.ownerUser = owner, .houseLevel = level, .cellIndex = index, .cellType = type};
    };
    add(1, kStart, 0, 0);
    add(2, kHousePlot, 1, 1);
    add(3, kHousePlot, 2, 2);
    add(4, kHousePlot, 3, 0); // a rival's plot without a house
    add(5, kHousePlot, 0, 0);
    add(6, kShop, 1, 1); // not a plot, whoever holds it
    add(7, kHousePlot, 1, 3);

    // The tunnel offers the player's own houses. The type returned is that of the choice, not of
    // the cells, which are both plots.
    const Board::Targets tunnel = Board::targetsOf(MonoPolyOption::kTimeTunnel, map, 1);
    EXPECT_EQ(tunnel.cells, (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(tunnel.cellType, kTimeTunnel);
    // Only cell 3 is left: 4 has no house, 5 has no owner, and 2 and 7 are the player's own.
    const Board::Targets illegal = Board::targetsOf(MonoPolyOption::kIllegal, map, 1);
    EXPECT_EQ(illegal.cells, (std::vector<int32_t>{3}));
    EXPECT_EQ(illegal.cellType, kHousePlot);
    for (const int32_t option : {MonoPolyOption::kNone, MonoPolyOption::kGun, MonoPolyOption::kHandcuffs})
        EXPECT_TRUE(Board::targetsOf(option, map, 1).cells.empty()) << option;
}

} // namespace
} // namespace qf
