/*
 * Checks the two steps behind an equipment list: filterEquips picks ids from a bag by quality and
 * position, and sortEquips puts a list of ids in order in place. The fixture owns the types and
 * definitions, and the bag holds plain pointers to them. Both tests include an item that cannot be
 * fully looked up, which the filter drops and the sort puts last.
 */
#include "game/equip/model/EquipListRules.h"

#include "tests/support/Matchers.h"

#include <deque>

namespace qf {
namespace {

using Order = GameDefine::EQUIP_ORDER;
using Position = E_EQUIPMENT_POS_TYPE_T;
using Stars = GameDefine::EQUIP_STARS;
using testing::ElementsAre;

struct Sample {
    int64_t id;
    int typeId;
    Position position;
    int level;
    int quality;
};

/// Types and definitions live as long as the bag that points into them.
class EquipListRules : public testing::Test {
protected:
    void add(const Sample& sample) {
        // Items with the same type id share one entry, and a later sample overwrites its position
        // and level, so samples of one type must agree on both.
        EquipType& type = m_types.try_emplace(sample.typeId).first->second;
        type = {.typeId = sample.typeId, .position = sample.position, .level = sample.level};
        EquipDef& def = m_defs.emplace_back();
        def = {.id = static_cast<int>(sample.id),
               .typeId = sample.typeId,
               .quality = E_EQUIPMENT_QUALITY_TYPE{sample.quality}};
        bag[sample.id] = {.id = sample.id, .type = &type, .def = &def};
    }

    EquipBag bag;

private:
    // The bag keeps addresses of these entries, so the containers must not move them when they
    // grow: a map never does, and a deque does not on emplace_back. A vector would leave the bag
    // with dangling pointers.
    std::map<int, EquipType> m_types;
    std::deque<EquipDef> m_defs;
};

TEST_F(EquipListRules, KeepsAQualityAndAPositionOrAnyOfThem) {
    for (const Sample& sample : {Sample{5, 11, Position::Weapon, 1, 1},
                                 {2, 21, Position::Armor, 1, 2},
                                 {9, 11, Position::Weapon, 1, 0},
                                 {3, 14, Position::Weapon, 4, 2}})
        add(sample);
    bag[7] = {.id = 7}; // known to no table

    // The ids come back ascending, not in the order of adding, and item 7, which has neither type
    // nor definition, is dropped even when nothing is narrowed down.
    EXPECT_THAT(filterEquips(bag, Stars::All, Position::All), ElementsAre(2, 3, 5, 9));
    EXPECT_THAT(filterEquips(bag, Stars::One, Position::All), ElementsAre(5));
    EXPECT_THAT(filterEquips(bag, Stars::Two, Position::Weapon), ElementsAre(3));
    EXPECT_THAT(filterEquips(bag, Stars{-1}, Position::All), ElementsAre(9)) << "a bar without tabs";
    for (const Stars stars : {Stars::One, Stars::Two, Stars::Three, Stars::Four, Stars::Five})
        EXPECT_EQ(std::ranges::count(filterEquips(bag, stars, Position::All), 9), 0) << "the colourless item";
}

TEST_F(EquipListRules, OrdersByTheKeysThenTheHigherType) {
    for (const Sample& sample : {Sample{1, 11, Position::Weapon, 1, 3},
                                 {2, 14, Position::Weapon, 4, 1},
                                 {3, 21, Position::Armor, 1, 3},
                                 {4, 24, Position::Armor, 4, 3},
                                 {5, 31, Position::Boots, 1, 5}})
        add(sample);
    // The list is taken by value, so every call starts from the same unsorted ids. Id 99 is not in
    // the bag.
    const auto sorted = [&](Order order, std::vector<int64_t> ids = {1, 2, 3, 4, 5, 99}) {
        sortEquips(ids, bag, order);
        return ids;
    };
    EXPECT_THAT(sorted(Order::QualityDescending), ElementsAre(5, 4, 3, 1, 2, 99));
    // Turning the order round does not turn the tie-break round: the three items of quality 3
    // still go by higher type, 24, 21, 11.
    EXPECT_THAT(sorted(Order::QualityAscending), ElementsAre(2, 4, 3, 1, 5, 99));
    EXPECT_THAT(sorted(Order::LevelDescending), ElementsAre(4, 2, 5, 3, 1, 99));
    // Within a level the quality ascends too, so 5 with quality 5 comes after 3 and 1 with quality
    // 3; those two are then split by type, 21 before 11.
    EXPECT_THAT(sorted(Order::LevelAscending), ElementsAre(3, 1, 5, 2, 4, 99));
    EXPECT_EQ(sorted(Order{7}).back(), 99) << "an unknown order leaves the lost item last";
}

} // namespace
} // namespace qf
