#include "base/StringBuilder.h"
#include "base/TimeUtil.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/cards/model/HandlerCardsInfo.h"
#include "game/cards/view/ButtonCards.h"
#include "game/cards/view/ButtonHeros.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/MsgBoxDiceSelect.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "game/monopoly/view/PanelMonoPolyBag.h"
#include "game/monopoly/view/PanelMonoPolyBoss.h"
#include "game/monopoly/view/ScreenMonoPolyLobby.h"
#include "game/role/model/HandlerRole.h"
#include "gui/core/IWindow.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr std::string_view kPlay = "m_PanelBottom/m_BtnMatch";

class MonoPolyLobbyJourney : public LoginJourney {
protected:
    HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    MonoPolyVault& vault() { return monoPolyOf(sandbox()); }

    void enterLobby() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnMonopoly"));
        tap("m_BtnMonopoly");
        ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
        ASSERT_TRUE(await("m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead"));
        wait(1);
    }

    bool isBoardLoaded() { return activity().getMonoPolyMap().mapReady; }

    /// The box opens its gates before it closes.
    bool awaitLoadingClosed() {
        return driver().awaitThat("the loading box closed", [this] { return !isShown("MsgBoxCombatLoading"); }, 5);
    }
};

// The player's board game, and its event's times, made before the game starts: the event runs all the same.
// In the board game's reward days, the lobby offers its rank and floor rewards in the common list; a claim there asks
// for that reward.
TEST_F(MonoPolyLobbyJourney, TheLobbyOffersTheRankAndFloorRewardsInTheRewardDaysAndAClaimThereAsksForOne) {
    constexpr int64_t kDaySeconds = 24 * 3600;
    // The play ended a day ago; the rewards are claimed for another day.
    vault().origin = TimeUtil::getNowTimeStamp() - 4 * kDaySeconds;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("MsgBoxCommonReward/PanelCommonRewardItem[1]"));
    expect("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_LblTitle", "Board game: place 7");
    expect("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_LblTitle", "Board game: floor");
    tap("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_BtnClaim");
    ASSERT_TRUE(
        driver().awaitThat("the claim", [this] { return !server().received<MsgRichmanGetAwardReq>().empty(); }));
    EXPECT_EQ(server().received<MsgRichmanGetAwardReq>().front().awardType, 1);
    wait(1);
    EXPECT_FALSE(driver().find("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_BtnClaim")->isEnabled());
    tap("MsgBoxCommonReward/m_BtnClose");
    awaitGone("MsgBoxCommonReward");
}

// The board game's lines stay in the open list when its reward days end under it: a claim there is still sent, and
// its line stays with its button pressed.
TEST_F(MonoPolyLobbyJourney, TheRankAndFloorLinesStayInTheOpenListAsTheRewardDaysEnd) {
    constexpr int64_t kDaySeconds = 24 * 3600;
    constexpr int64_t kSecondsLeft = 60;
    // The rewards are claimed until five days after the origin.
    vault().origin = TimeUtil::getNowTimeStamp() - 5 * kDaySeconds + kSecondsLeft;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("MsgBoxCommonReward/PanelCommonRewardItem[1]"));
    wait(static_cast<float>(kSecondsLeft));
    ASSERT_EQ(activity().canClaimMonoPolyFloorReward(), nullptr) << "the reward days are over";
    tap("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_BtnClaim");
    ASSERT_TRUE(
        driver().awaitThat("the claim", [this] { return !server().received<MsgRichmanGetAwardReq>().empty(); }));
    wait(1);
    expect("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_LblTitle", "Board game: place 7");
    expect("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_LblTitle", "Board game: floor");
    const IWindow* claimed = driver().find("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_BtnClaim");
    ASSERT_NE(claimed, nullptr);
    EXPECT_FALSE(claimed->isEnabled());
    tap("MsgBoxCommonReward/m_BtnClose");
    awaitGone("MsgBoxCommonReward");
}

TEST_F(MonoPolyLobbyJourney, AnEventDatedBeforeTheLaunchIsOfferedInTheLobby) {
    vault().tickets = 1;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("m_BtnMonopoly"));
    EXPECT_EQ(activity().getMonoPolyStatus(), MonoPolyRules::Status::Running);
}

TEST_F(MonoPolyLobbyJourney, TheLobbyShowsTheTicketsAndDeckAndAPlayEntersABoard) {
    enterLobby();
    shot("lobby");
    EXPECT_TRUE(expect("m_PicTicketBg/m_LblTicket", "3"));
    EXPECT_TRUE(expect("m_PanelBottom/m_LblBagCount", "Cards 5/30"));
    EXPECT_TRUE(expect("m_PanelLeft/m_PanelFloor/m_LblFloor", "1"));
    EXPECT_TRUE(isShown("m_PanelBottom/m_BtnHero"));
    EXPECT_EQ(activity().getMonoPolyStatus(), MonoPolyRules::Status::Running);

    tap(kPlay);
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    EXPECT_EQ(vault().tickets, 2);
    EXPECT_EQ(activity().getMonoPolyMap().MapID, 1);
    EXPECT_EQ(activity().getMonoPolyMap().players.size(), 4U);
    EXPECT_EQ(activity().getMonoPolyGameMoney(), 2000);
    ASSERT_TRUE(awaitLoadingClosed());
    // The ticket is spent: the lobby shows what is left once it is back.
    EXPECT_EQ(activity().getMonoPoly().monoPolyTickets, 2);
}

// A deck entry that the bag no longer holds shows an empty face in its place, not what the slot showed before.
TEST_F(MonoPolyLobbyJourney, ADeckEntryGoneFromTheBagLeavesItsPlaceEmpty) {
    enterLobby();
    const auto* card =
        dynamic_cast<const ButtonCardHead*>(driver().find("m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead"));
    const auto* hero = dynamic_cast<const ButtonHero*>(driver().find("m_PanelBottom/m_BtnHero"));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(card->getCardData().m_llInsId, 3);
    ASSERT_EQ(hero->getHeroData().m_nInstId, 1);

    constexpr int16_t kGone = 99;
    vault().deckCards = {1, 2, kGone};
    vault().deckHero = kGone;
    activity().requestMonoPolyInfo();
    ASSERT_TRUE(driver().awaitThat("the deck", [this] { return activity().getMonoPoly().groupHero == kGone; }));
    wait(0.2F);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->getCardData().m_llInsId, 0);
    EXPECT_EQ(card->getCardData().m_iTypeID, 0);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_EQ(hero->getHeroData().m_nInstId, 0);
    EXPECT_EQ(hero->getHeroData().m_nTypeId, 0);
    shot("lobby-gone");
}

TEST_F(MonoPolyLobbyJourney, ARefusedEntryClosesTheLoadingBoxAndTheLobbyStaysUsable) {
    enterLobby();
    server().refuseOnce<MsgRichmanEnterMapReq, MsgRichmanEnterMapRes>(E_Richman_RES::NoTicket);
    tap(kPlay);
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("You need a ticket to enter a board.")));
    EXPECT_TRUE(awaitLoadingClosed());
    EXPECT_FALSE(isBoardLoaded());
    EXPECT_EQ(vault().tickets, 3);

    // Nothing was spent: the next try goes through.
    tap(kPlay);
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    EXPECT_EQ(vault().tickets, 2);
    EXPECT_TRUE(awaitLoadingClosed());
}

// The lobby is left while the board is awaited, here for the main lobby within the loading box's first second: the
// board that is ready after it does not open over the screen that is showing then.
TEST_F(MonoPolyLobbyJourney, ABoardAwaitedWhenTheLobbyIsLeftDoesNotOpenAfterwards) {
    enterLobby();
    tap(kPlay);
    ASSERT_TRUE(isShown("MsgBoxCombatLoading"));
    ScreenMgr& screens = *ScreenMgr::getInstance();
    screens.popScreen();
    screens.pushScreen(ScreenId::Lobby);
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    wait(2);
    EXPECT_EQ(screens.getCurScreenId(), ScreenId::Lobby);
    EXPECT_FALSE(isShown("MsgBoxCombatLoading"));
}

// The game ends while the board loads: the lobby that dies with it builds no box for the next launch, whose loading
// box shows its own pictures.
TEST_F(MonoPolyLobbyJourney, AGameEndedWhileTheBoardLoadsLeavesNoLoadingBoxToTheNextLaunch) {
    enterLobby();
    tap(kPlay);
    ASSERT_TRUE(isShown("MsgBoxCombatLoading"));
    quit();
    EXPECT_EQ(MsgBoxCombatLoading::findInstance(), nullptr);

    enterLobby();
    tap(kPlay);
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    EXPECT_TRUE(awaitLoadingClosed());
}

TEST_F(MonoPolyLobbyJourney, AMapLostBehindTheLoadingBoxComesAgainThroughTheReconnect) {
    enterLobby();
    server().loseAnswerOnce<MsgRichmanMapInfoReq>();
    tap(kPlay);
    wait(3);
    EXPECT_TRUE(isShown("MsgBoxCombatLoading"));
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    dismissNotices();
    EXPECT_EQ(vault().tickets, 2);
    EXPECT_TRUE(awaitLoadingClosed());
}

TEST_F(MonoPolyLobbyJourney, TheLobbyShopSellsAfterARefusalAndShowsWhatItGave) {
    enterLobby();
    tap("m_PanelLeft/m_PanelShop/m_BtnShop");
    // The fourth slot: a dice-control prop for 150 coins.
    constexpr std::string_view kBuy = "PanelMonoPolyBlockShopItem[3]/m_BtnExchange";
    ASSERT_TRUE(await(kBuy));
    // The goods are bought by their button alone, and the icon shows no count.
    EXPECT_FALSE(isShown("PanelMonoPolyBlockShopItem[0]/m_BtnReward/m_RichLabel")) << "one card";
    EXPECT_FALSE(isShown("PanelMonoPolyBlockShopItem[2]/m_BtnReward/m_RichLabel")) << "50000 gold";
    tap("PanelMonoPolyBlockShopItem[0]/m_BtnReward/m_BtnCardHead");
    wait(0.5f);
    EXPECT_FALSE(isShown("MsgBoxCardView")) << "a press on the goods opens nothing";
    server().refuseOnce<MsgRichmanShopBuyReq, MsgRichmanShopBuyRes>(E_Richman_RES::Failed);
    tap(kBuy);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the refusal is told";
    ASSERT_TRUE(isShown("MsgBoxMonoPolyBlockShop")) << "and the shop stays open";
    EXPECT_TRUE(driver().find(kBuy)->isEnabled());

    tap(kBuy);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), Contains(HasSubstr("Lucky Die"))) << "the purchase shows what it gave";
    ASSERT_TRUE(driver().awaitThat("the slot sold", [this, kBuy] {
        const IWindow* buy = driver().find(kBuy);
        return buy && !buy->isEnabled();
    }));
    EXPECT_EQ(vault().props[MonoPolyAction::kDiceControl], 2);
    shot("lobby-shop");
    back();
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyBlockShop")) << "the lobby's shop closes by the back key";
}

// A card from the lobby's shop goes to the player's own collection: it is offered while the collection has room, and a
// full one gives its warning instead of the question.
TEST_F(MonoPolyLobbyJourney, TheLobbyShopOffersACardWhileTheCollectionHasRoomAndWarnsOnceItIsFull) {
    enterLobby();
    tap("m_PanelLeft/m_PanelShop/m_BtnShop");
    // The first slot: a card for 300 coins.
    constexpr std::string_view kCard = "PanelMonoPolyBlockShopItem[0]/m_BtnExchange";
    ASSERT_TRUE(await(kCard));
    tap(kCard);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo")) << "a collection with room is asked to buy";
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");

    HandlerCardsInfo& cards = *HandlerCardsInfo::getInstance();
    cards.hooks.getCardBag = [] { return HandlerCardsInfo::Bag{.held = 20, .limit = 20}; };
    tap(kCard);
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the full collection is told";
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnYes")) << "and nothing is asked";
    cards.hooks.getCardBag = [] {
        const HandlerRole& role = *HandlerRole::getInstance();
        return HandlerCardsInfo::Bag{.held = role.getCurrCardNum(), .limit = role.getCardSoftUpperLimit()};
    };
    EXPECT_TRUE(server().received<MsgRichmanShopBuyReq>().empty());
}

// The lobby's shop counts down to its goods' renewal on its own tick: once they are due it asks for new ones once, and
// a restart that takes it off the screen leaves nothing counting behind it, so that it opens again as before.
// The server buys by the slot's place, and the goods are renewed when their time is up: a yes while other goods have
// come into the slot buys nothing.
TEST_F(MonoPolyLobbyJourney, AYesInTheLobbyShopBuysNothingWhenOtherGoodsCameIntoTheSlotMeanwhile) {
    enterLobby();
    tap("m_PanelLeft/m_PanelShop/m_BtnShop");
    constexpr std::string_view kBuy = "PanelMonoPolyBlockShopItem[3]/m_BtnExchange";
    ASSERT_TRUE(await(kBuy));
    tap(kBuy);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    MsgRichmanShopInfo renewed;
    renewed.nextRefreshTime = HandlerHeartbeat::getInstance()->getServerTime() + 3'600;
    for (const SecretShopSlot& slot : activity().getMonoPoly().lobbyShop)
        renewed.slots.push_back(slot);
    ASSERT_GE(renewed.slots.size(), 4U);
    renewed.slots[3].count += 1;
    renewed.slots[3].price += 10;
    server().push(renewed);
    wait(0.5f);

    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(server().received<MsgRichmanShopBuyReq>().empty());
    EXPECT_THAT(dismissNotices(), ElementsAre(HasSubstr("The goods have changed.")));
}

TEST_F(MonoPolyLobbyJourney, TheLobbyShopCountsDownToItsRenewalAndOpensAgainAfterARestart) {
    constexpr std::string_view kShop = "m_PanelLeft/m_PanelShop/m_BtnShop";
    constexpr std::string_view kTime = "MsgBoxMonoPolyBlockShop/m_LblTime";
    const auto timeShown = [this, kTime] {
        const IWindow* label = driver().find(kTime);
        return label ? label->getShownText() : std::string();
    };
    enterLobby();
    tap(kShop);
    ASSERT_TRUE(await("MsgBoxMonoPolyBlockShop"));
    constexpr int64_t kDueInSeconds = 2;
    MsgRichmanShopInfo dueSoon;
    dueSoon.nextRefreshTime = HandlerHeartbeat::getInstance()->getServerTime() + kDueInSeconds;
    for (const SecretShopSlot& slot : activity().getMonoPoly().lobbyShop)
        dueSoon.slots.push_back(slot);
    server().forgetRequests();
    server().push(dueSoon);
    ASSERT_TRUE(driver().awaitThat("the goods due soon", [&timeShown] { return timeShown().starts_with("00:0"); }, 1));
    wait(kDueInSeconds + 2);
    EXPECT_THAT(server().received<MsgRichmanShopRefreshReq>(), SizeIs(1)) << "the due goods are asked for once";
    EXPECT_GT(activity().getMonoPoly().lobbyShopTime, HandlerHeartbeat::getInstance()->getServerTime());
    EXPECT_NE(timeShown(), "00:00") << "the box counts down to the renewed goods' time";

    // The player renews the goods: the question names no figure, and leaves no mark where it could stand.
    dismissNotices();
    tap("MsgBoxMonoPolyBlockShop/m_PanelTime/m_BtnRefresh");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_THAT(driver().text("MsgBoxCommon"),
                testing::AllOf(HasSubstr("new goods now?"), testing::Not(HasSubstr("#0"))));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_THAT(server().received<MsgRichmanShopRefreshReq>(), SizeIs(2));

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    EXPECT_FALSE(isShown("MsgBoxMonoPolyBlockShop"));
    ASSERT_TRUE(await("m_BtnMonopoly"));
    tap("m_BtnMonopoly");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    ASSERT_TRUE(await(kShop));
    tap(kShop);
    ASSERT_TRUE(await("MsgBoxMonoPolyBlockShop"));
    wait(2);
    EXPECT_TRUE(isShown("MsgBoxMonoPolyBlockShop"));
    back();
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyBlockShop"));
}

TEST_F(MonoPolyLobbyJourney, ARefusedClaimIsToldAndTheNextOneGivesReplacementCards) {
    enterLobby();
    constexpr std::string_view kClaim = "m_PanelLeft/m_PanelClaim/m_BtnClaim";
    ASSERT_TRUE(await(kClaim));
    server().refuseOnce<MsgRichmanSupplementaryCards, MsgRichmanSupplementaryCardsRes>(E_Richman_RES::WrongTiming);
    tap(kClaim);
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    const size_t cards = vault().bagCards.size();
    tap(kClaim);
    EXPECT_THAT(dismissNotices(), SizeIs(2)) << "two replacement cards";
    EXPECT_EQ(vault().bagCards.size(), cards + 2);
    EXPECT_TRUE(awaitGone("m_PanelLeft/m_PanelClaim")) << "claimed until tomorrow";
    EXPECT_TRUE(expect("m_PanelBottom/m_LblBagCount", formatText("Cards #0/30", static_cast<int>(cards + 2))));
}

// The next day's claim comes while the lobby stands open: the countdown leaves the claim panel alone, and the lobby's
// next refresh shows it.
TEST_F(MonoPolyLobbyJourney, TheClaimShowsAtTheRefreshAfterItsMoment) {
    enterLobby();
    constexpr std::string_view kClaimPanel = "m_PanelLeft/m_PanelClaim";
    constexpr int64_t kSecondsToClaim = 3;
    vault().claimTime = HandlerHeartbeat::getInstance()->getServerTime() + kSecondsToClaim;
    activity().requestMonoPolyInfo();
    ASSERT_TRUE(awaitGone(kClaimPanel));
    wait(static_cast<float>(kSecondsToClaim) + 1);
    EXPECT_FALSE(isShown(kClaimPanel));
    activity().requestMonoPolyInfo();
    EXPECT_TRUE(await(kClaimPanel));
}

TEST_F(MonoPolyLobbyJourney, TheDiceControlFromTheBagThrowsTheChosenFaceAndClosingItAsksNothing) {
    constexpr int32_t kDiceControl = 2;
    constexpr std::string_view kDiceInBag = "MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[0]/m_BtnComon";
    constexpr std::string_view kFour = "MsgBoxDiceSelect/m_Panel/m_Button3";
    enterLobby();
    tap(kPlay);
    ASSERT_TRUE(driver().awaitThat("the board", [this] { return isBoardLoaded(); }));
    ASSERT_TRUE(awaitLoadingClosed());
    const auto chooseFromTheBag = [&] {
        tap("m_PanelBottom/m_BtnProp");
        ASSERT_TRUE(await(kDiceInBag));
        wait(1);
        tap(kDiceInBag);
        wait(0.2f);
        tap("MsgBoxMonoPolyPropBag/m_BtnUse");
        ASSERT_TRUE(await(kFour));
        EXPECT_FALSE(isShown("MsgBoxMonoPolyPropBag"));
    };
    const auto atRest = [this] {
        return driver().awaitThat("the board at rest", [this] {
            return activity().getMonoPolyState() == 0 && activity().getMonoPoly().eventQueue.empty();
        });
    };

    chooseFromTheBag();
    back();
    EXPECT_FALSE(isShown("MsgBoxDiceSelect"));
    EXPECT_TRUE(server().received<MsgRichmanRoundRollReq>().empty());

    // The server holds no such prop any more: the throw is refused and the board waits as it was.
    vault().props.erase(kDiceControl);
    chooseFromTheBag();
    tap(kFour);
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(atRest());
    EXPECT_EQ(activity().getMonoPolyMap().currCell, 15);
    EXPECT_EQ(vault().cell, 15);

    // The bag takes props again once the board's state has come from the server anew.
    vault().props[kDiceControl] = 1;
    activity().requestMonoPolyInfo();
    activity().requestMonoPolyMapInfo();
    wait(1);
    chooseFromTheBag();
    tap(kFour);
    ASSERT_TRUE(
        driver().awaitThat("the throw", [this] { return server().received<MsgRichmanRoundRollReq>().size() == 2; }));
    const MsgRichmanRoundRollReq thrown = server().received<MsgRichmanRoundRollReq>().back();
    EXPECT_EQ(thrown.operation, MonoPolyAction::kDiceControl);
    // The chosen face travels as the value; the target is the player's own.
    EXPECT_EQ(thrown.targetUser, 1);
    EXPECT_EQ(thrown.param, 4);
    EXPECT_FALSE(isShown("MsgBoxDiceSelect"));
    ASSERT_TRUE(atRest());
    // Four steps from 15 end on the start, where nothing is asked.
    EXPECT_EQ(activity().getMonoPolyMap().currCell, 1);
    EXPECT_EQ(vault().cell, 1);
    EXPECT_FALSE(vault().props.contains(kDiceControl));
    EXPECT_EQ(activity().getMonoPolyPropItem(kDiceControl), nullptr) << "the bag no longer holds it";
    tap("m_BtnRoll");
    ASSERT_TRUE(driver().awaitThat("a plain throw",
                                   [this] { return server().received<MsgRichmanRoundRollReq>().size() == 3; }));
    ASSERT_TRUE(atRest());
}

TEST_F(MonoPolyLobbyJourney, TheLobbyLeadsBackToTheMainLobbyWhereverItWasOpenedFrom) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::ShopOverView));
    ASSERT_TRUE(open(ScreenId::MonoPolyLobby));
    ASSERT_TRUE(await("m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead"));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    EXPECT_EQ(ScreenMgr::getInstance()->getStack().back(), ScreenId::Lobby);
    ASSERT_TRUE(await("m_BtnMonopoly")) << "and the main lobby is usable";
}

// The lobby slides in as it was left, and is drawn anew once it has come in.
TEST_F(MonoPolyLobbyJourney, TheLobbyIsDrawnAnewOnceItHasComeIn) {
    enterLobby();
    constexpr std::string_view kTickets = "m_PicTicketBg/m_LblTicket";
    ASSERT_TRUE(expect(kTickets, "3"));
    tap("m_BtnReturn");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    vault().tickets = 5;
    activity().requestMonoPolyInfo();
    ASSERT_TRUE(driver().awaitThat("the tickets", [this] { return activity().getMonoPoly().monoPolyTickets == 5; }));

    ScreenMgr::getInstance()->pushScreen(ScreenId::MonoPolyLobby);
    // The screen hears of its entry at the next update, and is sliding in for a while after.
    wait(0.05F);
    ASSERT_TRUE(ScreenMgr::getInstance()->getScreenById(ScreenId::MonoPolyLobby)->isEntering());
    EXPECT_EQ(driver().text(kTickets), "3");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    EXPECT_TRUE(expect(kTickets, "5"));
}

TEST_F(MonoPolyLobbyJourney, TheLobbyBagAndBossRoomGiveTheirPanelsUpAtTheEndAndBuildThemAgainAtTheNextStart) {
    using enum ScreenId;
    ScreenMgr& screens = *ScreenMgr::getInstance();
    const auto visit = [this](std::string_view name) {
        ASSERT_TRUE(await("m_BtnMonopoly"));
        tap("m_BtnMonopoly");
        ASSERT_TRUE(awaitScreen(MonoPolyLobby));
        ASSERT_TRUE(await("m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead"));
        shot(formatText("#0-lobby", name));
        tap("m_PanelBottom/m_BtnBag");
        ASSERT_TRUE(awaitScreen(MonoPolyBag));
        ASSERT_TRUE(await("m_PanelCard/m_GridList/ButtonCardHead[4]"));
        shot(formatText("#0-bag", name));
        tap("m_BtnReturn");
        ASSERT_TRUE(awaitScreen(MonoPolyLobby));
        tap("m_BtnReturn");
        ASSERT_TRUE(awaitScreen(Lobby));
    };
    ASSERT_TRUE(launch());
    visit("first");

    const auto* lobby = screens.getScreen<ScreenMonoPolyLobby>();
    const auto* bag = screens.getScreen<ScreenMonoPolyBag>();
    const auto* room = screens.getScreen<ScreenMonoPolyBoss>();
    ASSERT_TRUE(lobby && bag && room);
    for (const ScreenId id : {MonoPolyLobby, MonoPolyBag, MonoPolyBoss, MonoPoly}) {
        screens.getScreenById(id)->terminate();
        screens.getScreenById(id)->terminate();
    }
    EXPECT_EQ(lobby->panel(), nullptr);
    EXPECT_EQ(bag->panel(), nullptr);
    EXPECT_EQ(room->panel(), nullptr);
    const ScreenMonoPoly& board = *screens.getScreen<ScreenMonoPoly>();
    EXPECT_EQ(board.panel().getParent(), &board) << "the board keeps its panel";
    // An answer for the room finds none to fill.
    MsgRichmanBossInfoRes boss;
    boss.lineup.bossHeroId = 701;
    boss.lineup.cardDefIds = {1410};
    boss.lineup.cardHps = {900};
    boss.lineup.cardSkillIds = {0};
    boss.bossMaxHp = 5000;
    boss.bossHp = 3200;
    activity().hooks.refreshMonoPolyBossRoom(boss);

    for (const ScreenId id : {MonoPolyLobby, MonoPolyBag, MonoPolyBoss})
        ASSERT_TRUE(screens.initializeScreen(id));
    ASSERT_NE(room->panel(), nullptr);
    visit("again");
    ASSERT_TRUE(open(MonoPolyBoss));
    activity().hooks.refreshMonoPolyBossRoom(boss);
    ASSERT_TRUE(await("m_PanelView/m_GridCards/m_PanelHead0/m_BtnHead"));
    EXPECT_FALSE(isShown("m_PanelView/m_GridCards/m_PanelHead1/m_BtnHead")) << "one guard, one slot";
    shot("again-boss");
}

TEST_F(MonoPolyLobbyJourney, TheButtonBesideTheSpentTicketsOffersMore) {
    vault().tickets = 0;
    enterLobby();
    ASSERT_TRUE(expect("m_PicTicketBg/m_LblTicket", "0"));
    ASSERT_TRUE(tap("m_PicTicketBg/m_BtnAddTicket"));
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
}

} // namespace
} // namespace qf
