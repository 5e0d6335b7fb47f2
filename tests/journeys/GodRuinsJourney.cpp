#include "base/TimeUtil.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/CardData.h"
#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/cards/view/PortraitButton.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/ScreenMgr.h"
#include "game/deck/view/ScreenCommonThreeDeckEditor.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "gui/controls/Picture.h"
#include "gui/core/IWindow.h"
#include "gui/style/IGraphicsStyle.h"
#include "gui/style/StyleMgr.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/GodRuins.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/GodRuins.h"
#include "sandbox/server/answers/Pieces.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/Matchers.h"

namespace qf {

using testing::SizeIs;

// The sandbox recommends the three-star knight and treant and the four-star lich, each at 80% of its price; its
// search costs 1,000 gold, and a growth lasts eight hours.
class GodRuinsJourney : public JourneyTest {
protected:
    GodRuinsVault& vault() { return playerOf(sandbox()).state<GodRuinsVault>(); }

    void enter() {
        ASSERT_TRUE(launch());
        openRuins();
    }

    /// From the lobby, as a player without a guard.
    void openRuins() {
        tap("m_BtnPortals");
        tap("m_BtnPvpGods");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
        // A player without a guard is welcomed with the rules, and enters from them.
        ASSERT_TRUE(await("MsgBoxHelp/m_LblBottomTip"));
        tap("MsgBoxHelp/m_BtnFunc");
        awaitGone("MsgBoxHelp");
    }

    void press(std::string_view path) {
        tap(path);
        wait(0.2f);
    }

    /// From the own ruins, which nobody guards: the search plays, and the server will find no ruins.
    void startRefusedSearch() {
        server().refuseOnce<MsgGodRuinsSearchReq, MsgGodRuinsSearchRes>(PlainResult{2});
        tap("m_Panel_Main/m_BtnSearch");
        ASSERT_TRUE(await("MsgBoxCommon"));
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(await("m_PicSesch"));
    }

    /// From the own ruins, which nobody guards: the search plays and finds the sandbox's rival.
    void searchFound() {
        tap("m_Panel_Main/m_BtnSearch");
        ASSERT_TRUE(await("MsgBoxCommon"));
        tap("MsgBoxCommon/m_BtnYes");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMainEnemy));
        ASSERT_TRUE(driver().awaitThat("the challenge's time",
                                       [] { return HandlerPvpGods::getInstance()->getChallengeEndTime() > 0; }));
        wait(1.2f);
    }

    /// The sandbox's rival gives up its last guard, so the server ends the challenge won; the first booty on offer
    /// is picked.
    void pickFirstBooty() {
        vault().slotResults = {1, 1, 1};
        vault().isBootyOpen = true;
        pushWon();
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
        tap("MsgBoxCommon/m_BtnOk");
        ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_1"));
        press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_1");
        press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_BtnSelect");
    }

    /// Attacks the slot through its line-up and the editor, with the first card and hero.
    void attackSlot(int slot) {
        const std::string attack = "m_Panel_Main/m_BtnSet_" + std::to_string(slot);
        press(attack);
        ASSERT_TRUE(await("MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead2"));
        EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead3"));
        if (slot == 1) {
            shot("line-up");
            // The rival, of level 45, guards with cards of level 10.
            for (const char* head : {"m_BtnCardHead0", "m_BtnCardHead1", "m_BtnCardHead2"})
                EXPECT_EQ(driver().text(std::string("MsgBoxEnemyPlayerInfo/m_PanelCards/") + head + "/m_LblLevel"),
                          "10");
        }
        press("MsgBoxEnemyPlayerInfo/m_BtnFight");
        ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));
        wait(0.5f);
        press("m_ScrollCards/ButtonCardHead[0]/m_SelectAll");
        press("m_TabHeroes");
        press("m_ScrollHeros/ButtonHeroHead[0]/m_SelectAll");
        HandlerCombat::getInstance()->setView(nullptr);
        press("m_BtnSave");
    }

    /// Attacks the slot and wins.
    void winSlot(int slot) {
        attackSlot(slot);
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(1);
        tap("MsgBoxCombatResult");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMainEnemy));
        ASSERT_TRUE(driver().awaitThat(
            "the slot done", [slot] { return HandlerPvpGods::getInstance()->getChallageSoltResult(slot) == 1; }));
    }

    /// The server ends the challenge won.
    void pushWon() {
        MsgGodRuinsEndchallengeNtf end;
        end.won = 1;
        server().push(end);
    }

    /// The challenge's state comes again, its time ending that many seconds from now (gone, if below 0).
    void pushChallengeTime(int64_t secondsLeft, std::array<int32_t, kGodRuinsSlots> slotStates = {}) {
        MsgGodRuinsBeginchallengeRes begin;
        begin.challengeEndTime = TimeUtil::getNowTimeStamp() + secondsLeft;
        begin.slotStates = slotStates;
        server().push(begin);
    }

    /// Claims the booty, which the server refuses, and leaves its question by `leave`.
    void leaveRefusedClaimsQuestion(const std::function<void()>& leave) {
        enter();
        searchFound();
        server().refuseOnce<MsgGodRuinsGetRewardReq, MsgGodRuinsGetRewardRes>(PlainResult::Failed);
        pickFirstBooty();
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
        expect("MsgBoxCommon", "No booty was taken. Search for other ruins?");
        const size_t endsBefore = server().received<MsgGodRuinsEndchallenge>().size();
        leave();
        wait(1);
        EXPECT_EQ(server().received<MsgGodRuinsEndchallenge>().size(), endsBefore) << "the challenge was ended";
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    }

    void plant(int item) {
        tap("PanelSelectCardItem[" + std::to_string(item) + "]/m_BtnBuy");
        ASSERT_TRUE(await("MsgBoxSelectPvpGodsCard/m_BtnBuy"));
        tap("MsgBoxSelectPvpGodsCard/m_BtnBuy");
        awaitGone("MsgBoxSelectPvpGodsCard");
        wait(0.3f);
    }
};

TEST_F(GodRuinsJourney, ThreeCardsArePlantedGrownAndTheirCropCollected) {
    enter();
    shot("empty");
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    ASSERT_TRUE(await("PanelSelectCardItem[2]"));
    // The set-up tells a speed-up by the protection's period, which the sample keeps equal to the growth's.
    expect("m_RLSpeed", "(2 h each)");
    for (const char* purse : {"m_PanelDeckEditor/m_PanelPower/m_LblCash", "m_PanelDeckEditor/m_PanelCost/m_LblAction"})
        EXPECT_FALSE(driver().find(purse)->getTip().empty()) << purse;
    // Only cards are planted: the hero tab offers nothing, and its page buttons leave the card list where it was.
    tap("m_TbrEdit/TabButton[1]");
    wait(0.3f);
    EXPECT_TRUE(isShown("m_Hero_List"));
    EXPECT_FALSE(isShown("m_Card_List"));
    EXPECT_FALSE(isShown("PanelSelectHeroItem[0]"));
    tap("m_PanelDeckEditor/m_PanelCard/m_Btn_Right");
    wait(0.3f);
    tap("m_TbrEdit/TabButton[0]");
    ASSERT_TRUE(await("PanelSelectCardItem[0]"));
    tap("m_PanelDeckEditor/m_PanelCard/m_BtnRefresh");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnClose"));
    tap("MsgBoxCommon/m_BtnClose");
    awaitGone("MsgBoxCommon");

    // A planting that the server refuses says so, and leaves the list as it was.
    server().refuseOnce<MsgGodRuinsSetResourceReq, MsgGodRuinsSetResourceRes>(PlainResult::Failed);
    plant(0);
    dismissNotice("That card cannot be planted now.");
    EXPECT_TRUE(HandlerPvpGods::getInstance()->getBuyCardGroud().empty());

    const int64_t energy = playerOf(sandbox()).balances[money_type::Energy];
    for (int item = 0; item < 3; ++item)
        plant(item);
    EXPECT_EQ(HandlerPvpGods::getInstance()->getBuyCardGroudSize(), 3);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Energy], energy - 16) << "two recommended cards at 8 each";
    expect("m_Panel/m_Panel_3/m_RichLabel", "Crypt Lich");
    shot("set");
    // A card not yet set stays on offer; the ruins have no fourth slot, so the server turns its planting down.
    ASSERT_TRUE(driver().find("PanelSelectCardItem[3]/m_BtnBuy")->isEnabled());
    plant(3);
    dismissNotice("That card cannot be planted now.");
    EXPECT_EQ(server().received<MsgGodRuinsSetResourceReq>().back().slotIndex, 4);
    EXPECT_EQ(HandlerPvpGods::getInstance()->getBuyCardGroudSize(), 3);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Energy], energy - 16) << "nothing paid for the refusal";

    tap("m_Panel/m_BtnSetDef");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    ASSERT_TRUE(await("m_Panel_Main/m_GrowPoint_3/m_BtnCardPiece"));
    EXPECT_EQ(HandlerPvpGods::getInstance()->getCurrentState(), HandlerPvpGods::StateGrowing);
    EXPECT_FALSE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    shot("growing");

    // The growth ends: the collect button wakes within a second, and the crop is told of.
    vault().growEnd = TimeUtil::getNowTimeStamp() - 1;
    server().push([&] {
        MsgGodRuinsChangeNtf notice;
        notice.changeType = 5;
        notice.value = 6;
        return notice;
    }());
    HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(false);
    wait(1.5f);
    ASSERT_TRUE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    tap("m_Panel_Main/m_BtnReceive");
    const std::vector<std::string> told = dismissNotices();
    EXPECT_THAT(told, SizeIs(3));
    EXPECT_THAT(server().received<MsgGodRuinsGetResourceReq>(), SizeIs(1));
    ASSERT_TRUE(await("m_Btnproduce"));
    EXPECT_EQ(HandlerPvpGods::getInstance()->getCurrentState(), HandlerPvpGods::StateSetting);
    shot("collected");
}

TEST_F(GodRuinsJourney, ASearchWithTooLittleGoldSendsNothing) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::Gold] = 500; });
    enter();
    // The fee is shown beside the coin of the gold that it costs.
    EXPECT_TRUE(expect("m_Panel_Main/m_BtnSearch/m_LblCosume", "1000"));
    const auto* coin = dynamic_cast<const Picture*>(driver().find("m_Panel_Main/m_BtnSearch/m_PicCosume"));
    ASSERT_NE(coin, nullptr) << "a bare fee names no currency";
    EXPECT_EQ(coin->getPieceInfo()->getId(), "icon_coin");
    tap("m_Panel_Main/m_BtnSearch");
    // Nobody guards the ruins: the player is asked first.
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    shot("short");
    dismissBoxes();
    wait(4);
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(0));
    EXPECT_FALSE(isShown("m_PicSesch"));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
}

TEST_F(GodRuinsJourney, ARefusedSearchEndsItsAnimationAndGivesTheWayBack) {
    enter();
    startRefusedSearch();
    EXPECT_FALSE(driver().find("m_BtnBack")->isEnabled()) << "no way back while the search plays";
    shot("searching");
    ASSERT_TRUE(awaitGone("m_PicSesch"));
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(1));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
    EXPECT_FALSE(isShown("m_Cloud")) << "the clouds stay over the view";
    // The view tells of no failure of its own.
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxReward"));
    shot("search refused");
    tap("m_BtnBack");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitScreen(ScreenId::SecretPortals));
}

// A second tap while the search plays asks no second time, nor later: the request leaves three seconds after the first.
TEST_F(GodRuinsJourney, ASecondSearchTapKeepsTheFirstOnesTime) {
    enter();
    startRefusedSearch();
    wait(2);
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1.2f);
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(1)) << "three seconds after the first tap";
    ASSERT_TRUE(awaitGone("m_PicSesch"));
    wait(3.5f);
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(1));
}

// The back key is held while the search plays, as the return button is, and leaves at once when it has ended.
TEST_F(GodRuinsJourney, TheBackKeyWaitsForTheSearchToEnd) {
    enter();
    startRefusedSearch();
    back();
    wait(0.5f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMain);
    ASSERT_TRUE(awaitGone("m_PicSesch"));
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(1)) << "the search went on";
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::SecretPortals));
}

// The own ruins whose answer is lost hold nothing: no spinner, and the portal's button asks again.
TEST_F(GodRuinsJourney, RuinsWhoseAnswerIsLostPutUpNoSpinnerAndAreAskedForAgain) {
    ASSERT_TRUE(launch());
    tap("m_BtnPortals");
    server().once([](Session&, const MsgGodRuinsGetUserInfoReq&) {});
    tap("m_BtnPvpGods");
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::SecretPortals);
    const size_t asked = server().received<MsgGodRuinsGetUserInfoReq>().size();
    tap("m_BtnPvpGods");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    EXPECT_GT(server().received<MsgGodRuinsGetUserInfoReq>().size(), asked) << "asked again";
    ASSERT_TRUE(await("MsgBoxHelp/m_BtnClose"));
    tap("MsgBoxHelp/m_BtnClose");
    ASSERT_TRUE(await("m_Btnproduce"));
}

TEST_F(GodRuinsJourney, AFoundRivalFallsSlotBySlotWithCarriedHitPointsAndARefusedClaimAsksAgain) {
    forceOutcome(sandbox(), true);
    enter();
    searchFound();
    expect("m_Panel_Main/m_BtnSet_1", "Attack");
    expect("m_Panel_Main/m_PicAddChallageCount/m_RLCount", "Challenges left: 2");
    EXPECT_TRUE(isShown("m_Panel_Main/m_PanelReward/m_PanelReward_3"));
    expect("m_Panel_Main/m_PanelReward/m_PanelReward_1/m_RLCount", "x6");
    shot("enemy");

    winSlot(1);
    EXPECT_TRUE(isShown("m_Panel_Main/m_Pic_No_1"));
    EXPECT_FALSE(driver().find("m_Panel_Main/m_BtnSet_1")->isEnabled()) << "a beaten slot is not fought again";
    // What the first fight left of the attackers is what the next one starts from.
    HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    ASSERT_FALSE(vault().cardHps.empty());
    for (const auto& [id, hp] : vault().cardHps)
        EXPECT_EQ(gods.getCradHp(id), hp) << "card " << id;
    winSlot(2);
    const auto second = server().received<MsgGodRuinschallengeReq>();
    ASSERT_THAT(second, SizeIs(2));
    EXPECT_EQ(second[1].slotIndex, 2);
    winSlot(3);

    // Every slot has fallen: the booty is offered.
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "Every slot has fallen! Choose your booty.");
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_3"));
    EXPECT_FALSE(driver().find("MsgBoxPvpGodsSelectBooty/m_PicBg/m_BtnSelect")->isEnabled()) << "nothing picked yet";
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_2");
    shot("booty");

    // The claim is refused: the player is asked where to go, and the way back works.
    server().refuseOnce<MsgGodRuinsGetRewardReq, MsgGodRuinsGetRewardRes>(PlainResult::Failed);
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_BtnSelect");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "No booty was taken. Search for other ruins?");
    EXPECT_EQ(server().received<MsgGodRuinsGetRewardReq>().back().slot, 2);
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    // The server ends the challenge won, its booty unclaimed: the booty is offered once more, and taken.
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "Every slot has fallen! Choose your booty.");
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_2"));
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_2");
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_BtnSelect");
    ASSERT_TRUE(await("MsgBoxCardReward"));
    EXPECT_THAT(server().received<MsgGodRuinsGetRewardReq>(), SizeIs(2));
    dismissBoxes();
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMain);
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
}

// The question after a refused claim acts on Yes and No alone: the back key, or a question that takes its place,
// leaves the player in the rival's ruins with the challenge not ended.
TEST_F(GodRuinsJourney, TheRefusedClaimsQuestionLeftByTheBackKeyEndsNothing) {
    leaveRefusedClaimsQuestion([this] { back(); });
}

TEST_F(GodRuinsJourney, TheRefusedClaimsQuestionReplacedByAnotherEndsNothing) {
    leaveRefusedClaimsQuestion([] { confirm("Another question", {}); });
}

TEST_F(GodRuinsJourney, ThePickedBootyIsShownAndTakesThePlayerBack) {
    enter();
    searchFound();
    const GodRuinsSlotInfo& slot = vault().enemySlots[0];
    SandboxPlayer& player = playerOf(sandbox());
    const int32_t piecesBefore = countPieces(player, PieceStockKind::Card, slot.cardDefId);
    pickFirstBooty();
    ASSERT_TRUE(await("MsgBoxCardReward"));
    // The booty is the pieces that the slot offered.
    EXPECT_EQ(countPieces(player, PieceStockKind::Card, slot.cardDefId), piecesBefore + slot.pieceCount);
    wait(2);
    shot("taken");
    tap("MsgBoxCardReward");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    ASSERT_THAT(vault().plunder, SizeIs(1));
    EXPECT_EQ(vault().plunder[0].type, vault().enemySlots[0].cardDefId);
}

TEST_F(GodRuinsJourney, TheBootysBoxClosedByTheBackKeyLeavesThePlayerAtTheRivalsRuins) {
    enter();
    searchFound();
    pickFirstBooty();
    ASSERT_TRUE(await("MsgBoxCardReward"));
    back();
    wait(2);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    // The hand-over waits for a touch-close; the player goes back by the return button.
    EXPECT_TRUE(MsgBoxCardReward::godRuins.isAward);
    tap("m_BtnBack");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));

    // A later box hands the gift over, and it takes the player nowhere from the own ruins.
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    box.setupCard(vault().enemySlots[0].cardDefId);
    box.showModal(MODAL_DIM_BACKGROUND, "");
    ASSERT_TRUE(await("m_LblCardTitle"));
    wait(2);
    tap("MsgBoxCardReward");
    wait(3);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMain);
    EXPECT_FALSE(MsgBoxCardReward::godRuins.isAward);
}

TEST_F(GodRuinsJourney, ACardGivenDuringASearchIsTheGodsGiftUntilItsBoxIsDismissed) {
    enter();
    searchFound();
    MsgBoxCardReward& box = *MsgBoxCardReward::getInstance();
    const auto reward = [&] {
        box.setupCard(vault().enemySlots[0].cardDefId);
        box.showModal(MODAL_DIM_BACKGROUND, "");
        return await("m_LblCardTitle");
    };
    ASSERT_TRUE(reward());
    EXPECT_TRUE(expect("m_LblCardTitle", "A Gift of the Gods!"));
    wait(2);
    tap("MsgBoxCardReward");
    ASSERT_TRUE(reward());
    EXPECT_TRUE(expect("m_LblCardTitle", "A New Card!"));
}

TEST_F(GodRuinsJourney, AWinOverRuinsWithASlotUnguardedFromTheStartOffersTheBootyInItsTurn) {
    enter();
    searchFound();
    // The first slot had nobody to guard it when the challenge began.
    pushChallengeTime(600, {1, 0, 0});
    wait(0.5f);
    vault().isBootyOpen = true;
    pushWon();
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_1"));
    EXPECT_FALSE(isShown("MsgBoxCommon")) << "no notice comes first";
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_3");
    press("MsgBoxPvpGodsSelectBooty/m_PicBg/m_BtnSelect");
    ASSERT_TRUE(await("MsgBoxCardReward"));
    EXPECT_EQ(server().received<MsgGodRuinsGetRewardReq>().back().slot, 3);
    wait(2);
    tap("MsgBoxCardReward");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
}

TEST_F(GodRuinsJourney, WithNothingOnOfferTheBootyClaimsNoSlotWhenTheTimeRunsOutAndTheRefusalAsksTheWayOn) {
    enter();
    vault().rivalBooty = 0;
    searchFound();
    EXPECT_FALSE(isShown("m_Panel_Main/m_PanelReward/m_PanelReward_1"));
    vault().isBootyOpen = true;
    pushWon();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty"));
    EXPECT_FALSE(isShown("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_1"));
    pushChallengeTime(-1);
    ASSERT_TRUE(awaitGone("MsgBoxPvpGodsSelectBooty"));
    ASSERT_TRUE(
        driver().awaitThat("the claim", [this] { return !server().received<MsgGodRuinsGetRewardReq>().empty(); }));
    EXPECT_EQ(server().received<MsgGodRuinsGetRewardReq>()[0].slot, 0);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
}

TEST_F(GodRuinsJourney, WhenTheTimeRunsOutWithNonePickedTheLastPieceOnOfferIsTaken) {
    enter();
    searchFound();
    vault().isBootyOpen = true;
    pushWon();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_3"));
    pushChallengeTime(-1);
    ASSERT_TRUE(awaitGone("MsgBoxPvpGodsSelectBooty"));
    ASSERT_TRUE(
        driver().awaitThat("the claim", [this] { return !server().received<MsgGodRuinsGetRewardReq>().empty(); }));
    EXPECT_EQ(server().received<MsgGodRuinsGetRewardReq>()[0].slot, 3);
    dismissBoxes();
}

// The clock ends the challenge on the second its time reaches 0; a time that has passed between two ticks is met by
// the next attack instead.
TEST_F(GodRuinsJourney, ATimePassedBetweenTwoTicksAsksNothingUntilTheNextAttack) {
    enter();
    searchFound();
    pushChallengeTime(-1);
    wait(2.2f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(0));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    expect("m_PicDefTime/m_RCDefEndTime", "00:00");
    press("m_Panel_Main/m_BtnSet_1");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "The challenge's time is over.");
    EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo"));
}

TEST_F(GodRuinsJourney, AChallengeWhoseTimeRunsOutOutsideAFightEndsOnce) {
    enter();
    searchFound();
    pushChallengeTime(1);
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    wait(2);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(1));
}

// The player who answers the time-out question has ended the challenge, but a won end still offers its booty.
TEST_F(GodRuinsJourney, AWonEndAfterTheTimeOutAnswerStillOffersTheBooty) {
    enter();
    searchFound();
    vault().slotResults = {1, 1, 1};
    vault().isBootyOpen = true;
    HandlerPvpGods::getInstance()->setIsInChallage(true);
    pushChallengeTime(1);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    expect("MsgBoxCommon", "The challenge's time is over.");
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    tap("MsgBoxCommon/m_BtnOk");
    ASSERT_TRUE(await("MsgBoxPvpGodsSelectBooty/m_PicBg/m_Card_Panel/m_BtnCard_1"));
}

// Only a slot's fight result and an entry redraw the rival's slots; the own ruins' notices leave them as they are.
TEST_F(GodRuinsJourney, TheOwnRuinsNoticesLeaveTheRivalsSlotsAsTheyAre) {
    enter();
    searchFound();
    EXPECT_FALSE(isShown("m_Panel_Main/m_Pic_No_1"));
    HandlerPvpGods::getInstance()->setChallageResult(1, 1);
    server().push(MsgGodRuinsSpeedUpRes{});
    constexpr int32_t kBoughtCounter = 1;
    MsgGodRuinsChangeNtf bought;
    bought.changeType = kBoughtCounter;
    bought.value = 1;
    server().push(bought);
    wait(0.5f);
    EXPECT_FALSE(isShown("m_Panel_Main/m_Pic_No_1"));
    // A slot's fight result draws them again.
    server().push(MsgGodRuinschallengeRes{});
    ASSERT_TRUE(await("m_Panel_Main/m_Pic_No_1"));
}

// A slot's redraw puts the clouds away, even while they gather.
TEST_F(GodRuinsJourney, ASlotsRedrawPutsTheCloudsAway) {
    enter();
    searchFound();
    press("m_BtnBack");
    ASSERT_TRUE(isShown("m_Cloud"));
    server().push(MsgGodRuinschallengeRes{});
    wait(0.1f);
    EXPECT_FALSE(isShown("m_Cloud"));
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
}

TEST_F(GodRuinsJourney, TheTimeRunningOutInAChallengeAsksWhetherToSearchAgainOrGoBack) {
    const auto timeRunsOut = [this] {
        HandlerPvpGods::getInstance()->setIsInChallage(true);
        pushChallengeTime(1);
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
        expect("MsgBoxCommon", "The challenge's time is over.");
        // The challenge's end is answered first.
        ASSERT_TRUE(
            driver().awaitThat("the challenge's end", [] { return !HandlerPvpGods::getInstance()->isInChallage(); }));
    };
    enter();
    searchFound();
    timeRunsOut();
    shot("time out");
    // Search: the search is paid for and played from the own ruins, which find the rival again.
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the next search",
                                   [this] { return server().received<MsgGodRuinsSearchReq>().size() == 2; }));
    EXPECT_FALSE(server().received<MsgGodRuinsEndchallenge>().empty());
    // The lost challenge's end, come after the player has left its ruins, asks nothing over the own ones.
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMainEnemy));
    ASSERT_TRUE(driver().awaitThat("the new challenge's time",
                                   [] { return HandlerPvpGods::getInstance()->getChallengeEndTime() > 0; }));
    wait(1.2f);

    // Go back: the clouds close and the own ruins show; nothing more is searched.
    timeRunsOut();
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(2));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
}

TEST_F(GodRuinsJourney, TheRecordsListTheFightsWhoseSlotFightsReplay) {
    GodRuinFightMeta fight{.isAttacker = 1,
                           .fightTime = TimeUtil::getNowTimeStamp() - 3'600,
                           .success = 1,
                           .power = 2'400,
                           .level = 28,
                           .opponentId = 88'001,
                           .heroId = 3,
                           .opponentName = "Mirelle",
                           .bootyCardDefId = 600};
    fight.videos.push_back({.videoId = fight.fightTime * 10 + 1, .slotIndex = 1, .won = 1});
    fight.videos.push_back({.videoId = fight.fightTime * 10 + 2, .slotIndex = 2, .won = 0});
    vault().fights = {fight};
    enter();
    tap("m_Panel_Main/m_BtnRecord");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    ASSERT_TRUE(await("PanelPvpGodsLogItem[0]/m_BtnPlayBack"));
    expect("PanelPvpGodsLogItem[0]/m_LblName", "Mirelle");
    EXPECT_TRUE(isShown("PanelPvpGodsLogItem[0]/m_BtnCardPiece")) << "the piece taken";
    tap("PanelPvpGodsLogItem[0]/m_BtnPlayBack");
    ASSERT_TRUE(await("PanelPvpGodsVideoItem[1]/m_BtnPlayBack"));
    expect("PanelPvpGodsVideoItem[1]/m_LblVideoIndex", "Slot 2");
    shot("fights");

    // Left with its slot fights open, the log opens on them again; closed, it opens on the records.
    const auto leaveAndComeBack = [this] {
        back();
        ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
        tap("m_Panel_Main/m_BtnRecord");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
        wait(0.5f);
    };
    leaveAndComeBack();
    EXPECT_TRUE(isShown("PanelPvpGodsVideoItem[1]/m_BtnPlayBack"));
    tap("PanelPvpGodsBattleVideoList/m_BtnClose");
    awaitGone("PanelPvpGodsBattleVideoList");
    leaveAndComeBack();
    EXPECT_FALSE(isShown("PanelPvpGodsBattleVideoList"));
    tap("PanelPvpGodsLogItem[0]/m_BtnPlayBack");
    ASSERT_TRUE(await("PanelPvpGodsVideoItem[1]/m_BtnPlayBack"));

    HandlerCombat& combat = *HandlerCombat::getInstance();
    combat.setView(nullptr);
    tap("PanelPvpGodsVideoItem[1]/m_BtnPlayBack");
    ASSERT_TRUE(driver().awaitThat("the replay", [&combat] { return combat.isCombatRunning(); }));
    ASSERT_TRUE(driver().awaitThat("the replay's end", [&combat] { return !combat.isCombatRunning(); }));
    const auto asked = server().received<MsgGodRuinsGetVideo>();
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0].videoId, fight.videos[1].videoId);
}

TEST_F(GodRuinsJourney, TheRecordsTabChosenInsideTheArenaLogFillsFromItsAnswer) {
    const auto fightWith = [](int32_t booty) {
        return GodRuinFightMeta{.isAttacker = 1,
                                .fightTime = TimeUtil::getNowTimeStamp() - 600,
                                .success = 1,
                                .power = 2'400,
                                .level = 28,
                                .opponentId = 88'001,
                                .heroId = 3,
                                .opponentName = "Mirelle",
                                .bootyCardDefId = booty};
    };
    vault().fights = {fightWith(600)};
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::PvpRank));
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    constexpr std::string_view kRow = "m_ListPvpGods/PanelPvpGodsLogItem[0]";
    const auto background = [&] {
        const IWindow* picture = driver().find(std::string(kRow) + "/m_PicBg");
        return picture ? picture->getBgStyle()->getId() : std::string();
    };
    const auto chooseRecords = [&] {
        tap("m_ScrollContainer/m_TabBar/m_TabPvpGods");
        ASSERT_TRUE(await(std::string(kRow) + "/m_LblName"));
        wait(0.5f);
    };
    const std::string cardButton = std::string(kRow) + "/m_BtnCardPiece";
    const auto shownCard = [&]() -> const IButtonCard* {
        return dynamic_cast<const IButtonCard*>(driver().find(cardButton));
    };
    // The tower's bonuses are announced, and the booty card takes one, which its button shows.
    const auto tower = PortraitButton::towerHooks;
    PortraitButton::towerHooks.isAnnounced = [] { return true; };
    constexpr int kTowerAddition = 1'500;
    const auto* booty = CardConfig::getInstance()->getCardDef(600);
    ASSERT_TRUE(booty);
    CardConfig::getInstance()->setCardAddition({{booty->typeId, kTowerAddition}});
    chooseRecords();
    expect(std::string(kRow) + "/m_LblName", "Mirelle");
    EXPECT_TRUE(isShown(cardButton));
    ASSERT_TRUE(shownCard());
    EXPECT_EQ(shownCard()->getCardData().m_iDefID, 600);
    EXPECT_TRUE(expect(std::string(kRow) + "/m_LblCardPiece", "+1"));
    EXPECT_TRUE(expect(cardButton + "/m_PicAddition/m_LblAddition", "+15%"));
    PortraitButton::towerHooks = tower;
    CardConfig::getInstance()->setCardAddition({});
    const std::string taken = background();
    shot("records in the log");

    // Without a piece, the reused row shows the layout's card button, background and card, not the last record's:
    // the empty button when the attack took nothing chosen, and when a defence lost nothing.
    for (const bool isAttacker : {true, false}) {
        SCOPED_TRACE(isAttacker ? "attack" : "defence");
        GodRuinFightMeta nothing = fightWith(isAttacker ? 0 : -1);
        nothing.isAttacker = isAttacker ? 1 : 0;
        nothing.success = isAttacker ? 1 : 0;
        vault().fights = {nothing};
        tap("m_ScrollContainer/m_TabBar/m_TabClassic");
        wait(0.5f);
        chooseRecords();
        EXPECT_TRUE(isShown(cardButton));
        ASSERT_TRUE(shownCard());
        EXPECT_EQ(shownCard()->getCardData().m_iDefID, 0);
        EXPECT_TRUE(isShown(std::string(kRow) + "/m_LbHeadDes"));
        EXPECT_NE(background(), taken);
        vault().fights = {fightWith(600)};
        tap("m_ScrollContainer/m_TabBar/m_TabClassic");
        wait(0.5f);
        chooseRecords();
    }
    EXPECT_THAT(server().received<MsgGodRuinsGetVideoListReq>(), SizeIs(5));

    // The empty button's card is asked about like any other, and the card's box tells it knows nothing of it.
    vault().fights = {fightWith(0)};
    tap("m_ScrollContainer/m_TabBar/m_TabClassic");
    wait(0.5f);
    chooseRecords();
    shot("records without a piece");
    tap(cardButton);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Nothing is known about this card."));
    tap("MsgBoxCommon/m_BtnOk");
}

TEST_F(GodRuinsJourney, AChallengeIsBoughtAtItsDailyPriceAndIsNotOfferedWithoutOne) {
    enter();
    constexpr std::string_view kBuy = "m_Panel_Main/m_PicAddChallageCount/m_BtnAddChallageCount";
    // The price box closes without buying as well.
    tap(kBuy);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnClose"));
    tap("MsgBoxCommon/m_BtnClose");
    awaitGone("MsgBoxCommon");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgGodRuinsBuyChallengeReq>().empty());

    tap(kBuy);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "One more challenge for");
    expect("MsgBoxCommon", "(Purchase 1 of");
    // The price moves while the box is open: the spending asked for is the price at the yes.
    HandlerCommon& common = *HandlerCommon::getInstance();
    common.onChangeCountUpdate(E_NORMAL_BUY_TYPE::GodRuinsChallenge, 2);
    const int64_t price = HandlerPvpGods::getInstance()->getBuyChallageCost();
    HandlerTrade::setChargeWarn(true);
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Spend " + std::to_string(price) + " diamonds?");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the purchase",
                                   [this] { return server().received<MsgGodRuinsBuyChallengeReq>().size() == 1; }));
    dismissNotice("Bought.");

    // Today's record is gone, so the price is unknown: nothing is offered, and certainly not for nothing.
    // (A reset keeps the day's counts for the same player: only a handler made anew has none.)
    common.terminate();
    common.initialize();
    tap(kBuy);
    dismissNotice("not on sale");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_THAT(server().received<MsgGodRuinsBuyChallengeReq>(), SizeIs(1));
}

TEST_F(GodRuinsJourney, ProtectionIsOfferedForItsHoursAndItsSpendingAskedOnceMore) {
    enter();
    HandlerTrade::setChargeWarn(true);
    tap("m_Panel_Main/m_PicDefTime/m_BtnAddCash");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    expect("MsgBoxCommon", "Pay 50 diamonds for 2 hours of protection?");
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    shot("protection-spending");
    expect("MsgBoxCommon", "Spend 50 diamonds?");
    EXPECT_EQ(driver().text("MsgBoxCommon").find(" on 2"), std::string::npos) << "the hours are no thing bought";
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the purchase",
                                   [this] { return server().received<MsgGodRuinsSetProtectTimeReq>().size() == 1; }));
    dismissNotice("Bought.");

    // A purchase that the server refuses names the protection that still runs, and the countdown goes on.
    constexpr const char* kCountdown = "m_Panel_Main/m_PicDefTime/m_RCDefTime";
    EXPECT_NE(driver().text(kCountdown), TimeUtil::getTimeDurationStringHMS(0));
    playerOf(sandbox()).balances[money_type::Cash] = 0;
    HandlerTrade::setChargeWarn(false);
    tap("m_Panel_Main/m_PicDefTime/m_BtnAddCash");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the refusal",
                                   [this] { return server().received<MsgGodRuinsSetProtectTimeReq>().size() == 2; }));
    wait(1);
    shot("protection-refused");
    EXPECT_NE(driver().text(kCountdown), TimeUtil::getTimeDurationStringHMS(0));
    EXPECT_GT(HandlerPvpGods::getInstance()->getProtectedTimeEnd(), TimeUtil::getNowTimeStamp());
}

TEST_F(GodRuinsJourney, TheLineUpShowsTheDefendersThatHaveFallenAndLeavesNoGapForAnEmptyPlace) {
    enter();
    searchFound();
    // An earlier fight against the first slot was lost, but felled its first defender and its hero.
    server().push([] {
        MsgGodRuinschallengeRes result;
        result.slotIndex = 1;
        result.defenderHps = {0, 400, 400};
        result.defenderHeroHp = 0;
        return result;
    }());
    server().once([](Session& session, const MsgGodRuinsGetUserSlotCombatData& request) {
        MsgGetPlayerDetailResult answer;
        answer.playerId = request.opponentId;
        answer.formation.name = NameBlock<35>("Mirelle");
        answer.formation.heroDefId = 301;
        answer.formation.level = 28;
        answer.formation.power = 2'400;
        answer.formation.cards.resize(0);
        for (const int32_t defId : {210, kNoDefinition, 310, 810})
            answer.formation.cards.push_back({.cardDefId = defId});
        session.send(answer);
    });
    // The tower's bonuses are announced, and the second defender takes one.
    const auto tower = PortraitButton::towerHooks;
    PortraitButton::towerHooks.isAnnounced = [] { return true; };
    constexpr int kTowerAddition = 1'500;
    const auto* second = CardConfig::getInstance()->getCardDef(310);
    ASSERT_TRUE(second);
    CardConfig::getInstance()->setCardAddition({{second->typeId, kTowerAddition}});
    press("m_Panel_Main/m_BtnSet_1");
    ASSERT_TRUE(await("MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead2"));
    EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead3")) << "the empty place leaves no gap";
    EXPECT_TRUE(isShown("MsgBoxEnemyPlayerInfo/m_PanelCards/m_PicSkull0"));
    EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo/m_PanelCards/m_PicSkull1"));
    EXPECT_FALSE(driver().find("MsgBoxEnemyPlayerInfo/m_BtnHero")->isEnabled()) << "the fallen hero";
    // The hero tells what is left of how much; a defender shows the tower's bonus.
    expect("MsgBoxEnemyPlayerInfo/m_BtnHero/m_LblHp", "0/");
    expect("MsgBoxEnemyPlayerInfo/m_PanelCards/m_BtnCardHead1/m_PicAddition/m_LblAddition", "+15%");
    PortraitButton::towerHooks = tower;
    CardConfig::getInstance()->setCardAddition({});
    shot("fallen");
    press("MsgBoxEnemyPlayerInfo/m_BtnView");
    EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo/m_PanelCards/m_PicSkull0")) << "artifacts never fall";
    press("MsgBoxEnemyPlayerInfo/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxEnemyPlayerInfo"));
    EXPECT_TRUE(driver().find("m_Panel_Main/m_BtnSet_1")->isEnabled());
}

TEST_F(GodRuinsJourney, TheBackKeyEndsTheChallengeAsTheReturnButtonDoes) {
    enter();
    searchFound();
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(1));
}

// A defence answer refreshes the counters and amounts only; the guards are drawn again with the next redraw.
TEST_F(GodRuinsJourney, ADefenceAnswerRefreshesTheCountersButNotTheGuards) {
    enter();
    MsgGodRuinsSetDefendRes answer;
    answer.result = PlainResult::Failed;
    answer.slots.assign(vault().slots.begin(), vault().slots.end());
    constexpr int64_t kGuardId = 77;
    answer.slots[0].defence.heroId = kGuardId;
    server().push(answer);
    ASSERT_TRUE(driver().awaitThat("the new slots", [] {
        return HandlerPvpGods::getInstance()->getMyPvpGodsData().m_vecSlot.at(0).defence.heroId == kGuardId;
    }));
    wait(0.5f);
    expect("m_Panel_Main/m_BtnSet_1", "Set guard");
}

// A search whose request cannot leave ends as a refused one does: the player is not held on the screen for good.
TEST_F(GodRuinsJourney, ASearchThatCannotBeSentGivesTheWayBack) {
    enter();
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("m_PicSesch"));
    const ExpectedError error("send message MsgGodRuinsSearchReq failed");
    IMsgMgr::getInstance()->disconnect();
    ASSERT_TRUE(awaitGone("m_PicSesch"));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
    EXPECT_FALSE(isShown("m_Cloud"));
}

// The clouds gather over the ruins while the search plays; an answer slow to come finds them parted again, the
// rings still showing the search, and the way back still held.
TEST_F(GodRuinsJourney, ASlowSearchAnswerLeavesNoCloudsOverTheRuins) {
    enter();
    server().once([](Session&, const MsgGodRuinsSearchReq&) {});
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("m_PicSesch"));
    EXPECT_TRUE(isShown("m_Cloud")) << "the clouds gather while the search plays";
    ASSERT_TRUE(driver().awaitThat("the search asked",
                                   [this] { return server().received<MsgGodRuinsSearchReq>().size() == 1; }));
    constexpr float kPastTheAnimation = 1.5F;
    wait(kPastTheAnimation);
    EXPECT_FALSE(isShown("m_Cloud")) << "the clouds stand over the ruins while the answer is awaited";
    EXPECT_TRUE(isShown("m_PicSesch"));
    EXPECT_FALSE(driver().find("m_BtnBack")->isEnabled()) << "the way back opens before the answer";
    shot("search awaited");
    MsgGodRuinsSearchRes refused;
    refused.result = PlainResult{2};
    server().push(refused);
    ASSERT_TRUE(awaitGone("m_PicSesch"));
    EXPECT_TRUE(driver().find("m_BtnBack")->isEnabled());
    EXPECT_FALSE(isShown("m_Cloud"));
}

// A redraw draws the handler's state; the clock alone tells that a growth has ended, at its next tick.
TEST_F(GodRuinsJourney, ARedrawLeavesAnEndedGrowthToTheClock) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) {
        GodRuinsVault& vault = player.state<GodRuinsVault>();
        vault.growState = 1;
        vault.growEnd = TimeUtil::getNowTimeStamp() - 1;
        vault.slots[0].cardDefId = 100;
    });
    enter();
    wait(1.2f);
    ASSERT_TRUE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    HandlerPvpGods::getInstance()->requestPvpGodsUserInfo(true);
    wait(0.1f);
    EXPECT_FALSE(driver().find("m_Panel_Main/m_BtnReceive")->isEnabled());
    EXPECT_TRUE(driver().awaitThat(
        "the clock's tick", [this] { return driver().find("m_Panel_Main/m_BtnReceive")->isEnabled(); }, 1.2f));
    expect("m_Panel_Main/m_RLTime", "00:00");
}

TEST_F(GodRuinsJourney, AGrowingSlotTellsItsYieldInTheRuinsOwnCount) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) {
        GodRuinsVault& vault = player.state<GodRuinsVault>();
        vault.growState = 1;
        vault.growEnd = TimeUtil::getNowTimeStamp() + 600;
        vault.slots[0].cardDefId = 100;
        vault.slots[0].pieceCount = 5;
    });
    enter();
    const std::string yield = "m_Panel_Main/m_PanelReward/m_PanelReward_1";
    ASSERT_TRUE(await(yield));
    EXPECT_EQ(driver().text(yield + "/m_RLCount"), "x5");
    EXPECT_FALSE(isShown(yield + "/m_RichLabel")) << "a second count";
    shot("yield");
}

TEST_F(GodRuinsJourney, ASlotsGuardIsEditedAsThatSlotsGroup) {
    int32_t heroId = 0;
    playersOf(sandbox()).onCreate([&heroId](SandboxPlayer& player) {
        // Only the second slot is guarded.
        GRDefendInfo& guard = player.state<GodRuinsVault>().slots[1].defence;
        heroId = player.heroes.at(0).record.heroId;
        guard.heroId = heroId;
        guard.cardCount = 1;
        guard.cardIds[0] = player.cards.at(0).cardId;
    });
    ASSERT_TRUE(launch());
    tap("m_BtnPortals");
    tap("m_BtnPvpGods");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    expect("m_Panel_Main/m_BtnSet_2", "Guarded");
    // The server sends hero 0 for a slot nobody guards, as it does -1.
    expect("m_Panel_Main/m_BtnSet_1", "Set guard");
    tap("m_Panel_Main/m_BtnSet_2");
    ASSERT_TRUE(awaitScreen(ScreenId::CommonThreeDeckEditor));
    const PanelCommonThreeDeckEditor& editor = *PanelCommonThreeDeckEditor::getInstance();
    EXPECT_EQ(editor.getCurrentGroup(), 1);
    EXPECT_EQ(editor.getHeroByGroup(1), heroId) << "the second slot's guard is the second group";
    EXPECT_EQ(editor.getCardGroupSize(0, GameDefine::DECK_USAGE::Card), 0) << "the first slot has none";
}

TEST_F(GodRuinsJourney, AChallengeWhoseBeginIsLateIsNotTimedOutMeanwhile) {
    enter();
    server().once([](Session&, const MsgGodRuinsBeginchallengeReq&) {});
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMainEnemy));
    // The rival's ruins wait for the begin's answer without a spinner, and the clock ends nothing meanwhile.
    constexpr float kLateBegin = 45;
    wait(kLateBegin);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(0));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(0));
    // The begin's answer comes at last: the rival is still there to be fought.
    constexpr int64_t kChallengeLeft = 600;
    pushChallengeTime(kChallengeLeft);
    ASSERT_TRUE(driver().awaitThat("the challenge's time", [] {
        return HandlerPvpGods::getInstance()->getChallengeEndTime() > TimeUtil::getNowTimeStamp();
    }));
    wait(1.2f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(0));
}

TEST_F(GodRuinsJourney, TheNextRivalIsNotTimedOutByTheLastChallengesTime) {
    enter();
    searchFound();
    pushChallengeTime(1);
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    wait(1);
    ASSERT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(1));
    // The next rival is found, and its begin answer is slow to come: the last challenge's end is not its own.
    server().once([](Session&, const MsgGodRuinsBeginchallengeReq&) {});
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMainEnemy));
    constexpr float kLateBegin = 5;
    wait(kLateBegin);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(1));
    constexpr int64_t kChallengeLeft = 600;
    pushChallengeTime(kChallengeLeft);
    ASSERT_TRUE(driver().awaitThat("the challenge's time", [] {
        return HandlerPvpGods::getInstance()->getChallengeEndTime() > TimeUtil::getNowTimeStamp();
    }));
    wait(1.2f);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
    EXPECT_THAT(server().received<MsgGodRuinsEndchallenge>(), SizeIs(1));
}

// A search still playing when the ruins are left has asked nothing yet, and asks nothing after: its answer would open
// the rival's ruins and begin the challenge's time wherever the player is by then.
TEST_F(GodRuinsJourney, ASearchLeftBeforeItAsksAsksNothing) {
    enter();
    tap("m_Panel_Main/m_BtnSearch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("m_PicSesch"));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    constexpr float kLongerThanTheSearch = 4;
    wait(kLongerThanTheSearch);
    EXPECT_THAT(server().received<MsgGodRuinsSearchReq>(), SizeIs(0));
    EXPECT_NE(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpGodsMainEnemy);
}

TEST_F(GodRuinsJourney, TheSetUpRedrawsOnTheRecommendationsAndNotOnEntering) {
    enter();
    constexpr std::string_view kPrice = "m_PanelDeckEditor/m_PanelCard/m_BtnRefresh/m_LbNum";
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    ASSERT_TRUE(await("PanelSelectCardItem[0]"));
    const std::string before = driver().text(kPrice);
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    // The refresh's price moves; the recommendations the own ruins ask for on the way in are slow to come.
    const NORMAL_BUY_COUNT_tag* refresh =
        HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsRefresh);
    ASSERT_NE(refresh, nullptr);
    HandlerCommon::getInstance()->onChangeCountUpdate(E_NORMAL_BUY_TYPE::GodRuinsRefresh, refresh->count + 3);
    const std::string after =
        std::to_string(HandlerCommon::getInstance()->getNormalBuyInfo(E_NORMAL_BUY_TYPE::GodRuinsRefresh)->price);
    ASSERT_NE(before, after);
    server().ignore<MsgGodRuinsGetRecommandReq>();
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    wait(0.5f);
    EXPECT_EQ(driver().text(kPrice), before) << "entering redraws nothing";
    MsgGodRuinsGetRecommandRes recommended;
    recommended.cardDefIds = {100, 600, 400};
    server().push(recommended);
    wait(0.5f);
    EXPECT_EQ(driver().text(kPrice), after);
}

TEST_F(GodRuinsJourney, CardsSetBeforeARestartAreStillSetAfterIt) {
    enter();
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    ASSERT_TRUE(await("PanelSelectCardItem[1]"));
    plant(0);
    ASSERT_EQ(HandlerPvpGods::getInstance()->getBuyCardGroudSize(), 1);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    openRuins();
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    ASSERT_TRUE(await("PanelSelectCardItem[1]"));
    // The server holds the card in the first slot: it shows there, and the next goes to the second.
    EXPECT_TRUE(isShown("m_Panel/m_Panel_1/m_RichLabel"));
    EXPECT_TRUE(isShown("m_Panel/m_BtnSetDef"));
    plant(1);
    EXPECT_EQ(server().received<MsgGodRuinsSetResourceReq>().back().slotIndex, 2);
    EXPECT_EQ(HandlerPvpGods::getInstance()->getBuyCardGroudSize(), 2);
}

// The recommended cards show five a row with their names, in the handler's order, and the list ends with an empty row.
TEST_F(GodRuinsJourney, ThePreviewNamesTheRecommendedCardsFiveARow) {
    enter();
    tap("m_Btnproduce");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsSet));
    tap("m_PanelDeckEditor/m_BtnDes");
    const std::string first = "MsgBoxCardPrew/PanelCardPrewItem[0]/m_BtnCardHead_1";
    ASSERT_TRUE(await(first));
    const HandlerPvpGods& gods = *HandlerPvpGods::getInstance();
    ASSERT_GT(gods.getRecommandAllSize(), 0);
    CardData card;
    ASSERT_TRUE(card.initWithCardDefId(gods.getRecommandDefId(0)));
    expect(first + "/m_Picture/m_LblHeadName", card.m_sDisplayName);
    const int rows = (gods.getRecommandAllSize() + 4) / 5 + 1;
    EXPECT_TRUE(isShown("MsgBoxCardPrew/PanelCardPrewItem[" + std::to_string(rows - 1) + "]"));
    EXPECT_FALSE(isShown("MsgBoxCardPrew/PanelCardPrewItem[" + std::to_string(rows - 1) + "]/m_BtnCardHead_1"));
    shot("preview");
}

TEST_F(GodRuinsJourney, TheLineUpGoesWithTheRivalsRuinsWhenTheTimeRunsOut) {
    enter();
    searchFound();
    press("m_Panel_Main/m_BtnSet_1");
    ASSERT_TRUE(await("MsgBoxEnemyPlayerInfo/m_BtnFight"));
    pushChallengeTime(1);
    ASSERT_TRUE(awaitScreen(ScreenId::PvpGodsMain));
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxEnemyPlayerInfo")) << "no fight is offered against ruins that are gone";
}

TEST_F(GodRuinsJourney, AFightTheServerRefusesLeavesTheSlotToBeFoughtAgain) {
    forceOutcome(sandbox(), true);
    enter();
    searchFound();
    sandbox().messages().once([](Session& session, const MsgGodRuinschallengeReq&) { session.send(MsgCombatError{}); });
    attackSlot(1);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    expect("MsgBoxCommon", "Combat Error:");
    tap("MsgBoxCommon/m_BtnOk");
    awaitGone("MsgBoxCommon");
    // The challenge goes on, its slot still open to a fight.
    winSlot(1);
    EXPECT_THAT(server().received<MsgGodRuinschallengeReq>(), SizeIs(2));
}

} // namespace qf
