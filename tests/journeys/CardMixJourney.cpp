#include "base/TimeUtil.h"
#include "game/activity/model/FilterSelectedCard.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgBoxMixReward.h"
#include "game/activity/view/MsgboxCardMixLucky.h"
#include "game/activity/view/PanelCardMixMain.h"
#include "game/activity/view/PanelCardMixMainItem.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/cards/view/CardFastList.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "game/upgrade/view/PanelCardSelect.h"
#include "hosts/desktop/driver/Driver.h"
#include "protocol/messages/Cards.h"
#include "protocol/messages/Mixing.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/CardMix.h"
#include "tests/journeys/ActivityHubTabs.h"
#include "tests/journeys/CardPicking.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/journeys/LayoutChecks.h"
#include "tests/journeys/PlayingEffects.h"

#include <algorithm>

namespace qf {
namespace {

using testing::ElementsAre;

class CardMixJourney : public JourneyTest {
protected:
    CardMixVault& vault() { return playerOf(sandbox()).state<CardMixVault>(); }
    static PanelCardMixMain& workshop() { return ScreenMgr::getInstance()->getScreen<ScreenCardMixMain>()->panel(); }

    bool openTab() {
        return launch() && goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CARD_MIX,
                                      "m_PanelCardMix/PanelCardMixActivityItem/m_BtnMixMain");
    }

    bool openPhoenix() {
        return openTab() && tap("m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain") &&
               awaitScreen(ScreenId::CardMixMain);
    }

    void confirmIfAsked() {
        wait(0.5f);
        if (isShown("MsgBoxCommon/m_BtnYes"))
            tap("MsgBoxCommon/m_BtnYes");
        wait(0.5f);
    }

    /// Waits until the play lets the box close, and closes it.
    bool closeResult() {
        if (!await("MsgBoxMixReward"))
            return false;
        for (int frame = 0; frame < 100 && !MsgBoxMixReward::getInstance()->canClose(); ++frame)
            wait(0.1f);
        tap("MsgBoxMixReward");
        return awaitGone("MsgBoxMixReward");
    }

    const PanelCardMixMainItem* slot(int index) {
        return dynamic_cast<const PanelCardMixMainItem*>(
            driver().find("m_GridList/PanelCardMixMainItem[" + std::to_string(index) + "]"));
    }

    int ownedCardsOfType(int typeId) const {
        int count = 0;
        for (const auto& card : playerOf(const_cast<CardMixJourney*>(this)->sandbox()).cards)
            count += card.cardDefId / 100 == typeId;
        return count;
    }
};

TEST_F(CardMixJourney, AFormulasMaterialsDraggedWithTheListComeBackToTheirRow) {
    ASSERT_TRUE(openTab());
    const std::string materials = "m_PanelCardMix/PanelCardMixActivityItem[0]/m_PanelMat/m_GridList";
    const IWindow& grid = *driver().find(materials);
    // The finger pulls the formulas down from a material and lets go outside the materials' row; the formulas'
    // list holds the touch, and the materials drag along inside it.
    ASSERT_TRUE(driver().press(materials + "/ButtonReward"));
    driver().moveBy(0, 150, Driver::kDragSeconds);
    driver().release();
    wait(1);
    EXPECT_EQ(grid.getScrollPosition().y, 0);
    EXPECT_THAT(layout_checks::findAll(), testing::IsEmpty());
}

TEST_F(CardMixJourney, AnAutoFilledMixSucceedsAndShowsItsResult) {
    ASSERT_TRUE(openTab());
    // The formula that opens tomorrow is not listed; the open ones lead to their own places in the catalogue.
    EXPECT_TRUE(isShown("m_PanelCardMix/PanelCardMixActivityItem[1]"));
    EXPECT_FALSE(isShown("m_PanelCardMix/PanelCardMixActivityItem[2]"));
    expect("m_PanelCardMix/PanelCardMixActivityItem[0]/m_LblTitle", "Phoenix");
    expect("m_PanelCardMix/PanelCardMixActivityItem[1]/m_LblTitle", "Warlord Grask");
    EXPECT_TRUE(isShown("m_PanelCardMix/PanelCardMixActivityItem[0]/m_lblDoubleTip"));
    shot("formulas");

    tap("m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    EXPECT_EQ(workshop().getFormulaIndex(), 0);
    expect("m_PanelDown/m_LblHeadName", "Phoenix");
    expect("m_GridList/PanelCardMixMainItem[3]/m_LblSameStar", "2-star card");
    shot("asked");

    // A mix with an empty slot is refused here.
    tap("m_PanelDown/m_BtnMix");
    wait(0.5f);
    expect("MsgBoxReward", "Every slot needs a material first.");
    tap("MsgBoxReward");
    EXPECT_TRUE(server().received<MsgMix>().empty());

    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    shot("filled");
    for (int index = 0; index < 5; ++index)
        ASSERT_TRUE(slot(index) && slot(index)->hasPick()) << index;
    // The star slot's requirement stays where it was, under its pick.
    expect("m_GridList/PanelCardMixMainItem[3]/m_BtnSameStar/m_LblSameStar", "2-star card");
    const int64_t gold = HandlerRole::getInstance()->getGold();
    const int phoenixes = ownedCardsOfType(22);
    IWindow* flyingSlot = MsgBoxMixReward::getInstance()->findChildById("m_PanelMat0");
    ASSERT_NE(flyingSlot, nullptr);
    const Vector3 restingPlace = flyingSlot->getPosition();
    tap("m_PanelDown/m_BtnMix");
    // Nothing costs cash, so the mix goes at once; the spinner stands over the workshop until the answer.
    EXPECT_TRUE(isShown("PanelProgress"));
    wait(0.1f);
    ASSERT_EQ(server().received<MsgMix>().size(), 1U);
    const MsgMix sent = server().received<MsgMix>()[0];
    EXPECT_EQ(sent.formulaId, CardMixVault::kPhoenixFormula);
    EXPECT_EQ(sent.luckyId, 0);
    ASSERT_EQ(sent.materials.size(), 5U);
    EXPECT_NE(sent.materials[0].value, sent.materials[1].value);
    EXPECT_TRUE(sent.protectedSlots.empty());

    ASSERT_TRUE(await("MsgBoxMixReward"));
    EXPECT_FALSE(MsgBoxMixReward::getInstance()->canClose());
    tap("MsgBoxMixReward");
    EXPECT_TRUE(isShown("MsgBoxMixReward"));
    ASSERT_TRUE(await("MsgBoxMixReward/m_LblTitle"));
    expect("MsgBoxMixReward/m_LblTitle", "Mix succeeded!");
    shot("result");
    EXPECT_NE(flyingSlot->getPosition().y, restingPlace.y);
    ASSERT_TRUE(closeResult());
    // The success sparkles stop with the box; the reveal's short burst is left to run out.
    EXPECT_THAT(particlesPlaying(*MsgBoxMixReward::getInstance()), testing::Not(testing::Contains("m_ParticleHero")));
    // The next play starts from the layout's places.
    EXPECT_EQ(flyingSlot->getPosition().y, restingPlace.y);
    EXPECT_EQ(HandlerRole::getInstance()->getGold(), gold - 20'000);
    EXPECT_EQ(ownedCardsOfType(2), 0);
    EXPECT_EQ(ownedCardsOfType(22), phoenixes + 1);
    // Every slot shows its requirement again.
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(slot(index)->hasPick()) << index;
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
}

TEST_F(CardMixJourney, ARefusedMixLeavesTheScreenUsableAndAFailureKeepsTheProtected) {
    ASSERT_TRUE(openPhoenix());
    vault().nextSucceeds = false;
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);

    server().refuseOnce<MsgMix, MsgMixR>(static_cast<MsgMixR::Result>(5));
    tap("m_PanelDown/m_BtnMix");
    wait(0.5f);
    expect("MsgBoxReward", "MsgMixR_5"); // a code without a text of its own, as it stands
    tap("MsgBoxReward");
    wait(0.2f);
    EXPECT_FALSE(isShown("PanelProgress"));

    // A lucky ticket and one protected slot cost cash, which the player is asked for.
    tap("m_PanelUp/m_BtnLuckyTicket");
    ASSERT_TRUE(await("MsgboxCardMixLucky/m_TabBtn2"));
    tap("MsgboxCardMixLucky/m_TabBtn2");
    wait(0.1f);
    EXPECT_EQ(MsgboxCardMixLucky::getInstance()->getCurrLuckyId(), 9);
    shot("lucky");
    tap("MsgboxCardMixLucky/m_BtnClose");
    wait(0.2f);
    expect("m_PanelUp/m_BtnLuckyTicket", "Great ticket");
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnProtect");
    wait(0.2f);
    // The ticket's 50 and a one-star wolf's 5.
    expect("m_PicProtect/m_LblProtect", "55");

    const int64_t cash = HandlerRole::getInstance()->getCash();
    tap("m_PanelDown/m_BtnMix");
    confirmIfAsked();
    ASSERT_EQ(server().received<MsgMix>().size(), 2U);
    const MsgMix sent = server().received<MsgMix>()[1];
    EXPECT_EQ(sent.luckyId, 9);
    EXPECT_THAT(sent.protectedSlots, ElementsAre(0));
    ASSERT_TRUE(await("MsgBoxMixReward/m_LblTitle"));
    expect("MsgBoxMixReward/m_LblTitle", "Mix failed");
    ASSERT_TRUE(closeResult());
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 55);
    // The protected wolf stays in its slot, still counted; the others are spent.
    EXPECT_EQ(ownedCardsOfType(2), 1);
    EXPECT_TRUE(slot(0)->hasPick() && slot(0)->getIsProtect());
    for (int index = 1; index < 5; ++index)
        EXPECT_FALSE(slot(index)->hasPick()) << index;
    expect("m_PicProtect/m_LblProtect", "55");
}

TEST_F(CardMixJourney, ACardPickedForOneSlotIsNotOfferedToAnother) {
    ASSERT_TRUE(openPhoenix());
    const auto listed = [] { return PanelCardSelect::getInstance()->find<CardFastList>("m_GridList")->getChildNum(); };
    // The player's two spare Grey Wolves, for the first of the two slots that ask for one.
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    ASSERT_EQ(listed(), 2);
    const std::vector<int32_t> wolves = HandlerRole::getInstance()->getUnEquippedSameTypeCard(2);
    checkInPicker(*this, wolves[0]);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    ASSERT_TRUE(slot(0)->hasPick());
    EXPECT_EQ(slot(0)->getMaterial().value, wolves[0]);

    tap("m_GridList/PanelCardMixMainItem[1]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    EXPECT_EQ(listed(), 1);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    EXPECT_FALSE(slot(1)->hasPick());

    // Answered with nothing, the first slot lets its wolf go, and the second may take it.
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    EXPECT_EQ(listed(), 2);
    checkInPicker(*this, wolves[0]);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    EXPECT_FALSE(slot(0)->hasPick());
    tap("m_GridList/PanelCardMixMainItem[1]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    EXPECT_EQ(listed(), 2);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
}

// The first of the two slots that ask for a Grey Wolf takes the one spare wolf from the second, which gives it up
// rather than show it too: a card stands in one slot only.
TEST_F(CardMixJourney, AutoFillTakesASlotsPickForAnEarlierSlotAndEmptiesIt) {
    SandboxPlayer& player = playerOf(sandbox());
    const auto inADeck = [&player](int32_t cardId) {
        return std::ranges::any_of(player.decks, [cardId](const auto& deck) {
            return std::ranges::find(deck.second.cardIds, cardId) != deck.second.cardIds.end();
        });
    };
    const auto spare = std::ranges::find_if(player.cards, [&inADeck](const SC_CARDINFO& card) {
        return card.cardDefId / 100 == 2 && !inADeck(card.cardId);
    });
    ASSERT_NE(spare, player.cards.end());
    player.cards.erase(spare);
    ASSERT_TRUE(openPhoenix());
    const std::vector<int32_t> wolves = HandlerRole::getInstance()->getUnEquippedSameTypeCard(2);
    ASSERT_EQ(wolves.size(), 1U);
    tap("m_GridList/PanelCardMixMainItem[1]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    checkInPicker(*this, wolves[0]);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    ASSERT_TRUE(slot(1)->hasPick());

    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    shot("one wolf for two slots");
    ASSERT_TRUE(slot(0)->hasPick());
    EXPECT_EQ(slot(0)->getMaterial().value, wolves[0]);
    EXPECT_FALSE(slot(1)->hasPick());
}

TEST_F(CardMixJourney, EveryMaterialProtectedWantsRoomInTheBagForTheResult) {
    ASSERT_TRUE(openPhoenix());
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    for (int index = 0; index < 5; ++index)
        tap("m_GridList/PanelCardMixMainItem[" + std::to_string(index) + "]/m_BtnProtect");
    server().withNewestSession(
        [this](Session& session) { playerOf(sandbox()).setProperty(session, PlayerProperty::CardSoftLimit, 1); });
    wait(0.2f);
    tap("m_PanelDown/m_BtnMix");
    confirmIfAsked();
    // The bag says why, and nothing goes out.
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(server().received<MsgMix>().empty());
}

// A hero is shown by its type at the player's level; a stand-in has a definition of the first level only.
TEST_F(CardMixJourney, AResultHeroIsShownAtThePlayersLevelOrNotAtAll) {
    constexpr int32_t kAnyFourStarHero = 441;
    ASSERT_TRUE(launch());
    ASSERT_GT(HandlerRole::getInstance()->getLevel(), 1);
    MIX::Formula& first = vault().formulas[0].formula;
    first.resultKind = static_cast<int32_t>(ERewardItemType::Hero);
    first.resultTypeId = kAnyFourStarHero;
    MIX::Formula& grask = vault().formulas[2].formula;
    ASSERT_TRUE(goToHubTab(*this, ActivityHubRules::TAB_ID::TAB_CARD_MIX,
                           "m_PanelCardMix/PanelCardMixActivityItem/m_BtnMixMain"));
    ASSERT_EQ(grask.resultTypeId, 6);
    expect("m_PanelCardMix/PanelCardMixActivityItem[1]/m_LblTitle", "Warlord Grask");
    EXPECT_EQ(driver().text("m_PanelCardMix/PanelCardMixActivityItem[0]/m_LblTitle"), "");
    ASSERT_TRUE(tap("m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain"));
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    EXPECT_EQ(driver().text("m_PanelDown/m_LblHeadName"), "");
}

TEST_F(CardMixJourney, AHeroReplacedInItsSlotIsFreeAgain) {
    ASSERT_TRUE(openPhoenix());
    const std::vector<int32_t> thanes = HandlerRole::getInstance()->getUnEquippedSameTypeHero(3);
    ASSERT_EQ(thanes.size(), 2U);
    ASSERT_TRUE(pickHero("m_GridList/PanelCardMixMainItem[4]/m_BtnSelect", thanes[0]));
    ASSERT_TRUE(slot(4)->hasPick());
    ASSERT_TRUE(pickHero("m_GridList/PanelCardMixMainItem[4]/m_BtnSelect", thanes[1]));
    EXPECT_EQ(slot(4)->getMaterial().value, thanes[1]);
    const FilterSelectedCard& picked = *FilterSelectedCard::getInstance();
    EXPECT_TRUE(picked.isMixMatInstId(ERewardItemType::Hero, thanes[1]));
    EXPECT_FALSE(picked.isMixMatInstId(ERewardItemType::Hero, thanes[0]));
}

TEST_F(CardMixJourney, AFormulaLeavesTheTabAsItsTimeRunsOut) {
    ASSERT_TRUE(launch());
    const int64_t now = TimeUtil::getNowTimeStamp();
    vault().formulas = CardMixVault::makeFormulas(now);
    vault().formulas[2].endTime = now + 3;
    ++vault().formulaVersion;
    ASSERT_TRUE(PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_CARD_MIX));
    ASSERT_TRUE(await("m_PanelCardMix/PanelCardMixActivityItem[1]/m_BtnMixMain"));
    wait(4);
    EXPECT_TRUE(isShown("m_PanelCardMix/PanelCardMixActivityItem[0]"));
    EXPECT_FALSE(isShown("m_PanelCardMix/PanelCardMixActivityItem[1]"));
}

TEST_F(CardMixJourney, AMixAfterTheFormulasEndIsToldAndLeavesTheWorkshop) {
    ASSERT_TRUE(launch());
    const int64_t now = TimeUtil::getNowTimeStamp();
    vault().formulas = CardMixVault::makeFormulas(now);
    vault().formulas[0].endTime = vault().formulas[0].doubleEndTime = now + 2;
    ++vault().formulaVersion;
    ASSERT_TRUE(PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_CARD_MIX));
    ASSERT_TRUE(await("m_PanelCardMix/PanelCardMixActivityItem/m_BtnMixMain"));
    ASSERT_TRUE(tap("m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain"));
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    // The workshop stays open on an ended formula; the mix is what finds it over.
    wait(3);
    ASSERT_TRUE(isShown("m_PanelDown/m_BtnMix"));
    tap("m_PanelDown/m_BtnMix");
    wait(0.5f);
    expect("MsgBoxReward", "This formula has ended.");
    EXPECT_TRUE(server().received<MsgMix>().empty());
    tap("MsgBoxReward");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    // Its line has gone from the tab too.
    wait(1.5f);
    expect("m_PanelCardMix/PanelCardMixActivityItem[0]/m_LblTitle", "Warlord Grask");
    EXPECT_FALSE(isShown("m_PanelCardMix/PanelCardMixActivityItem[1]"));
}

// A second touch before the answer meets the spinner, not the button: the materials go to the server once, one result
// plays, and the next mix may follow.
TEST_F(CardMixJourney, ASecondTouchOfMixBeforeTheAnswerSendsNothing) {
    ASSERT_TRUE(openPhoenix());
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    const int phoenixes = ownedCardsOfType(22);
    IWindow& mixButton = *driver().find("m_PanelDown/m_BtnMix");
    tap("m_PanelDown/m_BtnMix");
    ASSERT_TRUE(isShown("PanelProgress"));
    shot("awaiting the mix");
    // The button itself stays as it was beneath the spinner.
    EXPECT_TRUE(mixButton.isEnabled());
    EXPECT_NE(Driver::targetAt(Driver::centreOf(mixButton)), &mixButton);
    driver().tapAt(Driver::centreOf(mixButton));
    ASSERT_TRUE(await("MsgBoxMixReward/m_LblTitle"));
    expect("MsgBoxMixReward/m_LblTitle", "Mix succeeded!");
    ASSERT_TRUE(closeResult());
    wait(1);
    EXPECT_THAT(server().received<MsgMix>(), testing::SizeIs(1));
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_EQ(ownedCardsOfType(22), phoenixes + 1);
    EXPECT_EQ(Driver::targetAt(Driver::centreOf(mixButton)), &mixButton);
}

TEST_F(CardMixJourney, AnOutcomeWithNothingToShowLeavesTheSlotsInView) {
    ASSERT_TRUE(openPhoenix());
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    // A failure that names no card or hero plays no result box, so no box's close could bring the slots back.
    server().once([](Session& session, const MsgMix&) {
        MsgMixR answer;
        answer.result = MsgMixR::Result::Failed;
        session.send(answer);
    });
    tap("m_PanelDown/m_BtnMix");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxMixReward"));
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_TRUE(isShown("m_GridList"));
    for (int index = 0; index < 5; ++index)
        EXPECT_FALSE(slot(index)->hasPick()) << index;
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnSelect");
    EXPECT_TRUE(awaitScreen(ScreenId::CardSelect));
}

// Without an action on its key moment nothing lets a touch close the result: the back key does, as on every box.
TEST_F(CardMixJourney, AResultWhoseKeyMomentHasNoActionClosesByTheBackKey) {
    ASSERT_TRUE(openPhoenix());
    IWindow* keyLight = MsgBoxMixReward::getInstance()->findChildById("m_pic_cardmix_10");
    ASSERT_NE(keyLight, nullptr);
    const std::string keyAction = keyLight->getActionId();
    keyLight->setActionId("");
    tap("m_PanelDown/m_BtnAuto");
    wait(0.2f);
    tap("m_PanelDown/m_BtnMix");
    ASSERT_TRUE(await("MsgBoxMixReward/m_LblTitle"));
    wait(3);
    EXPECT_FALSE(MsgBoxMixReward::getInstance()->canClose());
    tap("MsgBoxMixReward");
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxMixReward"));
    back();
    EXPECT_TRUE(awaitGone("MsgBoxMixReward"));
    keyLight->setActionId(keyAction);
}

TEST_F(CardMixJourney, ANewTicketListKeepsTheChoiceAtItsPriceAndARestartKeepsItToo) {
    ASSERT_TRUE(openPhoenix());
    tap("m_PanelUp/m_BtnLuckyTicket");
    ASSERT_TRUE(await("MsgboxCardMixLucky/m_TabBtn2"));
    tap("MsgboxCardMixLucky/m_TabBtn2");
    wait(0.1f);
    tap("MsgboxCardMixLucky/m_BtnClose");
    wait(0.2f);
    expect("m_PicProtect/m_LblProtect", "50");

    // The server's new list puts the chosen ticket first, dearer, and drops one.
    vault().tickets = {{.luckyId = 9, .cost = 60}, {.luckyId = 7, .cost = 20}};
    ++vault().ticketVersion;
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    ASSERT_TRUE(tap("m_PanelCardMix/PanelCardMixActivityItem[0]/m_BtnMixMain"));
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    EXPECT_EQ(MsgboxCardMixLucky::getInstance()->getCurrLuckyId(), 9);
    EXPECT_EQ(MsgboxCardMixLucky::getInstance()->getCurrCost(), 60);
    expect("m_PicProtect/m_LblProtect", "60");
    // The caption names the ticket in its new place, the one that is charged and sent.
    expect("m_PanelUp/m_BtnLuckyTicket", "Lucky ticket");
    tap("m_PanelUp/m_BtnLuckyTicket");
    ASSERT_TRUE(await("MsgboxCardMixLucky/m_TabBtn1"));
    EXPECT_FALSE(isShown("MsgboxCardMixLucky/m_TabBtn3"));
    tap("MsgboxCardMixLucky/m_BtnClose");
    wait(0.2f);

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_EQ(MsgboxCardMixLucky::getInstance()->getCurrLuckyId(), 9) << "the choice lasts as long as the game runs";
    EXPECT_EQ(MsgboxCardMixLucky::getInstance()->getCurrCost(), 60);
    EXPECT_EQ(HandlerActivity::getInstance()->getCardMix().mixTicketVersion, 0);
}

TEST_F(CardMixJourney, APickThatIsGoneIsToldOfWhenPreviewed) {
    ASSERT_TRUE(openPhoenix());
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnSelect");
    ASSERT_TRUE(awaitScreen(ScreenId::CardSelect));
    const int32_t wolf = HandlerRole::getInstance()->getUnEquippedSameTypeCard(2).front();
    checkInPicker(*this, wolf);
    tap("m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::CardMixMain));
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnCardSmall");
    ASSERT_TRUE(await("MsgBoxCardView"));
    back();
    wait(0.3f);

    // The picked card leaves the collection elsewhere: its preview says that nothing is known of it.
    MsgDeleteCard gone;
    gone.cardId = wolf;
    server().push(gone);
    wait(0.3f);
    tap("m_GridList/PanelCardMixMainItem[0]/m_BtnCardSmall");
    wait(0.3f);
    expect("MsgBoxCommon", "Nothing is known about this card.");
    EXPECT_FALSE(isShown("MsgBoxCardView"));
}

} // namespace
} // namespace qf
