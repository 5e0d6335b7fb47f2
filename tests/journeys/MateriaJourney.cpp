#include "base/StringBuilder.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/equip/model/HandlerEquip.h"
#include "game/equip/model/HandlerEquipMateria.h"
#include "game/equip/view/MsgBoxMateriaAscend.h"
#include "game/equip/view/PanelForge.h"
#include "game/equip/view/ScreenEquipMateriaPack.h"
#include "game/equip/view/ScreenEquipMateriaSmelt.h"
#include "gui/controls/Button.h"
#include "protocol/messages/Materia.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

/// Of the veteran's materia (see content/equip/configs/equipment.py): four ores of the third quality, the twelfth
/// entry of the bag's order, and eight of the first.
constexpr int kOre3 = 13;
constexpr int kOre4 = 14;
constexpr int kOre1 = 11;
constexpr char kOre3Cell[] = "m_Liststoragebox/PanelEquipMateriaPackItem[11]/m_BtnComon";
/// The sandbox's queue begins with an ore that is ready, then free slots.
constexpr char kFirstSlot[] = "m_PanelSelect_1/m_ButtonSelect";

class MateriaJourney : public JourneyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        HandlerTrade::setChargeWarn(false);
    }

    HandlerEquipMateria& materia = *HandlerEquipMateria::getInstance();

    void openStorage() {
        ScreenMgr::getInstance()->getScreen<ScreenEquipMateriaPack>()->panel().setWindShow(
            PanelEquipMateriaPack::WIN_EQUIP_BOX, PanelEquipMateriaPack::BOX_HAVE_MATERIA);
        ASSERT_TRUE(open(ScreenId::EquipMateriaPack));
        wait(0.5F);
    }

    /// The pool icon of that index onto the middle of the furnace, as a finger would, by the layout's places.
    void dragOntoFurnace(int index) {
        constexpr int kColumns = 4;
        constexpr float kStep = 100;
        constexpr float kFirstCentre = 60;
        constexpr float kFurnaceX = 635;
        constexpr float kFurnaceY = 150;
        const float x = kFirstCentre + kStep * static_cast<float>(index % kColumns);
        const float y = kFirstCentre + kStep * static_cast<float>(index / kColumns);
        ASSERT_TRUE(driver().drag(formatText("m_PanelShow/m_PicIcon_#0", index + 1), kFurnaceX - x, kFurnaceY - y));
        wait(1);
    }

    void ascendOres() {
        tap("MsgBoxMateriaAscend/m_BtnUpgrade");
        EXPECT_FALSE(MsgBoxMateriaAscend::getInstance()->bind<Button>("m_BtnUpgrade")->isEnabled())
            << "until the animation has played";
        wait(2);
    }
};

TEST_F(MateriaJourney, FourOresAscendIntoOneOfTheNextQualityAndARefusalChangesNothing) {
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);
    EXPECT_EQ(MsgBoxMateriaAscend::getInstance()->getSelected().def->id, kOre3);
    // The list, in the order of quality, shows what the player holds of each.
    constexpr char kOre1Count[] = "MsgBoxMateriaAscend/PanelMaterSelectItem[0]/m_BtnComon/m_RLCount";
    constexpr char kOre3Count[] = "MsgBoxMateriaAscend/PanelMaterSelectItem[2]/m_BtnComon/m_RLCount";
    EXPECT_TRUE(expect(kOre1Count, "8"));
    EXPECT_TRUE(expect(kOre3Count, "4"));

    server().once(
        [](Session& session, const MsgEquipmentMaterialUpdateReq&) { session.send(MsgEquipmentMaterialUpdateRes{}); });
    ascendOres();
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre3), 4);
    EXPECT_TRUE(MsgBoxMateriaAscend::getInstance()->bind<Button>("m_BtnUpgrade")->isEnabled());

    ascendOres();
    EXPECT_EQ(server().received<MsgEquipmentMaterialUpdateReq>().back().materiaDefId, kOre4);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre3), 0);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre4), 1);
    EXPECT_FALSE(isShown("MsgBoxMateriaAscend/m_BtnUpgrade")) << "none are left to ascend";
    EXPECT_TRUE(expect(kOre3Count, "0"));
    expect("MsgBoxMateriaAscend/m_RLMaterHint", "four");

    // A materia of the top quality is refused in the list, and the box goes on.
    tap("MsgBoxMateriaAscend/PanelMaterSelectItem[4]/m_BtnComon");
    await("MsgBoxReward");
    EXPECT_EQ(materia.getEquipMateriaUpdateSelect(), kOre3);
}

// The box redraws on the ascend's answer, by which time the bag messages sent before it have changed the counts; a bag
// message on its own leaves the box as it is.
TEST_F(MateriaJourney, TheAscendBoxRedrawsOnTheAnswerWithTheCountsTheBagMessagesBrought) {
    constexpr char kOre3Count[] = "MsgBoxMateriaAscend/PanelMaterSelectItem[2]/m_BtnComon/m_RLCount";
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);
    MsgEquipmentMaterialChange ores;
    ores.materiaDefId = kOre3;
    ores.count = 6;
    server().push(ores);
    wait(0.5F);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre3), 6);
    EXPECT_TRUE(expect(kOre3Count, "4"));
    server().push(MsgEquipmentMaterialUpdateRes{});
    wait(0.5F);
    EXPECT_TRUE(expect(kOre3Count, "6"));
    EXPECT_EQ(MsgBoxMateriaAscend::getInstance()->getSelected().count, 6);
}

TEST_F(MateriaJourney, AnAscendMakesWhatWasChosenWhenItsButtonWasPressed) {
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);
    tap("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.1F);
    // Another choice while the animation plays is for the next ascend.
    tap("MsgBoxMateriaAscend/PanelMaterSelectItem[0]/m_BtnComon");
    wait(2);
    ASSERT_EQ(server().received<MsgEquipmentMaterialUpdateReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgEquipmentMaterialUpdateReq>().back().materiaDefId, kOre4);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre4), 1);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre1), 8);
    EXPECT_EQ(MsgBoxMateriaAscend::getInstance()->getSelected().def->id, kOre1);
}

// A choice made while the burst plays redraws the slots and the gathering effect as at rest: the gathering sprites
// stand for the chosen materia, and the burst's own sprites are put away with the rest of the redraw.
TEST_F(MateriaJourney, AChoiceWhileTheBurstPlaysRedrawsTheGatheringEffect) {
    constexpr char kBurstSprite[] = "MsgBoxMateriaAscend/m_PanelSprite/m_Sprite016";
    constexpr char kGatherSprite[] = "MsgBoxMateriaAscend/m_PanelSprite/m_Sprite01";
    const auto entry = [](int index) {
        return formatText("MsgBoxMateriaAscend/PanelMaterSelectItem[#0]/m_BtnComon", index);
    };
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);
    // Ore I is ascended twice, eight being held. Ore III, of which four or more are held, gathers; ore IV, of which
    // fewer are, does not.
    for (const auto& [chosen, gathers] : {std::pair{2, true}, std::pair{3, false}}) {
        SCOPED_TRACE(chosen);
        tap(entry(0));
        wait(0.5F);
        tap("MsgBoxMateriaAscend/m_BtnUpgrade");
        wait(0.1F);
        ASSERT_TRUE(isShown(kBurstSprite));
        tap(entry(chosen));
        wait(0.1F);
        EXPECT_FALSE(isShown(kBurstSprite));
        EXPECT_EQ(isShown(kGatherSprite), gathers);
        wait(2);
        EXPECT_FALSE(isShown(kBurstSprite));
    }
    EXPECT_EQ(server().received<MsgEquipmentMaterialUpdateReq>().size(), 2U) << "each burst still sends at its end";
}

// Three ingots held of the four an ascend takes: every slot names the ingot, and only the held ones have a plate
// and a lit icon. The head itself stays as it is.
TEST_F(MateriaJourney, EveryNeedSlotNamesTheMateriaAndOnlyTheHeldOnesHaveAPlateAndALitIcon) {
    constexpr int kIngot3 = 23;
    constexpr int kHeld = 3;
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    MsgBoxMateriaAscend::getInstance()->updateUi(kIngot3);
    wait(0.5F);
    const std::string name = MsgBoxMateriaAscend::getInstance()->getSelected().name;
    ASSERT_FALSE(name.empty());
    for (int slot = 1; slot <= HandlerEquipMateria::kAscendCost; ++slot) {
        SCOPED_TRACE(slot);
        const std::string path = formatText("MsgBoxMateriaAscend/m_PanelCardNeed_#0/", slot);
        const bool held = slot <= kHeld;
        EXPECT_TRUE(isShown(path + "m_LblHeadName"));
        EXPECT_TRUE(expect(path + "m_LblHeadName", name));
        EXPECT_EQ(isShown(path + "m_Picture"), held);
        EXPECT_TRUE(isShown(path + "m_BtnCardHead/m_PicIcon"));
        EXPECT_EQ(driver().find(path + "m_BtnCardHead/m_PicIcon")->isEnabled(), held);
        EXPECT_TRUE(driver().find(path + "m_BtnCardHead")->isEnabled());
    }
    shot("needs");
}

// The stop of a burst is heard at the next update. Closed during its burst, reopened for ore I and pressed in the
// frame in which that stop is on its way, the box still sends the first press's ore IV, once, then ore II; and the
// button stays off until the new burst ends.
TEST_F(MateriaJourney, AStopHeardAfterTheBoxWasPressedAgainSendsWhatTheEarlierPressAskedFor) {
    constexpr int kOre2 = 12;
    constexpr int kMostFrames = 600;
    MsgBoxMateriaAscend& box = *MsgBoxMateriaAscend::getInstance();
    Button& upgrade = *box.bind<Button>("m_BtnUpgrade");
    const IWindow& burst = *box.bind<Panel>("m_PanelShow/m_ScrollContainer/m_PanelSprite_1");
    // Pressed between two frames, so that the press lands in the frame chosen below.
    const auto press = [&] { upgrade.invokeEvent(ButtonEvent::BUTTON_CLICKED); };
    const auto reopenForOre1 = [&] {
        tap("MsgBoxMateriaAscend/m_BtnReturn");
        awaitGone("MsgBoxMateriaAscend");
        tap(kOre3Cell);
        await("MsgBoxMateriaAscend/m_BtnUpgrade");
        tap("MsgBoxMateriaAscend/PanelMaterSelectItem[0]/m_BtnComon");
        wait(0.5F);
    };
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);

    // How many frames after the reopening the first burst's stop is heard.
    server().once(
        [](Session& session, const MsgEquipmentMaterialUpdateReq&) { session.send(MsgEquipmentMaterialUpdateRes{}); });
    press();
    ASSERT_TRUE(burst.isVisible());
    reopenForOre1();
    int framesToTheStop = 0;
    for (; burst.isVisible() && framesToTheStop < kMostFrames; ++framesToTheStop)
        wait(Driver::kFrameSeconds);
    ASSERT_LT(framesToTheStop, kMostFrames);
    ASSERT_GT(framesToTheStop, 1) << "the burst outlasts the reopening";
    wait(0.5F);
    ASSERT_EQ(server().received<MsgEquipmentMaterialUpdateReq>().size(), 1U);
    tap("MsgBoxMateriaAscend/PanelMaterSelectItem[2]/m_BtnComon");
    wait(0.5F);
    ASSERT_EQ(box.getSelected().def->id, kOre3);

    press();
    reopenForOre1();
    for (int frame = 0; frame + 1 < framesToTheStop; ++frame)
        wait(Driver::kFrameSeconds);
    ASSERT_TRUE(burst.isVisible()) << "its stop is raised, and not heard yet";
    ASSERT_EQ(box.getSelected().def->id, kOre1);
    press();
    wait(Driver::kFrameSeconds);
    EXPECT_FALSE(upgrade.isEnabled()) << "the new burst has only begun";
    EXPECT_TRUE(burst.isVisible());
    wait(2);
    const auto& sent = server().received<MsgEquipmentMaterialUpdateReq>();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent[1].materiaDefId, kOre4);
    EXPECT_EQ(sent[2].materiaDefId, kOre2);
    EXPECT_TRUE(upgrade.isEnabled());
}

// Closed during its burst, reopened for ore I and pressed while that burst still plays, the box lets the first burst
// play on: it sends what it was pressed for, ore IV, at its own end, then ore II once the new burst ends.
TEST_F(MateriaJourney, ABurstStillPlayingWhenTheBoxIsPressedAgainSendsItsAscendAtItsOwnEnd) {
    constexpr int kOre2 = 12;
    MsgBoxMateriaAscend& box = *MsgBoxMateriaAscend::getInstance();
    Button& upgrade = *box.bind<Button>("m_BtnUpgrade");
    const IWindow& burst = *box.bind<Panel>("m_PanelShow/m_ScrollContainer/m_PanelSprite_1");
    openStorage();
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    wait(0.5F);

    upgrade.invokeEvent(ButtonEvent::BUTTON_CLICKED);
    tap("MsgBoxMateriaAscend/m_BtnReturn");
    awaitGone("MsgBoxMateriaAscend");
    tap(kOre3Cell);
    await("MsgBoxMateriaAscend/m_BtnUpgrade");
    tap("MsgBoxMateriaAscend/PanelMaterSelectItem[0]/m_BtnComon");
    wait(0.5F);
    ASSERT_TRUE(burst.isVisible()) << "the first burst still plays";
    ASSERT_EQ(box.getSelected().def->id, kOre1);
    ASSERT_TRUE(server().received<MsgEquipmentMaterialUpdateReq>().empty());
    upgrade.invokeEvent(ButtonEvent::BUTTON_CLICKED);
    wait(0.05F);
    EXPECT_TRUE(server().received<MsgEquipmentMaterialUpdateReq>().empty()) << "the first burst has not ended";
    EXPECT_FALSE(upgrade.isEnabled());
    wait(3);
    const auto& sent = server().received<MsgEquipmentMaterialUpdateReq>();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].materiaDefId, kOre4);
    EXPECT_EQ(sent[1].materiaDefId, kOre2);
    EXPECT_TRUE(upgrade.isEnabled());
}

TEST_F(MateriaJourney, TheStorageBoxShowsMateriaOrEquipmentAndTheStoneOpensNothing) {
    openStorage();
    expect("m_RLCount", "Kinds: 29/200");
    tap("m_Liststoragebox/PanelEquipMateriaPackItem[3]/m_BtnComon");
    wait(0.5F);
    EXPECT_FALSE(isShown("MsgBoxMateriaAscend")) << "the forge gem does not ascend";

    tap("m_TabBarSubtype/m_TabEquip");
    wait(0.5F);
    expect("m_RLCount", formatText("Items: #0/", HandlerEquip::getInstance()->getEquips().size()));
    EXPECT_EQ(ScreenMgr::getInstance()->getScreen<ScreenEquipMateriaPack>()->panel().getBoxShow(),
              PanelEquipMateriaPack::BOX_HAVE_EQUIP);
    tap("m_Liststoragebox/PanelEquipMateriaPackItem[0]/m_BtnComon");
    await("MsgBoxEquipDetail");
    back();
    awaitGone("MsgBoxEquipDetail");
    tap("m_TabBarMain/m_Btnforge");
    tap("m_TabBarMain/m_Btnstoragebox");
    wait(0.5F);
    expect("m_RLCount", "Items:"); // the box keeps what it showed
}

TEST_F(MateriaJourney, TheEquipmentFunctionOpensTheForgeListAtItsPosition) {
    constexpr auto kBoots = E_EQUIPMENT_POS_TYPE_T::Boots; // "2", as the function is asked for
    ASSERT_TRUE(ModuleMgr::getInstance()->openFunctionById(E_FUNCTION_ID::Equipment, "2"));
    ASSERT_TRUE(awaitScreen(ScreenId::EquipMateriaPack));
    wait(0.5F);
    PanelEquipMateriaPack& pack = ScreenMgr::getInstance()->getScreen<ScreenEquipMateriaPack>()->panel();
    EXPECT_EQ(pack.getWindShow(), PanelEquipMateriaPack::WIN_EQUIP_FORGE);
    EXPECT_EQ(pack.bind<PanelForge>("m_PanelForging")->getSelectedPos(), kBoots);
    EXPECT_TRUE(isShown("m_PanelForging"));
}

TEST_F(MateriaJourney, AMateriaIsSmeltedFinishedForCashAndCollected) {
    ASSERT_TRUE(open(ScreenId::EquipMateriaSmelt));
    wait(0.5F);
    const int ores = materia.getEquipMateriaCountByDefId(kOre1);
    expect("m_PanelSelect_1/m_RLGet", "Collect");
    tap(kFirstSlot);
    wait(1);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre1), ores + 1);

    dragOntoFurnace(0);
    ASSERT_EQ(server().received<MsgEquipmentMaterialSmeltReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgEquipmentMaterialSmeltReq>().back().materiaDefId, kOre1);
    ASSERT_EQ(materia.getEquipMaterSmeltStateByIndex(0), static_cast<int>(E_MATERIALSMELT_STATE::Smelting));
    wait(2);
    expect("m_PanelSelect_1/m_RLCD", "09:5");

    const int64_t cash = playerOf(sandbox()).balances[money_type::Cash];
    tap(kFirstSlot);
    await("MsgBoxCommon/m_BtnYes");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Cash], cash - 5) << "one step of ten minutes";
    expect("m_PanelSelect_1/m_RLGet", "Collect");
    tap(kFirstSlot);
    wait(1);
    EXPECT_EQ(materia.getEquipMateriaCountByDefId(kOre1), ores + 2);
}

TEST_F(MateriaJourney, AFullQueueAndAShortPurseRefuseAndTheScreenGoesOn) {
    ASSERT_TRUE(open(ScreenId::EquipMateriaSmelt));
    wait(0.5F);
    for (const int icon : {1, 2, 3})
        dragOntoFurnace(icon);
    expect("m_PanelSelect_3/m_RLGet", "Waiting");
    dragOntoFurnace(4);
    await("MsgBoxReward");
    EXPECT_EQ(server().received<MsgEquipmentMaterialSmeltReq>().size(), 3U) << "every slot is busy";

    tap("MsgBoxReward");
    tap("m_PanelSelect_3/m_ButtonCancel");
    wait(1);
    EXPECT_EQ(materia.getEquipMaterSmeltStateByIndex(3), static_cast<int>(E_MATERIALSMELT_STATE::Free))
        << "the later smelt moves up";

    // The server finds the purse short, and the slot stays closed.
    playerOf(sandbox()).balances[money_type::Cash] = 0;
    tap("m_PanelSelect_5/m_ButtonLock");
    await("MsgBoxCommon/m_BtnYes");
    expect("MsgBoxCommon", "100");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(server().received<MsgEquipmentMaterialSmeltBuyReq>().size(), 1U);
    EXPECT_EQ(materia.getSmeltSlotCount(), 4);
    EXPECT_TRUE(isShown("m_PanelSelect_5/m_ButtonLock"));
    dragOntoFurnace(5);
    EXPECT_EQ(server().received<MsgEquipmentMaterialSmeltReq>().size(), 4U);
}

// A slot whose doubled price is past the range of prices is asked about at the largest price, and the purse refuses it.
TEST_F(MateriaJourney, ASlotPricedPastReachIsAskedAboutAndRefusedByThePurse) {
    constexpr int32_t kFirstPaidSlot = 2000000000;
    server().once([](Session& session, const MsgEquipmentMaterialSmeltInfoReq&) {
        MsgEquipmentMaterialSmeltInfoRes info;
        info.slots = {{0, 0}, {0, 0}};
        info.freeSlots = 1;
        info.slotCost = kFirstPaidSlot; // the second paid slot would cost twice that
        session.send(info);
    });
    ASSERT_TRUE(open(ScreenId::EquipMateriaSmelt));
    wait(1);
    ASSERT_EQ(materia.getBuySmeltPosCost(), HandlerEquipMateria::kUnaffordable);
    tap("m_PanelSelect_3/m_ButtonLock");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Open another smelting slot for 2147483647 diamonds?");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_TRUE(server().received<MsgEquipmentMaterialSmeltBuyReq>().empty()) << "no purse covers it";
    EXPECT_TRUE(isShown("m_PanelSelect_3/m_ButtonLock"));
}

TEST_F(MateriaJourney, ASmeltPastItsEndIsFinishedOnTheNextTick) {
    server().once([](Session& session, const MsgEquipmentMaterialSmeltInfoReq&) {
        MsgEquipmentMaterialSmeltInfoRes late;
        late.slots = {{static_cast<int32_t>(E_MATERIALSMELT_STATE::Smelting), kOre1}, {0, 0}};
        late.smeltSecondsLeft = -5; // the second of its end went by unseen
        session.send(late);
    });
    ASSERT_TRUE(open(ScreenId::EquipMateriaSmelt));
    wait(1.5F);
    expect("m_PanelSelect_1/m_RLGet", "Collect");
}

TEST_F(MateriaJourney, AFullBagWarnsBeforeAFreeCardAndAPriceBeyondReachIsRefusedByThePurse) {
    HandlerTrade::setChargeWarn(true); // a purse check would ask before it spends
    MsgEquipmentMaterialChange stones;
    stones.materiaDefId = HandlerEquipMateria::kStoneDefId;
    stones.count = HandlerEquipMateria::kCountCap;
    server().push(stones);
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(0.5F);
    tap("m_BtnGamble_0");
    await("MsgBoxCommon/m_BtnYes");
    // The flux, of both uses, heads the bag, so the full stack of stones counts as one materia among the others.
    expect("MsgBoxCommon", "as many of a materia");
    shot("full-bag");
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(server().received<MsgEquipmentMaterialRBuyReq>().size(), 1U) << "free, so no price and no purse";
    EXPECT_FALSE(isShown("MsgBoxCommon"));

    server().once([](Session& session, const MsgEquipmentMaterialRPoolGet&) {
        MsgEquipmentMaterialRPool pool;
        pool.buyCost = 20;
        pool.buyCount = 40;
        session.send(pool);
    });
    back();
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(0.5F);
    stones.count = 1;
    server().push(stones);
    wait(0.5F);
    tap("m_BtnGamble_1");
    await("MsgBoxCommon/m_BtnMoney");
    expect("MsgBoxCommon", "Turn this card over for 2147483647 diamonds?");
    tap("MsgBoxCommon/m_BtnMoney");
    wait(0.5F);
    expect("MsgBoxCommon", "You do not have enough diamonds");
    EXPECT_EQ(server().received<MsgEquipmentMaterialRBuyReq>().size(), 1U) << "the purse refuses a price past reach";
}

TEST_F(MateriaJourney, AWonMultiplierIsToldWithinItsFrame) {
    server().once([](Session& session, const MsgEquipmentMaterialRPoolGet&) {
        MsgEquipmentMaterialRPool pool;
        pool.multiplier = 2;
        session.send(pool);
    });
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(1);
    // The layout checks at rest hold the caption to the frame beside the multiplier's card.
    expect("m_PictureMulte", "next prize");
    EXPECT_TRUE(expect("m_PictureMulte/m_BtnGamble_Mult/m_RLMulti", "x2"));
    EXPECT_TRUE(expect("m_PictureMulte/m_BtnGamble_Mult/m_RLCount", "X 2"));
    shot("multiplier");
}

// The pool's first-visit flag is the signed-in player's: it is cleared by that player's visit, not by the screens
// being built at start-up, before anyone has signed in.
TEST_F(MateriaJourney, ThePoolIsNewToAPlayerUntilTheirFirstVisit) {
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 0);
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(0.5F);
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 1);
}

TEST_F(MateriaJourney, TheWayBackLeavesThePoolForTheScreenBeforeIt) {
    openStorage();
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(0.5F);
    tap("m_BtnReturn");
    EXPECT_TRUE(awaitScreen(ScreenId::EquipMateriaPack));
}

TEST_F(MateriaJourney, ThePoolIsBoughtFromRefreshedAndShowsARefusal) {
    ASSERT_TRUE(open(ScreenId::EquipMateriaFlop));
    wait(0.5F);
    const int before = materia.getEquipMateriaCountByTypeId(1);
    tap("m_BtnGamble_2");
    wait(1);
    EXPECT_EQ(server().received<MsgEquipmentMaterialRBuyReq>().back().slot, 3) << "free: asked and bought at once";
    EXPECT_EQ(materia.getPool().cells[0].openedSlot, 3);
    EXPECT_EQ(materia.getEquipMateriaCountByTypeId(1), before + 3);

    server().once([](Session& session, const MsgEquipmentMaterialRBuyReq&) {
        MsgEquipmentMaterialRBuyRes refusal;
        refusal.result = static_cast<PlainResult>(7);
        session.send(refusal);
    });
    tap("m_BtnGamble_5");
    await("MsgBoxCommon/m_BtnMoney");
    expect("MsgBoxCommon", "20");
    tap("MsgBoxCommon/m_BtnMoney");
    await("MsgBoxReward");
    expect("MsgBoxReward", "(7)");
    tap("MsgBoxReward");
    wait(0.5F);

    tap("m_BtnGet");
    await("MsgBoxCommon/m_BtnYes");
    tap("MsgBoxCommon/m_BtnYes");
    // The refresh answer has its notice, and the server's own message names the new pool.
    await("MsgBoxReward");
    expect("MsgBoxReward", "is open");
    wait(0.5F);
    shot("refresh-answered");
    tap("MsgBoxReward");
    wait(0.5F);
    await("MsgBoxReward");
    expect("MsgBoxReward", "new pool");
    EXPECT_EQ(materia.getPool().refreshCount, 1);
    EXPECT_EQ(materia.getPool().cells[0].openedSlot, 0) << "a new deal, all face down";
    EXPECT_EQ(materia.getEquipMateriaPoolState(), 1);
}

} // namespace
} // namespace qf
