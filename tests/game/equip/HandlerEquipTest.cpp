#include "game/equip/model/HandlerEquip.h"

#include "game/equip/model/EquipConfig.h"
#include "protocol/messages/Equipment.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using Position = E_EQUIPMENT_POS_TYPE_T;

/// One armour type (position 1) with one definition.
constexpr char kEquipDefs[] =
    "<r><EquipmentTypes><EquipmentType><TypeID>3</TypeID><Position>1</Position><Level>1</Level>"
    "<MaterialTypeID>[]</MaterialTypeID><MaterialAdvanceTypeId>[]</MaterialAdvanceTypeId></EquipmentType>"
    "</EquipmentTypes><EquipmentDefs><EquipmentDef><ID>1</ID><TypeID>3</TypeID><Advance>0</Advance>"
    "<Quality>1</Quality><Attri2Rate>0</Attri2Rate><Score>10</Score><Name>EQUIP_PROPERTY_CRIT</Name><Icon>I</Icon></"
    "EquipmentDef>"
    "</EquipmentDefs></r>";

class HandlerEquipTest : public HandlerFixture<HandlerEquip> {
protected:
    HandlerEquipTest() {
        const MemoryFiles files{{"configs/EquipmentAttri.xml", "<r><EquipmentAttris/></r>"},
                                {"configs/EquipmentDef.xml", kEquipDefs}};
        *EquipConfig::getInstance() = EquipConfig();
        EXPECT_TRUE(EquipConfig::getInstance()->initialize());
    }

    ~HandlerEquipTest() override { *EquipConfig::getInstance() = EquipConfig(); }

    static SC_BaseEquipment record(int64_t id) {
        SC_BaseEquipment equip;
        equip.equipId = id;
        equip.equipDefId = 1;
        return equip;
    }
};

TEST_F(HandlerEquipTest, AnItemGoneLeavesTheLaterOfTwoPositionsThatNamedIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    MsgEquipmentDress worn;
    worn.dressed = {{.position = 0, .equipId = 10}, {.position = 1, .equipId = 10}};
    deliverMessage(worn);

    MsgEquipmentDel gone;
    gone.equipId = 10;
    deliverMessage(gone);
    EXPECT_EQ(handler.getEquip(10), nullptr);

    // The same item comes back: the armour position still names it, the weapon position no longer does.
    MsgEquipmentRefresh back;
    static_cast<SC_BaseEquipment&>(back.equip) = record(10);
    deliverMessage(back);
    ASSERT_NE(handler.getDressEquip(Position::Armor), nullptr);
    EXPECT_TRUE(handler.getEquip(10)->dressed);
    EXPECT_EQ(handler.getDressEquip(Position::Weapon), nullptr);
}

TEST_F(HandlerEquipTest, ADressRequestThatCannotBeSentLeavesTheWornSetAsTheServerHasIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    deliverMessage(MsgEquipmentDress{});

    handler.requestSetEquip(Position::Armor, 10, true);
    EXPECT_EQ(handler.getDressEquip(Position::Armor), nullptr);
    EXPECT_FALSE(handler.getEquip(10)->dressed);
}

TEST_F(HandlerEquipTest, ABagCapacityBeyondSixteenBitsStaysAsTheServerSentIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    MsgEquipmentDress worn;
    worn.bagCapacity = 1 << 16;
    deliverMessage(worn);
    EXPECT_FALSE(handler.isBagFull()) << "one item in a bag of 65,536";
}

} // namespace
} // namespace qf
