/*
 * Drives HandlerEquip with server messages and checks the bag, the worn set and what is announced
 * after a forge or an ascension. The fixture loads a table with a single definition, id 1, which
 * every item built by record uses. Items have to be delivered before the messages that name them.
 * The last test watches three outlets at once: the handler's events, the prompts shown to the
 * player and the messages passed to the host.
 */
#include "game/equip/model/HandlerEquip.h"

#include "game/equip/model/EquipConfig.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LocalMessageBridge.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Equipment.h"
#include "tests/support/HandlerFixture.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingHost.h"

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
        // The files are needed only while initialize reads them, so they may go at the end of the
        // constructor.
        const MemoryFiles files{{"configs/EquipmentAttri.xml", "<r><EquipmentAttris/></r>"},
                                {"configs/EquipmentDef.xml", kEquipDefs}};
        *EquipConfig::getInstance() = EquipConfig();
        // The shared table was replaced just before, since a load keeps the ids it already knows
        // and a leftover definition 1 would win over this one.
        EXPECT_TRUE(EquipConfig::getInstance()->initialize());
    }

    // Terminating the config would keep its entries, so an empty table is assigned to leave
    // nothing for later tests.
    ~HandlerEquipTest() override { *EquipConfig::getInstance() = EquipConfig(); }

    static SC_BaseEquipment record(int64_t id) {
        SC_BaseEquipment equip;
        equip.equipId = id;
        equip.equipDefId = 1;
        return equip;
    }
};

TEST_F(HandlerEquipTest, AnItemGoneLeavesEveryPositionThatNamedIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    MsgEquipmentDress worn;
    // One item is named by two positions, so clearing just the first match would leave the other
    // pointing to an item that is gone.
    worn.dressed = {{.position = 0, .equipId = 10}, {.position = 1, .equipId = 10}};
    deliverMessage(worn);

    MsgEquipmentDel gone;
    gone.equipId = 10;
    deliverMessage(gone);
    EXPECT_EQ(handler.getEquip(10), nullptr);

    // The same item comes back: no position wears it any more.
    MsgEquipmentRefresh back;
    // The assignment goes through the base class, so it fills the shared part of the record and
    // leaves the remaining fields of the refresh message at their defaults.
    static_cast<SC_BaseEquipment&>(back.equip) = record(10);
    deliverMessage(back);
    EXPECT_EQ(handler.getDressEquip(Position::Armor), nullptr);
    EXPECT_EQ(handler.getDressEquip(Position::Weapon), nullptr);
    // The returned item must also have lost its own worn mark, which is kept apart from the list
    // of positions.
    EXPECT_FALSE(handler.getEquip(10)->dressed);
}

TEST_F(HandlerEquipTest, ADressRequestThatCannotBeSentLeavesTheWornSetAsTheServerHasIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    // An empty worn set from the server is the state that the failed request must leave untouched.
    deliverMessage(MsgEquipmentDress{});

    // Nothing is connected here, so the request does not go out. Marking the item as worn in
    // advance would show a state the server never confirmed.
    handler.requestSetEquip(Position::Armor, 10, true);
    EXPECT_EQ(handler.getDressEquip(Position::Armor), nullptr);
    EXPECT_FALSE(handler.getEquip(10)->dressed);
}

// Cut to sixteen bits, 65,536 would become 0, and a bag with a single item would count as full.
TEST_F(HandlerEquipTest, ABagCapacityBeyondSixteenBitsStaysAsTheServerSentIt) {
    MsgEquipment bag;
    bag.equips = {record(10)};
    deliverMessage(bag);
    MsgEquipmentDress worn;
    worn.bagCapacity = 1 << 16;
    deliverMessage(worn);
    EXPECT_FALSE(handler.isBagFull()) << "one item in a bag of 65,536";
}

// A refused forge or ascension changes nothing and is announced to no one; only an error code is shown.
TEST_F(HandlerEquipTest, ARefusedForgeOrAscensionRaisesNothing) {
    using E = HandlerEquipEvent;
    // These are the events that a granted answer or a change of the bag could raise; the test
    // needs them all watched to show that a refusal raises none.
    recordEvents(
        {E::BASE_EQUIP_UPDATE, E::DRESS_EQUIP_UPDATE, E::FORGE_SUCCEED, E::COMPOSITE_SUCCEED, E::DECOMPOSE_SUCCEED});
    LocalMessageBridge::install();
    RecordingHost host;
    std::vector<int> told;
    // Collects the id of every message sent to the host. The callback refers to local variables,
    // so it is unregistered by its owner, the probe, at the end of the test.
    ISystemUtil::getInstance()->registerEvent(ISystemUtilEvent::SEND_MESSAGE, &probe,
                                              [&](const ISystemUtilEvent& sent) { told.push_back(sent.msgId); });
    MsgEquipment bag;
    bag.equips = {record(10), record(11), record(12), record(13)};
    deliverMessage(bag);
    // Delivering the bag may raise events of its own, and they must not count towards the refusals
    // below.
    events.clear();

    MsgEquipmentForgingRes forged;
    forged.result = PlainResult::Failed;
    forged.equip.equipId = 14;
    MsgEquipmentUpdateRes combined;
    combined.result = PlainResult::Failed;
    combined.equip.equipId = 10;
    MsgEquipmentError error;
    error.code = MsgEquipmentError::Code::NoMaterial;

    // Each answer follows its own request, so the handler is in the state of waiting for one when
    // the refusal arrives. Forge and ascension are both tried with a failed result and with an
    // error code.
    handler.requestEquipForging({.typeId = 3});
    deliverMessage(forged);
    handler.requestEquipUpgrade({10, 11, 12, 13});
    deliverMessage(combined);
    handler.requestEquipForging({.typeId = 3});
    deliverMessage(error);
    handler.requestEquipUpgrade({10, 11, 12, 13});
    deliverMessage(error);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(told.empty()) << "no forge is reported to the host";
    // Four refusals lead to two notices: the failed results show nothing, the two error codes one
    // each.
    EXPECT_EQ(prompts.notices.size(), 2) << "each error is shown";
    // The refused forge named item 14 and the refused ascension was to use up four items, yet the
    // bag still holds its original four.
    EXPECT_EQ(handler.getEquips().size(), 4);

    // The same answers, granted, are heard.
    forged.result = PlainResult::Ok;
    deliverMessage(forged);
    combined.result = PlainResult::Ok;
    deliverMessage(combined);
    EXPECT_EQ(events, (std::vector<std::string>{"FORGE_SUCCEED", "COMPOSITE_SUCCEED"}));
    // The host hears of one message for the two granted answers.
    EXPECT_EQ(told, std::vector<int>{static_cast<int>(MsgLocAction::ID)});
    ISystemUtil::getInstance()->unregisterEvent(&probe);
}

} // namespace
} // namespace qf
