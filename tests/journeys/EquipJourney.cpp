/*
 * Drives the client's equipment features end to end: wearing, ascending, taking apart, forging and
 * smelting, each from a tap to the server's answer and back to the windows. The EquipJourney
 * fixture launches the game, then a test moves by tapping window paths or by calling the boxes,
 * panels and handlers directly. Results are read from the shown windows, from the client's bag in
 * HandlerEquip and from the requests that the sandbox received. A scripted answer has to be set
 * before the tap that sends its request, and the waits give the answer time to arrive before
 * anything is checked. Row numbers and counts rest on the sandbox's sample bag, so a change to
 * that bag moves them.
 */
#include "base/IFileUtil.h"
#include "base/StringBuilder.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/EquipMateriaConfig.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/ButtonEquip.h"
#include "game/equip/view/MsgBoxEquipDetail.h"
#include "game/equip/view/MsgBoxEquipForgeMsg.h"
#include "game/equip/view/MsgBoxEquipForgePrompt.h"
#include "game/equip/view/MsgBoxEquipMount.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "game/equip/view/ScreenEquipForge.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "gui/controls/Button.h"
#include "gui/controls/EditBox.h"
#include "gui/controls/RichLabel.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/UiSystem.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Equipment.h"
#include "protocol/messages/Materia.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SandboxEquipment.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using Position = E_EQUIPMENT_POS_TYPE_T;

// The sample player's bag, as the sandbox furnishes it: the runic sword 1 is worn; 5 is a locked advanced sword,
// 8 to 11 are plain items of level 1 and the first quality.
constexpr int64_t kWornSword = 1;
constexpr int64_t kIronSword = 8;
constexpr int64_t kIronCuirass = 9;
// A definition id, as are the other int constants here, while the int64_t ones are ids of single
// items in the bag. give() and equipDefId take the first kind, getEquip() and equipIds the second.
constexpr int kIronHelm = 4101;
constexpr int64_t kNewItem = 12;
constexpr int64_t kLockedAdvancedSword = 5;
constexpr int kRunicSword = 1400;
constexpr int kIronSwordBase = 1100;
constexpr int kRunicSwordAdvanced = 1410;
// One path serves both uses in the gem test: the table is read from it, and the altered text is
// then served under it, so the two have to stay the same.
constexpr const char* kMateriaTable = "configs/EquipmentMaterial.xml";

/// Tells the player why a request is refused, then answers it with a failing result where it has an answer of its own:
/// refuseWith<MsgEquipmentForgingRes>(session, MsgEquipmentError::Code::NoMaterial).
template <class... FailingAnswer>
void refuseWith(Session& session, MsgEquipmentError::Code code) {
    MsgEquipmentError refusal;
    refusal.code = code;
    session.send(refusal);
    // The comma fold runs this once for each named type, in order, after the error has been sent.
    // With no type named it expands to nothing and the error goes out alone, which is how the
    // wearing and take-apart tests call it.
    const auto fail = [&session]<class Answer>(Answer answer) {
        answer.result = PlainResult::Failed;
        session.send(answer);
    };
    (fail(FailingAnswer{}), ...);
}

class EquipJourney : public JourneyTest {
protected:
    // A fatal failure here keeps the test's body from running, so the tests may take a launched
    // game for granted.
    void SetUp() override { ASSERT_TRUE(launch()); }

    // The item is looked up in the bag at each call, so a box opened again after a refusal or an
    // ascent starts from the bag as it is now. setupUi comes before showModal, so the box is
    // filled by the time it is shown.
    void openDetail(int64_t equipId) {
        ASSERT_TRUE(MsgBoxEquipDetail::getInstance()->setupUi(equipment.getEquip(equipId)));
        MsgBoxEquipDetail::getInstance()->showModal();
        ASSERT_TRUE(await("MsgBoxEquipDetail"));
    }

    /// Opens the runic sword's forge from the forge list, as a player does, and fills its slots.
    void openForgeFilled() {
        // A failed ASSERT leaves this helper but not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, and a new caller needs to do the same or it
        // would go on without a filled forge.
        ASSERT_TRUE(PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE,
                                                PanelEquipMateriaPack::BOX_HAVE_EQUIP, Position::Weapon));
        // With the forge at level 3, row 0 is the advanced form of the runic sword, so the row
        // after it is taken.
        ASSERT_TRUE(await("m_PanelForging/PanelEquipForgeItem[1]"));
        tap("PanelEquipForgeItem[1]/m_BtnForge");
        ASSERT_TRUE(awaitScreen(ScreenId::EquipForge));
        tap("m_BtnAutoMat");
        wait(0.5F);
        dismissNotices();
    }

    static PanelEquipForge& forgePanel() { return ScreenMgr::getInstance()->getScreen<ScreenEquipForge>()->panel(); }

    /// As a reward would.
    void give(int defId) {
        // The item is added on the server's side and sent over the newest session, so the client
        // learns of it by message. Without the wait below, a test could open a box before the item
        // is in the client's bag.
        sandbox().messages().withNewestSession(
            [&](Session& session) { playerOf(sandbox()).state<SandboxEquipment>().give(session, defId); });
        wait(0.2F);
    }

    // Bound when the fixture is constructed, which is before SetUp launches the game. The handler
    // must therefore exist that early and stay the same object through the test.
    HandlerEquip& equipment = *HandlerEquip::getInstance();
};

// A slot given a definition holds it with its kind, as the owner reads them back; it stands empty only while it holds
// no kind of equipment, even when the look of the one it holds is unknown.
TEST_F(EquipJourney, AnEquipmentSlotHoldsItsDefinitionAndStandsEmptyOnlyWithoutAKind) {
    const auto slot = createFromLayout<ButtonEquip>("ui/common/button_equip.ui");
    // This picture stands for emptiness: it is hidden while the slot holds something and shown
    // when it does not, so the checks on it below read the opposite way round from the slot's
    // content.
    const IWindow& emptySlot = *slot->bind<IWindow>("m_Picture");

    slot->setupUi(kRunicSword);
    const Equip& held = slot->getEquip();
    ASSERT_NE(held.def, nullptr);
    EXPECT_EQ(held.def->id, kRunicSword);
    // The kind is compared by address: the slot has to hold the config's own type object for the
    // definition's typeId, not an equal copy.
    EXPECT_EQ(held.type, EquipConfig::getInstance()->getType(held.def->typeId));
    EXPECT_NE(held.type, nullptr);
    EXPECT_FALSE(emptySlot.isVisible());

    // This item has a kind but no definition. A slot that judged emptiness by the definition would
    // show the empty picture here.
    Equip kindOnly;
    kindOnly.type = held.type;
    slot->setupUi(kindOnly);
    EXPECT_FALSE(emptySlot.isVisible());

    slot->reset();
    EXPECT_EQ(slot->getEquip().def, nullptr);
    EXPECT_TRUE(emptySlot.isVisible());
}

// The same row is tapped twice. The first request meets the scripted refusal, which serves one
// request, and the second gets the sandbox's usual answer, so only that one changes what is worn.
TEST_F(EquipJourney, AnItemIsWornInPlaceOfAnotherUnlessTheServerRefuses) {
    MsgBoxEquipMount::getInstance()->setupUi(Position::Weapon);
    MsgBoxEquipMount::getInstance()->showModal();
    ASSERT_TRUE(expect("m_Panel/m_LblEquip", "Runic Sword"));

    sandbox().messages().once([](Session& session, const MsgEquipmentDressChangeReq&) {
        refuseWith(session, MsgEquipmentError::Code::WrongLevel);
    });
    tap("m_LstEquip/PanelEquipMountItem[2]/m_BtnMount");
    wait(0.5F);
    dismissNotices();
    // The refusal carries a code and no item, so the client itself has to end up with the runic
    // sword in place, both in the bag and in the box.
    EXPECT_EQ(equipment.getDressEquip(Position::Weapon)->id, kWornSword);
    EXPECT_TRUE(expect("m_Panel/m_LblEquip", "Runic Sword"));

    tap("m_LstEquip/PanelEquipMountItem[2]/m_BtnMount");
    wait(0.5F);
    dismissNotices();
    EXPECT_EQ(equipment.getDressEquip(Position::Weapon)->id, kIronSword);
    EXPECT_TRUE(expect("m_Panel/m_LblEquip", "Iron Sword"));
    // A position holds one item: putting on the iron sword has to clear the flag of the one it
    // replaces as well as set its own.
    EXPECT_FALSE(equipment.getEquip(kWornSword)->dressed);

    // The next button moves the open box from weapons to armor, so the unmount below acts on the
    // armor and leaves the newly worn sword alone.
    tap("m_BtnNext");
    EXPECT_TRUE(expect("m_LblTitle", "Armor"));
    tap("m_Panel/m_BtnUnmount");
    wait(0.5F);
    dismissNotices();
    EXPECT_EQ(equipment.getDressEquip(Position::Armor), nullptr);
    EXPECT_TRUE(expect("m_Panel/m_LblEquip", "Nothing worn"));
}

// The client shows an item as worn from the moment it asks. The test holds the answer back, first
// sending a refresh and later a refusal, to see that the first does not undo the assumption and
// the second does.
TEST_F(EquipJourney, AnItemRefreshedWhileItIsAskedForIsWornUntilTheServerRefusesIt) {
    MsgBoxEquipMount::getInstance()->setupUi(Position::Weapon);
    MsgBoxEquipMount::getInstance()->showModal();
    ASSERT_TRUE(expect("m_Panel/m_LblEquip", "Runic Sword"));

    // The server changes the item before it answers the request to wear it.
    sandbox().messages().once([this](Session& session, const MsgEquipmentDressChangeReq&) {
        // This handler takes the place of the usual answer, so the server's own record of the iron
        // sword is still the unworn one. Copying that flag straight into the client's bag would
        // take the sword off while its request is pending.
        MsgEquipmentRefresh refresh;
        refresh.equip = playerOf(sandbox()).state<SandboxEquipment>().bag.at(kIronSword);
        session.send(refresh);
    });
    tap("m_LstEquip/PanelEquipMountItem[2]/m_BtnMount");
    wait(0.5F);
    EXPECT_EQ(equipment.getDressEquip(Position::Weapon)->id, kIronSword);
    EXPECT_TRUE(equipment.getEquip(kIronSword)->dressed);

    // The refusal comes half a second later and outside any request's handler. It names no item,
    // so the client must still know which sword it had assumed and which one stood there before.
    sandbox().messages().withNewestSession(
        [](Session& session) { refuseWith(session, MsgEquipmentError::Code::WrongLevel); });
    wait(0.5F);
    dismissNotices();
    EXPECT_EQ(equipment.getDressEquip(Position::Weapon)->id, kWornSword);
    EXPECT_FALSE(equipment.getEquip(kIronSword)->dressed) << "it is offered to the forge again";
    EXPECT_TRUE(equipment.getEquip(kWornSword)->dressed);
    EXPECT_TRUE(expect("m_Panel/m_LblEquip", "Runic Sword"));
    shot("refused");
}

TEST_F(EquipJourney, FourItemsAscendIntoOneAfterARefusal) {
    // An ascent takes the opened item and three partners. The sword's partners would be 9, 10 and
    // 11, which fills all three places; the helm is a fourth candidate, so that there is something
    // left to swap in.
    give(kIronHelm);
    openDetail(kIronSword);
    tap("m_BtnComposite");
    ASSERT_TRUE(await("MsgBoxEquipAscend"));
    EXPECT_TRUE(expect("m_BtnEquipDest/m_RLNameDest", "Iron Sword"));
    tap("m_PanelEquip1/m_BtnEquip");
    ASSERT_TRUE(await("m_PanelSelect/PanelEquipAscendMatItem"));
    EXPECT_FALSE(isShown("m_PanelSelect/PanelEquipAscendMatItem[1]")) << "only the helm is not chosen yet";
    tap("m_PanelSelect/PanelEquipAscendMatItem");
    EXPECT_TRUE(expect("m_PanelEquip1/m_RLName", "Iron Helm"));

    sandbox().messages().refuseOnce<MsgEquipmentUpdateReq, MsgEquipmentUpdateRes>(PlainResult::Failed);
    tap("m_Panel1/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5F);
    // The sample's eleven items and the helm given above make twelve, so a refused ascent has to
    // leave twelve.
    EXPECT_EQ(equipment.getEquipCount(Position::All), 12) << "nothing was combined";
    EXPECT_FALSE(driver().find("m_Panel1/m_BtnUpgrade")->isEnabled()) << "the box waits to be left";
    shot("refused");

    // Left and opened again, the box offers the first three partners and ascends with them.
    tap("m_Panel/m_BtnReturn");
    ASSERT_TRUE(awaitGone("MsgBoxEquipAscend"));
    openDetail(kIronSword);
    tap("m_BtnComposite");
    ASSERT_TRUE(await("MsgBoxEquipAscend"));
    EXPECT_TRUE(expect("m_PanelEquip1/m_RLName", "Iron Cuirass"));
    EXPECT_TRUE(driver().find("m_Panel1/m_BtnUpgrade")->isEnabled());
    tap("m_Panel1/m_BtnUpgrade");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxEquipPrompt"));
    // The refused request is counted as well, hence two. The last one shows that reopening the box
    // dropped the helm chosen earlier and went back to 9, 10 and 11.
    const auto requests = sandbox().messages().received<MsgEquipmentUpdateReq>();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.back().equipIds, (std::array<int64_t, 4>{kIronSword, kIronCuirass, 10, 11}));
    EXPECT_TRUE(expect("MsgBoxEquipPrompt/m_RLColor", "Fine"));
    // Twelve items less the four given up, plus the one made, leave nine.
    EXPECT_EQ(equipment.getEquipCount(Position::All), 9);
    tap("MsgBoxEquipPrompt/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxEquipAscend")) << "the prompt closes the ascend box too";
}

// The item leaves the bag on the server's word and not on the player's confirmation: after the
// refusal it is still there and no box of gains appears, and the second round takes it apart.
TEST_F(EquipJourney, ATakenApartItemGivesItsMateria) {
    sandbox().messages().once([](Session& session, const MsgEquipmentDecomposeReq&) {
        refuseWith(session, MsgEquipmentError::Code::NoEquipment);
    });
    openDetail(kIronCuirass);
    tap("m_BtnDecompose");
    ASSERT_TRUE(await("MsgBoxEquipDecompose"));
    tap("m_BtnConfirm");
    wait(0.5F);
    dismissNotices();
    EXPECT_FALSE(isShown("MsgBoxEquipObtainMat"));
    // Fatal on purpose: openDetail below needs the item, so going on without it would only add
    // failures that hide this one.
    ASSERT_NE(equipment.getEquip(kIronCuirass), nullptr);

    openDetail(kIronCuirass);
    tap("m_BtnDecompose");
    tap("MsgBoxEquipDecompose/m_BtnConfirm");
    ASSERT_TRUE(await("MsgBoxEquipObtainMat"));
    EXPECT_TRUE(expect("MsgBoxEquipObtainMat/m_RLName0", "Ingot"));
    EXPECT_EQ(equipment.getEquip(kIronCuirass), nullptr);
    tap("MsgBoxEquipObtainMat/m_BtnOK");
}

TEST_F(EquipJourney, AWornItemIsTakenOffBeforeItIsTakenApart) {
    openDetail(kWornSword);
    tap("m_BtnDecompose");
    // Declining has to leave everything as it was, with the sword worn and the detail box still
    // open, because the same button is pressed again for the other answer.
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_TRUE(equipment.getEquip(kWornSword)->dressed);
    EXPECT_TRUE(isShown("MsgBoxEquipDetail"));

    tap("m_BtnDecompose");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxEquipDecompose"));
    // The decompose box can be up before the server has answered the request to take the sword
    // off, so the flag is read after a pause.
    wait(0.5F);
    EXPECT_FALSE(equipment.getEquip(kWornSword)->dressed);
}

TEST_F(EquipJourney, TheForgeListFollowsTheForgeLevel) {
    MsgEquipmentForgingLevel levels;
    levels.forgeLevels = {{static_cast<int32_t>(Position::Weapon), 0}};
    sandbox().messages().push(levels);
    wait(0.2F);
    ASSERT_TRUE(PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE,
                                            PanelEquipMateriaPack::BOX_HAVE_EQUIP, Position::Weapon));
    ASSERT_TRUE(await("m_PanelForging/PanelEquipForgeItem"));
    EXPECT_TRUE(expect("PanelEquipForgeItem/m_LblName", "Iron Sword"));
    EXPECT_FALSE(isShown("m_PanelForging/PanelEquipForgeItem[1]")) << "level 0 forges the first level only";

    levels.forgeLevels = {{static_cast<int32_t>(Position::Weapon), 3}};
    sandbox().messages().push(levels);
    // Going to the second kind of equipment and back to the first has the list built again from
    // the new level, so the test does not ask an open list to follow the push by itself.
    tap("m_PanelEquip1/m_BtnEquip");
    tap("m_PanelEquip0/m_BtnEquip");
    ASSERT_TRUE(await("m_PanelForging/PanelEquipForgeItem[2]"));
    EXPECT_TRUE(expect("PanelEquipForgeItem[0]/m_LblName", "Runic Sword"));
    EXPECT_TRUE(isShown("PanelEquipForgeItem[0]/m_PicBgAdvance")) << "the advanced form comes first";
}

// After a refusal the forge stays shut until its slots are filled again. The confirm button's
// state tells this apart from a forge that merely failed, and the second attempt shows that a
// refill is enough to go on.
TEST_F(EquipJourney, AutoFillForgesAfterARefusal) {
    EXPECT_EQ(equipment.getForgeLevel(Position::Weapon), 3);
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    EXPECT_TRUE(expect("m_RLEquipName", "Runic Sword"));
    EXPECT_TRUE(expect("m_Panel/m_BtnQuality2", "%"));

    sandbox().messages().once([](Session& session, const MsgEquipmentForgingReq&) {
        // Here the failing result follows the error, since forging has an answer of its own; the
        // client gets both the reason and the end of its request.
        refuseWith<MsgEquipmentForgingRes>(session, MsgEquipmentError::Code::NoMaterial);
    });
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    wait(0.5F);
    dismissNotices();
    // Counted after the refusal and before the forge that succeeds, so the comparison further down
    // covers that one forge.
    const int itemsBefore = equipment.getEquipCount(Position::All);
    const IWindow& confirm = *forgePanel().bind("m_Panel2/m_BtnConfirm");
    EXPECT_FALSE(confirm.isEnabled()) << "the forge waits for the slots to be chosen again";
    shot("refused");

    // Filling the slots again, even with the same choices, makes the forge ready.
    tap("m_BtnAutoMat");
    wait(0.5F);
    dismissNotices();
    EXPECT_TRUE(confirm.isEnabled());
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    ASSERT_TRUE(await("MsgBoxEquipPrompt"));
    const auto requests = sandbox().messages().received<MsgEquipmentForgingReq>();
    // One refused request and one granted. The later one is examined, as it was sent from the
    // refilled slots.
    ASSERT_EQ(requests.size(), 2);
    const MsgEquipmentForgingReq& request = requests.back();
    EXPECT_EQ(request.equipTypeId, 14);
    EXPECT_EQ(request.materiaDefIds.size(), 3);
    EXPECT_EQ(equipment.getEquipCount(Position::All), itemsBefore) << "one given up, one made";
    EXPECT_EQ(equipment.getForgeLevel(Position::Weapon), 4) << "the first of its level raises the forge";
    tap("MsgBoxEquipPrompt/m_BtnClose");
    EXPECT_TRUE(awaitScreen(ScreenId::EquipMateriaPack)) << "the prompt leaves the forge";
}

TEST_F(EquipJourney, AChoiceMadeWhileAForgeIsShownMakesTheForgeReadyAgain) {
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    const IWindow& confirm = *forgePanel().bind("m_Panel2/m_BtnConfirm");
    const int itemsBefore = equipment.getEquipCount(Position::All);
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    // The pause is long enough for the request to leave but shorter than the forge's animation.
    // The check below makes sure of that; were the prompt up already, the rest would no longer
    // test a choice made during the animation.
    wait(0.5F);
    ASSERT_FALSE(isShown("MsgBoxEquipPrompt")) << "the forge is still being shown";
    EXPECT_FALSE(confirm.isEnabled()) << "the request has left";

    // The slots keep their choices; choosing again, even the same, makes the forge ready at once.
    tap("m_BtnAutoMat");
    wait(0.2F);
    dismissNotices();
    EXPECT_TRUE(confirm.isEnabled());
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    ASSERT_TRUE(await("MsgBoxEquipPrompt"));
    EXPECT_EQ(sandbox().messages().received<MsgEquipmentForgingReq>().size(), 2);
    EXPECT_EQ(equipment.getEquipCount(Position::All), itemsBefore) << "each forge gave one up and made one";
}

// A forge whose request could not leave, the connection being down at that moment, is not offered again as if nothing
// had happened: the forge waits for its slots to be chosen again, as after any forge.
TEST_F(EquipJourney, AForgeThatCouldNotBeSentWaitsForItsSlotsToBeChosenAgain) {
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    const IWindow& confirm = *forgePanel().bind("m_Panel2/m_BtnConfirm");
    tap("m_BtnConfirm");
    ASSERT_TRUE(await("MsgBoxEquipForgeMsg/m_BtnOK"));
    // Sending on a closed connection may log an error containing this text, which is tolerated
    // here so that it does not fail the test.
    const ToleratedError failedSend("failed");
    const size_t sentBefore = sandbox().messages().received<MsgEquipmentForgingReq>().size();
    // The player's yes comes in the very update in which the connection goes.
    IMsgMgr::getInstance()->disconnect();
    // The event is raised directly because a tap would let frames pass after the disconnect, and
    // the client could notice the lost connection before the yes arrived.
    MsgBoxEquipForgeMsg::getInstance()->invokeEvent(MsgBoxEquipForgeMsgEvt::FORGE_CONFIRM);
    // Read with no wait in between: the button has to be off as soon as the yes has been handled,
    // whether or not anything could be sent.
    EXPECT_FALSE(confirm.isEnabled());
    wait(0.5F);
    EXPECT_EQ(sandbox().messages().received<MsgEquipmentForgingReq>().size(), sentBefore) << "nothing went out";
}

TEST_F(EquipJourney, AForgeResetWhileItsRingsTurnShowsNoPromptLater) {
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    ASSERT_TRUE(await("m_Panel2/m_PicForgeAniCW"));

    // Another choice from the forge list resets the animation, whose rings' turn is then cut short, not ended.
    forgePanel().setEquipDef(EquipConfig::getInstance()->getDef(kRunicSword));
    // Gives a prompt left over from the interrupted turn the time to appear; checked at once, its
    // absence would prove nothing.
    wait(4);
    EXPECT_FALSE(isShown("MsgBoxEquipPrompt"));
    EXPECT_FALSE(isShown("m_Panel2/m_PicForgeAniCW"));
    EXPECT_FALSE(isShown("m_Panel2/m_SpriteForgeLoop"));
}

TEST_F(EquipJourney, AForgeLeftWhileItsRingsTurnShowsItsItemWhereThePlayerIsAndARestartShowsNothing) {
    // Left: the rings play out on a screen no longer shown, and the new item is shown over the bag.
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    ASSERT_TRUE(await("m_Panel2/m_PicForgeAniCW"));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::EquipMateriaPack));
    // The prompt comes once the rings have played out, so the limit of 5 has to cover what is left
    // of their turn after the screen was left.
    ASSERT_TRUE(driver().await("MsgBoxEquipPrompt", 5)) << "over the bag";
    shot("over the bag");
    tap("MsgBoxEquipPrompt/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxEquipPrompt"));
    // Closed over the forge, the prompt leads to the bag, as the refusal test shows. Here the
    // player is there already, so closing it must not change the screen.
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::EquipMateriaPack) << "the bag stays";

    // Restarted: the next sign-in, maybe another account's, hears nothing of this forge.
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    ASSERT_TRUE(await("m_Panel2/m_PicForgeAniCW"));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    // The same wait as for a reset forge: long enough for an animation that survived the restart
    // to show its item over the lobby.
    wait(4);
    EXPECT_FALSE(isShown("MsgBoxEquipPrompt")) << "over the lobby";
    EXPECT_FALSE(isShown("m_Panel2/m_SpriteForgeLoop"));
}

TEST_F(EquipJourney, AnAdvancedForgeWaitsForAnItemToGiveUp) {
    ASSERT_TRUE(open(ScreenId::EquipForge));
    PanelEquipForge& forge = forgePanel();
    const EquipDef* def = EquipConfig::getInstance()->getDef(kRunicSwordAdvanced);
    forge.setEquipDef(def);
    wait(0.5F);
    EXPECT_TRUE(isShown("m_BtnMat3/m_PicLock")) << "the type takes three materia";
    EXPECT_FALSE(forge.bind("m_Panel2/m_BtnMat3")->isEnabled());

    // The three types match the locked fourth slot checked above: slots 0 to 2 take materia and
    // slot 3 takes none.
    const auto& materiaTypes = EquipConfig::getInstance()->getType(def->typeId)->getMateriaTypes(true);
    ASSERT_EQ(materiaTypes.size(), 3);
    for (size_t slot = 0; slot < materiaTypes.size(); ++slot) {
        // The tap makes this slot the chosen one, and onMatSelect then fills the chosen slot with
        // the first materia of its type. The choice must not move on by itself, or the next round
        // would start from the wrong slot.
        tap(formatText("m_Panel2/m_BtnMat#0", slot));
        forge.onMatSelect(
            EquipMateriaConfig::getInstance()->getSameTypeEquipMaterDefByType(materiaTypes[slot]).begin()->first);
        EXPECT_EQ(forge.getSelectedSlot(), slot);
        tap("m_PanelSelect/m_Panel/m_BtnReturn");
    }
    // All materia are in, yet the forge is not ready and the chance reads zero, since an advanced
    // forge also needs an item to give up.
    EXPECT_FALSE(forge.bind("m_Panel2/m_BtnConfirm")->isEnabled());
    EXPECT_TRUE(expect("m_Panel/m_BtnQuality0", "0.00%"));

    // The only plain runic sword is worn: choosing it takes it off.
    forge.onMatSelect(equipment.getEquip(kWornSword));
    wait(0.5F);
    dismissNotices();
    EXPECT_TRUE(forge.bind("m_Panel2/m_BtnConfirm")->isEnabled());
    EXPECT_FALSE(equipment.getEquip(kWornSword)->dressed);
}

// The gem box is driven by typing, by a raw insert and by its buttons. The cap of 4 comes from
// what the skill needs, not from the six gems owned, and the rate shown is the gems entered over
// those four.
TEST_F(EquipJourney, TheForgeGemCountStaysWithinWhatHelps) {
    ASSERT_TRUE(open(ScreenId::EquipForge));
    PanelEquipForge& forge = forgePanel();
    forgePanel().setEquipDef(EquipConfig::getInstance()->getDef(kRunicSword));
    wait(0.5F);
    EXPECT_FALSE(forge.bind("m_Panel1/m_Panel/m_EBGem")->isEnabled()) << "nothing to raise yet";
    tap("m_BtnAutoMat");
    wait(0.5F);
    dismissNotices();
    // The best the bag gives may make an epic item, whose skill needs four gems of the player's six.
    ASSERT_TRUE(expect("m_Panel1/m_Panel/m_LblMax", "4"));
    const EditBox& gems = *forge.bind<EditBox>("m_Panel1/m_Panel/m_EBGem");
    ASSERT_TRUE(gems.isEnabled());

    tap("m_Panel1/m_Panel/m_EBGem");
    driver().type("99");
    wait(0.2F);
    EXPECT_EQ(gems.getContentText(), "4") << "more than help is cut down";
    EXPECT_TRUE(expect("m_RLSkillProb", "100.00%"));
    // The backspace removes the 4, then the letter is turned away, which leaves the box empty for
    // the insert that follows.
    driver().type("\bx");
    wait(0.2F);
    EXPECT_EQ(gems.getContentText(), "") << "no letters";
    // A digits box takes an insert that begins with a digit whole; the forge reads its leading number.
    UiSystem::getInstance()->systemChar("2a");
    wait(0.2F);
    EXPECT_TRUE(expect("m_RLSkillProb", "50.00%")) << "two gems of the four the skill needs";
    EXPECT_FALSE(gems.getContentText().empty());
    // Two backspaces, one for each character of the insert that was taken whole. The button steps
    // below count from an empty box, which stands for zero.
    driver().type("\b\b");
    wait(0.2F);
    ASSERT_EQ(gems.getContentText(), "");

    for (const char* step : {"m_BtnAdd", "m_BtnAdd", "m_BtnMinus"})
        tap(formatText("m_Panel1/m_Panel/#0", step));
    wait(0.2F);
    // From the empty box, two steps up and one down give 1; the next step down reaches zero, which
    // is shown as no text.
    EXPECT_EQ(gems.getContentText(), "1");
    tap("m_Panel1/m_Panel/m_BtnMinus");
    wait(0.2F);
    EXPECT_EQ(gems.getContentText(), "") << "no gems reads as an empty box";
    EXPECT_TRUE(expect("m_RLSkillProb", "0.00%"));
}

TEST_F(EquipJourney, TheForgeSummaryNamesWhatTheForgeTakes) {
    MsgBoxEquipForgeMsg& box = *MsgBoxEquipForgeMsg::getInstance();
    const auto row = [&](int index) { return box.bind<RichLabel>(formatText("m_PicBg/m_Panel/m_RLMat#0", index)); };
    EXPECT_FALSE(box.setupUi({11, 21, 251, 131, 141}, 0, 0)) << "four materia at most";

    // The six rows are four materia, then the item given up, then the gems. With all three given
    // every row shows; an item id of 0 and a gem count of 0 leave rows 4 and 5 hidden, as the last
    // case checks.
    ASSERT_TRUE(box.setupUi({11, 21, 251, 131}, kLockedAdvancedSword, 3));
    for (int index = 0; index < 6; ++index)
        EXPECT_TRUE(row(index)->isVisible()) << index;
    EXPECT_NE(row(4)->getText().find("cs_Redtxt"), std::string::npos) << "an advanced item shows in red";
    EXPECT_EQ(row(5)->getText(), "Forge Stone X 3");

    ASSERT_TRUE(box.setupUi({11, 999}, 0, 0));
    EXPECT_EQ(row(1)->getText(), "") << "an unknown materia names nothing";
    for (int index = 2; index < 6; ++index)
        EXPECT_FALSE(row(index)->isVisible()) << index;
}

// The prompt offers two ways to a lacking materia, and each button follows the grade: the
// fourth-grade ore can be ascended to but not smelted, the first-grade spark the reverse. Either
// way out closes the prompt.
TEST_F(EquipJourney, AMissingMateriaIsAscendedFromTheGradeBelowOrSmelted) {
    // The player holds four ores of the third grade and none of the fourth, and no spark at all.
    constexpr int kOre3 = 13;
    constexpr int kOre4 = 14;
    constexpr int kSpark1 = 151;
    MsgBoxEquipForgePrompt& prompt = *MsgBoxEquipForgePrompt::getInstance();
    const auto openPrompt = [&](int materiaDefId) {
        ASSERT_TRUE(prompt.setupUi(materiaDefId));
        prompt.showModal();
        ASSERT_TRUE(await("MsgBoxEquipForgePrompt"));
    };
    const auto isEnabled = [&](const char* button) { return prompt.bind<Button>(button)->isEnabled(); };

    openPrompt(kOre4);
    EXPECT_FALSE(isEnabled("m_PicBg/m_BtnFlip")) << "only the first two grades are smelted";
    tap("MsgBoxEquipForgePrompt/m_BtnUpgrade");
    ASSERT_TRUE(await("MsgBoxMateriaAscend/m_BtnUpgrade"));
    EXPECT_FALSE(isShown("MsgBoxEquipForgePrompt"));
    wait(0.2F);
    // The ascend box opens on what has to be used up, so asking for ore 14 selects ore 13 and not
    // the ore asked for.
    EXPECT_EQ(MsgBoxMateriaAscend::getInstance()->getSelected().def->id, kOre3) << "the grade below is ascended";
    tap("MsgBoxMateriaAscend/m_BtnReturn");

    openPrompt(kSpark1);
    EXPECT_FALSE(isEnabled("m_PicBg/m_BtnUpgrade")) << "nothing below the first grade";
    tap("MsgBoxEquipForgePrompt/m_BtnFlip");
    ASSERT_TRUE(awaitScreen(ScreenId::EquipMateriaSmelt));
    EXPECT_FALSE(isShown("MsgBoxEquipForgePrompt"));
}

TEST_F(EquipJourney, AMateriaDroppedOnTheFurnaceSinksIntoItsFire) {
    ASSERT_TRUE(open(ScreenId::EquipMateriaSmelt));
    wait(0.5F);
    const IWindow& furnace = *driver().find("m_PanelShow/m_PanelFurnace");
    const IWindow& materia = *driver().find("m_PanelShow/m_PicIcon_1");
    ASSERT_TRUE(materia.isVisible());
    // From the first pool place onto the furnace's middle.
    driver().drag("m_PicIcon_1", 575, 90);
    // Until it goes in, and is put back in its place in the pool.
    float highest = materia.getPosition().y;
    // Thirty frames of a sixtieth cover half a second of the fall. Since y grows downwards, the
    // smallest y is the highest point. Positions count only while the materia is visible and its
    // right edge is past the furnace's left one, which leaves out its return to the pool.
    for (int frame = 0; frame < 30; ++frame) {
        wait(1 / 60.0F);
        if (materia.isVisible() && materia.getPosition().x + materia.getWidth() > furnace.getPosition().x)
            highest = std::min(highest, materia.getPosition().y);
    }
    EXPECT_GE(highest, furnace.getPosition().y) << "it would rise out of the furnace before it goes in";
}

TEST_F(EquipJourney, TheDetailWritesAnAmountPlainAndAnyOtherAttributeAsARate) {
    // The attribute table lists ids 0 to 9; an id past them has no kind of its own and reads as a rate.
    constexpr int kUnlistedAttr = 10;
    // An id outside the sample's 1 to 11, so the refresh adds an item to the bag instead of
    // changing one that other checks rely on.
    constexpr int64_t kOddItem = 99;
    MsgEquipmentRefresh refresh;
    refresh.equip.equipId = kOddItem;
    refresh.equip.equipDefId = kIronHelm;
    // Hit points are an amount and read +300 unchanged. The unlisted id reads as a rate in
    // hundredths of a percent: 1250 / 100 gives +12.50%.
    refresh.equip.attrs = {{static_cast<int32_t>(E_EQUIPMENT_ATTRI_ID::Hp), 300}, {kUnlistedAttr, 1250}};
    server().push(refresh);
    ASSERT_TRUE(driver().awaitThat("the pushed item", [&] { return equipment.getEquip(kOddItem) != nullptr; }));
    openDetail(kOddItem);
    EXPECT_TRUE(expect("MsgBoxEquipDetail/m_RLValue0", "+300"));
    EXPECT_TRUE(expect("MsgBoxEquipDetail/m_RLValue1", "+12.50%"));
}

TEST_F(EquipJourney, ALockedItemCanBeNeitherTakenApartNorAscended) {
    openDetail(kLockedAdvancedSword);
    MsgBoxEquipDetail& box = *MsgBoxEquipDetail::getInstance();
    const auto enabled = [&](std::string_view button) { return box.bind(button)->isEnabled(); };
    EXPECT_TRUE(box.bind<ToggleButton>("m_PicBg/m_Panel/m_ToggleBtnLock")->isChecked());
    EXPECT_FALSE(enabled("m_PicBg/m_Panel/m_BtnDecompose"));
    EXPECT_FALSE(enabled("m_PicBg/m_Panel/m_BtnComposite"));

    tap("m_ToggleBtnLock");
    // The lock is lifted in the bag first and the open box is updated from it, so the test waits
    // for the bag and then a little longer for the buttons.
    ASSERT_TRUE(driver().awaitThat("unlocked", [&] { return !equipment.getEquip(kLockedAdvancedSword)->locked; }));
    wait(0.2F);
    EXPECT_TRUE(enabled("m_PicBg/m_Panel/m_BtnDecompose")) << "the box follows the bag";
    EXPECT_FALSE(enabled("m_PicBg/m_Panel/m_BtnComposite")) << "the best quality ascends no further";
}

TEST_F(EquipJourney, TheForgeOffersTheItemsThatMayBeGivenUp) {
    ASSERT_TRUE(open(ScreenId::EquipForge));
    PanelEquipForge& forge = forgePanel();
    // A plain forge of the first level takes any unlocked item of that level, worn ones too, best first.
    forge.setEquipDef(EquipConfig::getInstance()->getDef(kIronSwordBase));
    tap("m_Panel2/m_BtnEquipMat");
    // Row 6 present and row 7 absent together fix the count at seven. Awaiting the last expected
    // row also makes sure the list is filled before the absence is checked.
    ASSERT_TRUE(await("m_PanelSelect/PanelEquipMatSelItem[6]"));
    EXPECT_FALSE(isShown("m_PanelSelect/PanelEquipMatSelItem[7]"));
    EXPECT_FALSE(isShown("PanelEquipMatSelItem[0]/m_PicEquip"));
    EXPECT_TRUE(isShown("PanelEquipMatSelItem[1]/m_PicEquip")) << "the worn helm comes second";
    tap("m_PanelSelect/m_Panel/m_BtnReturn");

    // An advanced forge takes a plain item of its own type only.
    forge.setEquipDef(EquipConfig::getInstance()->getDef(kRunicSwordAdvanced));
    // The list is opened again after the new definition is set, so that it is built by the
    // advanced forge's rule.
    tap("m_Panel2/m_BtnEquipMat");
    ASSERT_TRUE(await("m_PanelSelect/PanelEquipMatSelItem"));
    EXPECT_FALSE(isShown("m_PanelSelect/PanelEquipMatSelItem[1]"));
    EXPECT_TRUE(isShown("PanelEquipMatSelItem[0]/m_PicEquip")) << "the worn runic sword";
}

TEST_F(EquipJourney, TheForgeAndItsChoiceWriteAnAmountPlainAndAnyOtherAttributeAsARate) {
    // The attribute table lists ids 0 to 9; an id past them has no kind of its own and reads as a rate.
    constexpr int kUnlistedAttr = 10;
    constexpr int64_t kOddItem = 99;
    MsgEquipmentRefresh refresh;
    refresh.equip.equipId = kOddItem;
    refresh.equip.equipDefId = kIronHelm;
    refresh.equip.attrs = {{kUnlistedAttr, 1250}};
    server().push(refresh);
    ASSERT_TRUE(driver().awaitThat("the pushed item", [&] { return equipment.getEquip(kOddItem) != nullptr; }));

    ASSERT_TRUE(open(ScreenId::EquipForge));
    PanelEquipForge& forge = forgePanel();
    const EquipDef* ironSword = EquipConfig::getInstance()->getDef(kIronSwordBase);
    forge.setEquipDef(ironSword);
    tap("m_Panel2/m_BtnEquipMat");
    ASSERT_TRUE(await("m_PanelSelect/PanelEquipMatSelItem"));
    // The pushed item's place in the list is not fixed, so the tips of all rows are gathered until
    // a row is not found, and the rate is looked for in the whole text.
    std::string tips;
    for (int index = 0;
         const IWindow* search = driver().find(formatText("PanelEquipMatSelItem[#0]/m_BtnSearch", index)); ++index)
        tips += search->getTip() + "\n";
    EXPECT_NE(tips.find("+12.50%"), std::string::npos) << tips;
    EXPECT_EQ(tips.find("+1250"), std::string::npos) << tips;
    tap("m_PanelSelect/m_Panel/m_BtnReturn");

    // A reference to the label's own text, so the checks after setBaseProp read the new range
    // without fetching it again.
    const std::string& range = forge.bind<RichLabel>("m_Panel/m_RLBasicProp")->getText();
    EXPECT_EQ(range.find('%'), std::string::npos) << "the sample's attack is an amount: " << range;
    // The table has no caption for such an attribute: its key is shown, and put back before the next frame.
    const ToleratedError uncaptioned("EQUIP_FORGE_BASIC_PROP_DESC10");
    // The definition is copied before its attributes are changed, which leaves the config's own
    // entry as it was for the forge and for later tests.
    EquipDef odd = *ironSword;
    odd.mainAttrs = {{.attrId = kUnlistedAttr, .lowest = 1250, .highest = 2500}};
    forge.setBaseProp(&odd);
    EXPECT_NE(range.find("12.50%"), std::string::npos) << range;
    EXPECT_NE(range.find("25.00%"), std::string::npos) << range;
    forge.setBaseProp(ironSword);
}

TEST_F(EquipJourney, TheForgeCountsItsGemsByTheFirstMateria) {
    // A table whose last gem row is another materia, of which the player holds none.
    const std::unique_ptr<StreamReader> table = IFileUtil::getInstance()->readFileIntoStream(kMateriaTable);
    ASSERT_TRUE(table);
    // Built from the buffer and its size, so the text does not depend on a terminating zero after
    // the file's bytes.
    std::string text(reinterpret_cast<const char*>(table->getBuffer()), table->getSize());
    const size_t end = text.find("</MaterialDef>");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "<Material><Id>2</Id><TypeId>0</TypeId><QualityId>4</QualityId><Score>100</Score></Material>");
    // The table is read again, and the bag with it, so that the bag's materia are of this table; the sample's
    // comes back when the test ends.
    struct TableBack {
        // Declared before the table is changed, so that the sample's table returns even if an
        // ASSERT below leaves the test early. The game quits first, so nothing is still using the
        // entries when the table is read again.
        JourneyTest& journey;
        ~TableBack() {
            journey.quit();
            EquipMateriaConfig::getInstance()->initialize();
        }
    } back{*this};
    HandlerEquipMateria& bag = *HandlerEquipMateria::getInstance();
    // The bag is emptied before the table is read anew, since its materia belong to the old table,
    // and is asked for again once the new one is in place.
    bag.reset();
    {
        // The altered file exists for this block alone. By the time TableBack reads the path
        // again, the sample's own file answers.
        const MemoryFiles secondGem{{kMateriaTable, text}};
        ASSERT_TRUE(EquipMateriaConfig::getInstance()->initialize());
    }
    bag.requestEquipmentMaterialGet();
    wait(0.2F);
    // The last gem row wins as the gem materia, so the added row 2 takes that role. The forge must
    // nevertheless count materia 1; counting row 2, of which the player holds none, would show
    // zero.
    ASSERT_EQ(EquipMateriaConfig::getInstance()->getGemMateria()->id, 2);

    ASSERT_TRUE(open(ScreenId::EquipForge));
    forgePanel().setEquipDef(EquipConfig::getInstance()->getDef(kRunicSword));
    const int owned = bag.getEquipMateriaCountByDefId(1);
    ASSERT_GT(owned, 0);
    const std::string& shown = forgePanel().bind<RichLabel>("m_Panel1/m_RLGemNum")->getText();
    EXPECT_NE(shown.find(std::to_string(owned)), std::string::npos) << shown;
}

// The slot keeps the id of its item when the bag loses it. The request must still go out with that
// id, neither held back nor sent with none.
TEST_F(EquipJourney, AForgeNamesTheItemItsSlotHoldsThoughTheBagLostIt) {
    ASSERT_NO_FATAL_FAILURE(openForgeFilled());
    const int64_t given = forgePanel().getEquipMatId();
    ASSERT_NE(given, 0);
    MsgEquipmentDel gone;
    gone.equipId = given;
    server().push(gone);
    ASSERT_TRUE(driver().awaitThat("the item gone", [&] { return equipment.getEquip(given) == nullptr; }));
    tap("m_BtnConfirm");
    tap("MsgBoxEquipForgeMsg/m_BtnOK");
    wait(0.5F);
    dismissNotices();
    const auto requests = sandbox().messages().received<MsgEquipmentForgingReq>();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.back().attachedEquipId, given) << "the server, not the forge, decides what is missing";
}

TEST_F(EquipJourney, TheBadgesWaitForTheBagsAnswerOnTheForgeList) {
    const int ascendable = HandlerEquipMateria::getInstance()->getEquipMateriaUpgradeCount();
    // With nothing to ascend, the badge would stay hidden in any case and the check below would
    // hold without proving anything.
    ASSERT_GT(ascendable, 0);
    // The bag's answer to the screen's entry does not come.
    sandbox().messages().once([](Session&, const MsgEquipmentMaterialGet&) {});
    ASSERT_TRUE(PanelEquipMateriaPack::open(PanelEquipMateriaPack::WIN_EQUIP_FORGE,
                                            PanelEquipMateriaPack::BOX_HAVE_EQUIP, Position::Weapon));
    ASSERT_TRUE(await("m_PanelForging/PanelEquipForgeItem"));
    wait(0.2F);
    EXPECT_FALSE(isShown("m_Btnstoragebox/m_PicEquipBox")) << "the badge shows what the bag last said, none yet";

    // The silent handler was used up by the screen's own request, so this one gets the usual
    // answer and the badge can appear.
    HandlerEquipMateria::getInstance()->requestEquipmentMaterialGet();
    EXPECT_TRUE(await("m_Btnstoragebox/m_PicEquipBox"));
}

} // namespace
} // namespace qf
