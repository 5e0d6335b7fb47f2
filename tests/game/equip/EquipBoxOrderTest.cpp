/*
 * Checks the box order on one bag of five items, chosen so that each sort key has to decide at
 * least one neighbouring pair.
 */
#include "game/equip/model/EquipBoxOrder.h"

#include "tests/support/Matchers.h"

namespace qf {
namespace {

using Position = E_EQUIPMENT_POS_TYPE_T;
using Quality = E_EQUIPMENT_QUALITY_TYPE;

TEST(EquipBoxOrder, AdvancedFirstThenPositionThenHigherQualityThenHigherLevel) {
    const EquipType weapon1{.typeId = 11, .position = Position::Weapon, .level = 1};
    const EquipType weapon4{.typeId = 14, .position = Position::Weapon, .level = 4};
    const EquipType armor1{.typeId = 21, .position = Position::Armor, .level = 1};
    const EquipDef plainPurple{.quality = Quality::Purple};
    const EquipDef plainOrange{.quality = Quality::Orange};
    const EquipDef advancedWhite{.advance = true, .quality = Quality::White};
    std::map<int64_t, Equip> bag;
    const auto add = [&bag](int64_t id, const EquipType& type, const EquipDef& def) {
        bag[id] = Equip{.id = id, .type = &type, .def = &def};
    };
    add(1, armor1, plainOrange);
    add(2, weapon1, plainPurple);
    add(3, weapon4, plainPurple);
    add(4, armor1, advancedWhite);
    add(5, weapon1, plainOrange);
    // Item 4 leads although it is white armour, because being advanced outweighs the rest. Weapons
    // 5, 3 and 2 precede armour 1 although 1 is orange. Among the weapons orange 5 beats purple,
    // then level 4 beats level 1.
    EXPECT_THAT(sortBoxEquipment(bag, {1, 2, 3, 4, 5}), testing::ElementsAre(4, 5, 3, 2, 1));
}

} // namespace
} // namespace qf
