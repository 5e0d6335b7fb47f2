/*
 * Checks two small calculations of the equipment screens: the materia returned for taking an item
 * apart, and the text of a rate.
 */
#include "game/equip/model/Equip.h"
#include "game/equip/view/EquipFace.h"
#include "game/equip/view/MsgBoxEquipDecompose.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(EquipBoxRules, TakingApartGivesHalfOfTheOtherFormsMateria) {
    // The plain item is paid from the four advance types, 4 / 2 = 2; the advanced one from the
    // forge types, 6 / 2 = 3, and five of them round down to 2.
    const EquipType type{.forgeMateriaTypes = {1, 2, 3, 4, 5, 6}, .advanceMateriaTypes = {13, 14, 15, 16}};
    const struct {
        bool advanced;
        std::vector<int> forge;
        int yield;
    } cases[] = {{false, type.forgeMateriaTypes, 2}, {true, type.forgeMateriaTypes, 3}, {true, {1, 2, 3, 4, 5}, 2}};
    for (const auto& [advanced, forge, yield] : cases) {
        EquipType kind = type;
        kind.forgeMateriaTypes = forge;
        const EquipDef def{.advance = advanced};
        EXPECT_EQ(MsgBoxEquipDecompose::decomposeYield({.type = &kind, .def = &def}), yield) << advanced;
    }
}

// A rate counts ten-thousandths, so 5 needs its zero padded in to read 0.05%.
TEST(EquipBoxRules, RatesReadAsPercentsOfTwoPlaces) {
    EXPECT_EQ(rateText(2'500), "25.00%");
    EXPECT_EQ(rateText(10'000), "100.00%");
    EXPECT_EQ(rateText(5), "0.05%");
}

} // namespace
} // namespace qf
