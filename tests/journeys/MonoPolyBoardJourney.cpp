#include "base/StringBuilder.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/model/MonoPolyConfig.h"
#include "game/cards/view/MsgBoxCardReward.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/common/model/StringUtilEx.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/MonoPolyBlock.h"
#include "game/monopoly/view/MonoPolyChar.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "game/monopoly/view/PanelMonoPolyMap.h"
#include "game/role/model/HandlerRole.h"
#include "gui/controls/ScrollContainer.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/Matchers.h"

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The sample board: the player enters on cell 15; the first throw (2 and 3) walks past the start onto the free plot 2,
// where the board waits for the decision. Cell 9 is five steps short of the boss on 14.
constexpr std::string_view kPlay = "m_PanelBottom/m_BtnMatch";
constexpr std::string_view kRoll = "m_BtnRoll";
constexpr std::string_view kOccupy = "MsgBoxMonoPolyOption/m_PanelOption1/m_BtnGoldOption1";
constexpr int16_t kFreePlot = 2;
constexpr int16_t kBeforeTheBoss = 9;
constexpr int16_t kBossCell = 14;
constexpr int32_t kEntryGold = 2000;
constexpr int32_t kPassStartGold = 200;
constexpr int32_t kOccupyPrice = 400;
/// What a won fight pays.
constexpr int32_t kFightPrize = 300;
/// The sample board's rival houses: the first rival's of level 2, and the second's.
constexpr int16_t kRivalsHouse = 13;
constexpr int16_t kOtherRivalsHouse = 18;
constexpr std::string_view kBagButton = "m_PanelBottom/m_BtnProp";
constexpr std::string_view kUseProp = "MsgBoxMonoPolyPropBag/m_BtnUse";
constexpr std::string_view kOwnHouseProp = "MsgBoxMonoPolyOption/m_PanelOption1/m_BtnPropOption1";
constexpr std::string_view kRivalsHouseProp = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnPropOption2";
constexpr std::string_view kCancel = "MsgBoxMonoPolyOption/m_PanelOption1/m_BtnCancelOption1";

/// The props of the sample bag, by type.
namespace MonoPolyProp {
constexpr int32_t kDiceControl = 2;
constexpr int32_t kTripleDice = 3;
constexpr int32_t kMove = 4;
constexpr int32_t kIllegalBuilding = 7;
constexpr int32_t kVip = 8;
constexpr int32_t kRobber = 9;
} // namespace MonoPolyProp

class MonoPolyBoardJourney : public LoginJourney {
protected:
    HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    MonoPolyVault& vault() { return monoPolyOf(sandbox()); }
    PanelMonoPoly& board() { return ScreenMgr::getInstance()->getScreen<ScreenMonoPoly>()->panel(); }
    const MONOPOLY_MAP_tag& map() { return activity().getMonoPolyMap(); }

    /// From the main lobby through the board game's lobby onto a board.
    void enterBoard() {
        ASSERT_TRUE(launch());
        enterBoardFromTheLobby();
    }

    /// Prays while another's notice waits in the held queue, then dismisses two notices: that one and one gift of the
    /// prayer's two.
    void prayBehindAnotherNotice(const std::function<void()>& tellAnother) {
        Guard held = MsgboxMgr::getInstance()->holdClosed();
        tellAnother();
        tap("MsgBoxMonoPolyTemple/m_BtnRoll");
        ASSERT_TRUE(await("MsgBoxMonoPolyTemple/m_Mesh2"));
        held.release();
        for (int notice = 0; notice < 2; ++notice) {
            ASSERT_TRUE(driver().awaitThat("a notice",
                                           [this] { return isShown("MsgBoxCardReward") || isShown("MsgBoxReward"); }));
            wait(1);
            if (isShown("MsgBoxCardReward"))
                back();
            else
                tap("MsgBoxReward");
            wait(0.5f);
        }
    }

    /// A throw onto the temple, which opens.
    void enterTemple() {
        enterBoard();
        constexpr int16_t kTemple = 10;
        throwFrom(kTemple - 1, 1);
        ASSERT_TRUE(driver().await("MsgBoxMonoPolyTemple/m_BtnRoll", 20));
    }

    void enterBoardFromTheLobby() {
        ASSERT_TRUE(await("m_BtnMonopoly"));
        tap("m_BtnMonopoly");
        ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
        ASSERT_TRUE(await("m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead"));
        wait(1);
        play();
    }

    void play() {
        tap(kPlay);
        ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
        // The loading box opens its gates before it closes.
        ASSERT_TRUE(driver().awaitThat("the loading box closed", [this] { return !isShown("MsgBoxCombatLoading"); }));
        ASSERT_TRUE(awaitIdle());
    }

    /// Until the playback has shown every event and the board waits for the player.
    bool awaitIdle(float seconds = 20) {
        return driver().awaitThat(
            "the board at rest",
            [this] {
                return activity().getMonoPolyState() == 0 && !board().isEventPlaying() &&
                       activity().getMonoPoly().eventQueue.empty();
            },
            seconds);
    }

    std::vector<int32_t> decisionsSent() {
        std::vector<int32_t> actions;
        for (const auto& request : server().received<MsgRichmanRoundActionReq>())
            actions.push_back(request.operation);
        return actions;
    }

    ScreenId screen() { return ScreenMgr::getInstance()->getCurScreenId(); }

    /// The next throw walks from that cell by the faces given, as decimal digits.
    void throwFrom(int16_t cell, int32_t faces) {
        moveTo(cell);
        vault().throws.push_back(faces);
        tap(kRoll);
    }

    /// The fight's replay, played whole on the battle screen, and the board again.
    void watchTheFight() {
        ASSERT_TRUE(driver().awaitThat("the battle screen", [this] { return screen() == ScreenId::Combat; }, 20));
        ASSERT_TRUE(
            driver().awaitThat("the battle over", [] { return !HandlerCombat::getInstance()->isCombatRunning(); }, 60));
        ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
        EXPECT_FALSE(HandlerCombat::getInstance()->isOwnFight()) << "a replay of what the server fought";
    }

    /// Scrolls the map to the cell and taps it, as the player picks a destination or a house.
    void tapCell(int32_t index) {
        MonoPolyBlock* cell = board().getMap()->getBlock(index);
        ASSERT_TRUE(cell);
        board().getMap()->updateScrollPosByBlock(index, 0);
        wait(0.2f);
        driver().tapAt(Driver::centreOf(*cell));
        wait(0.2f);
    }

    /// The props and gold as the server has them, on the board too; after a refusal the bag takes props again.
    void refreshBag() {
        activity().requestMonoPolyInfo();
        activity().requestMonoPolyMapInfo();
        wait(1);
    }

    /// Opens the bag from the board and uses the prop of that type.
    void useFromTheBag(int32_t type) {
        tap(kBagButton);
        const auto& bag = activity().getMonoPoly().propBag;
        const auto held = std::ranges::find(bag, type, &MonoPolyConfig::PropItem_Cfg::type);
        ASSERT_NE(held, bag.end());
        const std::string button = formatText("MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[#0]/m_BtnComon",
                                              static_cast<int>(held - bag.begin()));
        ASSERT_TRUE(await(button));
        wait(1);
        tap(button);
        wait(0.2f);
        tap(kUseProp);
    }

    /// A throw onto the monster's cell, whose fight the player loses; returns once the turn plays.
    void throwOntoTheMonster() {
        constexpr int16_t kMonster = 4;
        forceOutcome(sandbox(), false);
        throwFrom(kMonster - 1, 1);
        ASSERT_TRUE(driver().awaitThat("the turn under way", [this] { return board().isEventPlaying(); }, 20));
    }

    /// A purchase made elsewhere finds the cash short, and its "Buy More" opens the store over the board, which takes
    /// every box on show away; the player then leaves the store.
    void visitTheStoreOverTheBoard() {
        pay(money_type::Cash, HandlerRole::getInstance()->getCash() + 1, {&caller, [] {}}, {.confirm = false});
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
        tap("MsgBoxCommon/m_BtnNo");
        ASSERT_TRUE(awaitScreen(ScreenId::Mall));
        back();
    }

    IEventDispatcher caller;

    /// Puts the own token on that cell, on the server and on the board.
    void moveTo(int16_t cell) {
        vault().cell = cell;
        activity().requestMonoPolyMapInfo();
        ASSERT_TRUE(driver().awaitThat("the board's new map", [&] { return map().currCell == cell; }));
        wait(1);
    }
};

TEST_F(MonoPolyBoardJourney, ARollWalksPastTheStartOntoAFreePlotWhereAHouseIsBoughtAfterARefusal) {
    enterBoard();
    shot("board");
    EXPECT_TRUE(expect("m_PanelOwn/m_LblCash", std::to_string(kEntryGold)));
    EXPECT_TRUE(expect("m_PanelRound/m_LblRoundCurr", "2"));
    EXPECT_TRUE(isShown("m_ListUser/PanelMonoPolyUserItem[2]")) << "a row for each of the three rivals";
    EXPECT_TRUE(isShown("m_BtnReturn"));
    EXPECT_FALSE(isShown("m_BtnCancel"));

    tap(kRoll);
    // The throw of 2 and 3 lands as two dice.
    ASSERT_TRUE(driver().await("m_Mesh1", 10));
    EXPECT_TRUE(isShown("m_Mesh0"));
    EXPECT_FALSE(isShown("m_Mesh2"));
    shot("dice");
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyOption/m_PanelOption1/m_BtnGoldOption1", 20));
    EXPECT_EQ(map().currCell, kFreePlot);
    EXPECT_EQ(map().players.front().cellIndex, kFreePlot);
    // The start passed on the way paid its gold.
    EXPECT_EQ(map().players.front().gold, kEntryGold + kPassStartGold);
    shot("free plot");

    // A refused purchase is told, and the choice is offered again.
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::WrongParam);
    tap(kOccupy);
    dismissNotices();
    ASSERT_TRUE(driver().await(kOccupy, 10));
    EXPECT_EQ(map().findCell(kFreePlot)->ownerUser, 0);

    tap(kOccupy);
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyOption"));
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_EQ(map().findCell(kFreePlot)->ownerUser, 1) << "the plot is the player's";
    EXPECT_EQ(vault().owned.at(kFreePlot).owner, 1);
    EXPECT_EQ(map().players.front().gold, vault().gold);
    EXPECT_EQ(map().players.front().gold, kEntryGold + kPassStartGold - kOccupyPrice);
    EXPECT_TRUE(expect("m_PanelOwn/m_LblCash", std::to_string(vault().gold)));
    shot("house bought");
}

// The board's own throw holds back no box: a level gained while the dice roll shows at once, not after the turn.
TEST_F(MonoPolyBoardJourney, ALevelGainedWhileTheDiceRollShowsAtOnce) {
    enterBoard();
    tap(kRoll);
    MsgNotifyPlayerLevelup levelUp;
    levelUp.level = HandlerRole::getInstance()->getProfile().level + 1;
    server().push(levelUp);
    EXPECT_TRUE(driver().await("MsgBoxLevelUp", 3));
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption")) << "the turn has not reached its plot yet";
}

TEST_F(MonoPolyBoardJourney, AnOwnNameWhoseMarkupRunsPastTheNameBlockIsShortenedWhole) {
    // Escaped, the quote and the bracket take eleven bytes, and the system font's tags fifteen more.
    constexpr std::string_view kMarkedName = "Maribel\"Z#>";
    ASSERT_TRUE(launch());
    HandlerRole::getInstance()->requestRoleCreateName(std::string(kMarkedName));
    wait(1);
    ASSERT_EQ(HandlerRole::getInstance()->getName(), kMarkedName);
    enterBoardFromTheLobby();
    EXPECT_EQ(map().players.front().name.str(), StringUtilEx::formatSystemFont(kMarkedName.substr(0, 10), true));
    // The rows' texts name the player as the record has it: passing the start tells of it with no error.
    tap(kRoll);
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyOption/m_PanelOption1/m_BtnGoldOption1", 20));
}

TEST_F(MonoPolyBoardJourney, ThePlayersListPulledWhenABoxShowsSettlesBack) {
    enterBoard();
    auto& players = *dynamic_cast<ScrollContainer*>(driver().find("m_ListUser"));
    // The finger pulls the rivals' list down, and a box that shows meanwhile takes the rest of the touch.
    constexpr float kPull = 150;
    ASSERT_TRUE(driver().press("m_ListUser/PanelMonoPolyUserItem[0]"));
    driver().moveBy(0, kPull, 0.2f);
    EXPECT_LT(players.getScrollPosition().y, 0) << "pulled past its top";
    MsgBoxMonoPolyRank::getInstance()->showModal();
    driver().release();
    ASSERT_TRUE(await("MsgBoxMonoPolyRank"));
    back();
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyRank"));
    wait(1);
    EXPECT_EQ(players.getScrollPosition().y, 0);
}

TEST_F(MonoPolyBoardJourney, ARollRefusedAtTheWrongMomentLightsTheRollButtonAgain) {
    enterBoard();
    server().refuseOnce<MsgRichmanRoundRollReq, MsgRichmanRoundRollRes>(E_Richman_RES::WrongTiming);
    tap(kRoll);
    EXPECT_FALSE(dismissNotices().empty());
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().currCell, 15) << "the token stays";
    EXPECT_FALSE(isShown("m_Sprite1")) << "the dice stop";

    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    EXPECT_EQ(map().currCell, kFreePlot);
}

TEST_F(MonoPolyBoardJourney, AChoiceTheServerNoLongerWaitsForIsReadAgainFromItAndThePlayerGoesOn) {
    enterBoard();
    tap(kRoll);
    ASSERT_TRUE(driver().await(kCancel, 20)) << "the free plot asks what to do";
    // Behind the board's back the server has moved on: it waits for a throw, not for this choice.
    vault().userStatus = 0;
    tap(kCancel);
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the refusal, told once";
    ASSERT_TRUE(awaitIdle());
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption")) << "the choice the server gave up is not offered again";
    EXPECT_EQ(map().userStatus, 0) << "the board as the server has it";
    EXPECT_THAT(decisionsSent(), SizeIs(1));

    // The roll button throws again, and the board can be left for the lobby.
    vault().throws.push_back(1);
    tap(kRoll);
    ASSERT_TRUE(awaitIdle(60));
    EXPECT_EQ(map().currCell, kFreePlot + 1);
    EXPECT_EQ(vault().cell, kFreePlot + 1);
    dismissNotices();
    board().close();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
}

// The board's rivals are the people of the event's ranking, as they are in every other module: their own face and
// level, and their whole name in the rows.
TEST_F(MonoPolyBoardJourney, EachRivalsRowShowsTheRivalsOwnFaceAndWholeName) {
    enterBoard();
    std::vector<std::string> rivalNames;
    for (const RichmanUserInfo& player : map().players) {
        if (player.playerId == map().players.front().playerId)
            continue;
        SCOPED_TRACE(player.userIndex);
        const auto rival = std::ranges::find(rivals(), player.name.str(), &Rival::name);
        ASSERT_NE(rival, rivals().end()) << player.name.str() << " is of the roster";
        EXPECT_EQ(player.headHeroId, rival->face);
        EXPECT_EQ(player.level, rival->level);
        rivalNames.emplace_back(rival->name);
    }
    std::vector<std::string> shownNames;
    for (size_t row = 0; row < rivalNames.size(); ++row)
        shownNames.push_back(
            driver().text(formatText("m_ListUser/PanelMonoPolyUserItem[#0]/m_PicHeadBg/m_LblName", row)));
    EXPECT_THAT(shownNames, testing::UnorderedElementsAreArray(rivalNames)) << "no name cut short";
    shot("rivals");
}

TEST_F(MonoPolyBoardJourney, AGunIsFiredAtTheRivalPickedAfterACancelledChoice) {
    enterBoard();
    constexpr int32_t kGun = 5;
    vault().props[kGun] = 1;
    activity().requestMonoPolyInfo();
    wait(1);
    const int32_t rivalGold = map().players[1].gold;

    // The prop bag hands the gun to the board, which asks for a target; cancel gives the choice up.
    tap("m_PanelBottom/m_BtnProp");
    constexpr std::string_view kGunInBag = "MsgBoxMonoPolyPropBag/m_GridList/ButtonReward[3]/m_BtnComon";
    ASSERT_TRUE(await(kGunInBag));
    wait(1);
    tap(kGunInBag);
    wait(0.2f);
    tap("MsgBoxMonoPolyPropBag/m_BtnUse");
    ASSERT_TRUE(await("m_BtnCancel"));
    EXPECT_FALSE(isShown("MsgBoxMonoPolyPropBag"));
    EXPECT_EQ(board().getPropOption(), kGun);
    EXPECT_TRUE(isShown("m_PanelPropTip"));
    EXPECT_FALSE(isShown("m_BtnReturn"));
    shot("target");
    tap("m_BtnCancel");
    EXPECT_TRUE(awaitGone("m_BtnCancel"));
    EXPECT_TRUE(isShown("m_BtnReturn"));
    EXPECT_TRUE(server().received<MsgRichmanRoundRollReq>().empty());

    board().startPropOption(kGun);
    ASSERT_TRUE(await("m_BtnCancel"));
    tap("m_ListUser/PanelMonoPolyUserItem[0]/m_PicHeadBg/m_PicHead");
    ASSERT_TRUE(
        driver().awaitThat("the shot", [this] { return !server().received<MsgRichmanRoundRollReq>().empty(); }));
    const MsgRichmanRoundRollReq shot = server().received<MsgRichmanRoundRollReq>().back();
    EXPECT_EQ(shot.operation, kGun);
    EXPECT_EQ(shot.targetUser, 2);
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(isShown("m_BtnCancel"));
    EXPECT_FALSE(vault().props.contains(kGun));
    EXPECT_LT(map().players[1].gold, rivalGold) << "the rival shot at pays";
    EXPECT_NE(map().ActionStatus, 0) << "the shot is the turn's prop: the bag takes no other before the throw";
}

TEST_F(MonoPolyBoardJourney, TheBossWinsAndTheSettlementTellsWhatTheFightCost) {
    enterBoard();
    moveTo(kBeforeTheBoss);
    const size_t bagCards = vault().bagCards.size();

    tap(kRoll);
    ASSERT_TRUE(driver().awaitThat(
        "the boss room", [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::MonoPolyBoss; }, 20));
    EXPECT_EQ(map().currCell, kBossCell);
    ASSERT_TRUE(await("m_PanelView/m_BtnFight"));
    // Saying no to leaving keeps the room.
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MonoPolyBoss);

    tap("m_PanelView/m_BtnFight");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward", 20));
    EXPECT_THAT(decisionsSent(), ElementsAre(MonoPolyAction::kFightBoss));
    // A lost fight tells what it took; the gold paid shows on the own purse at once.
    EXPECT_FALSE(isShown("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_LblReward"));
    EXPECT_TRUE(expect("m_PanelOwn/m_LblCash", std::to_string(vault().gold)));
    shot("settlement");
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyCombatResult"));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(vault().bagCards.size(), bagCards - 1);
    EXPECT_EQ(map().bossHp, vault().bossHp) << "the boss's wound shows on the board";
    EXPECT_EQ(map().players.front().gold, vault().gold);
}

// Events that show nothing, and token changes of a player the board does not know, are passed over in one go.
TEST_F(MonoPolyBoardJourney, ARunOfSilentOrStrayEventsEndsAtOnceAndTheBoardWaitsForTheRoll) {
    enterBoard();
    constexpr int kSilentEvents = 200;
    constexpr int16_t kUnknownSeat = 9;
    std::deque<RICHMAN_ACTION_EVENT>& queue = activity().getMonoPolyEvents();
    for (int index = 0; index < kSilentEvents; ++index) {
        RICHMAN_ACTION_EVENT silent;
        silent.ownerUser = index % 2 == 0 ? kOwnMonoPolyUser : kUnknownSeat;
        silent.action = index % 2 == 0 ? MonoPolyEvent::kGoldGained : MonoPolyEvent::kTokenChange;
        silent.param1 = MonoPolyEvent::kMoved;
        queue.push_back(silent);
    }
    activity().gotoMonoPolyState(MonoPolyState::kReadyToPlay);
    board().internalNextEvent(true);
    EXPECT_TRUE(queue.empty());
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().players.front().gold, kEntryGold) << "a gain of nothing changes nothing";
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
}

// A throw whose answer never comes holds nothing over the board and seeks no reconnect; while it is awaited the roll
// throws nothing more, and the board left and played again plays the turn on.
TEST_F(MonoPolyBoardJourney, AThrowWhoseAnswerIsLostHoldsNothingAndTheBoardPlayedAgainThrowsOn) {
    enterBoard();
    server().once([](Session&, const MsgRichmanRoundRollReq&) {});
    tap(kRoll);
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongWait = 60;
    wait(kLongWait);
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(0));
    EXPECT_FALSE(isShown("PanelProgress"));
    IWindow* roll = driver().find(kRoll);
    ASSERT_TRUE(roll);
    driver().tapAt(Driver::centreOf(*roll));
    wait(1);
    EXPECT_THAT(server().received<MsgRichmanRoundRollReq>(), SizeIs(1)) << "the lost throw is still the turn's";

    back();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    play();
    dismissNotices();
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    EXPECT_EQ(map().currCell, kFreePlot);
    EXPECT_THAT(server().received<MsgRichmanRoundRollReq>(), SizeIs(2));
}

TEST_F(MonoPolyBoardJourney, GivingTheBoardUpAsksFirstAndGoesBackToTheLobby) {
    enterBoard();
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::MonoPolyLobby)) << "the back key leaves without giving up";
    EXPECT_TRUE(vault().isPlaying());
    play();

    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::MonoPoly);
    EXPECT_TRUE(vault().isPlaying());
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    ASSERT_TRUE(driver().awaitThat("the board given up", [this] { return !vault().isPlaying(); }));
    EXPECT_EQ(activity().getMonoPolyMap().MapID, 0);
}

TEST_F(MonoPolyBoardJourney, LeavingTheBoardWithAChoicePendingTakesItsBoxAwayAndTheLobbyStaysUsable) {
    enterBoard();
    tap(kRoll);
    ASSERT_TRUE(driver().await(kCancel, 20)) << "the free plot asks what to do";
    // The way out asked for while the choice still waits.
    board().close();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    ASSERT_TRUE(driver().awaitThat("the board given up", [this] { return !vault().isPlaying(); }));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption")) << "no box of the board over its lobby";
    shot("lobby after leaving");

    // The lobby still answers: a new board is entered, and nothing of the old choice comes back on it.
    play();
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption"));
    EXPECT_TRUE(isShown("m_BtnReturn"));
}

// The temple takes a tenth of the gold and rolls 1, 2 and 3 for a prop of triple dice and 120 coins.
TEST_F(MonoPolyBoardJourney, ARollOntoTheTempleOpensItFromTheBoardAndItClosesOnceItsGiftsAreSeen) {
    enterBoard();
    constexpr int16_t kTemple = 10;
    throwFrom(kTemple - 1, 1);
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyTemple/m_BtnRoll", 20));
    EXPECT_EQ(map().currCell, kTemple);
    EXPECT_TRUE(expect("MsgBoxMonoPolyTemple/m_PicAssets/m_LbGold", std::to_string(kEntryGold)));
    back();
    EXPECT_TRUE(isShown("MsgBoxMonoPolyTemple")) << "the back key does not leave the temple";
    EXPECT_FALSE(isShown("MsgBoxMonoPolyTemple/m_GridList/ButtonReward[0]/m_RichLabel")) << "no count on the award";
    shot("temple");

    // A refused prayer is told; the player leaves, goes on with the roll button, and prays at the next visit.
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::WrongTiming);
    tap("MsgBoxMonoPolyTemple/m_BtnRoll");
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the refusal";
    tap("MsgBoxMonoPolyTemple/m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyTemple"));
    // The throw is the decision the board still waits for: it passes the temple by, and the dice are thrown.
    constexpr int16_t kChest = kTemple + 2;
    vault().throws.push_back(2);
    tap(kRoll);
    ASSERT_TRUE(awaitIdle(60)) << "the rivals' round, then the own throw and the rivals' next";
    EXPECT_EQ(map().currCell, kChest) << "the roll after the temple throws the dice";
    EXPECT_EQ(vault().cell, kChest);
    dismissNotices();
    throwFrom(kTemple - 1, 1);
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyTemple/m_BtnRoll", 20));

    const int32_t tripleDice = vault().props[3];
    const int32_t goldBeforePrayer = vault().gold;
    tap("MsgBoxMonoPolyTemple/m_BtnRoll");
    ASSERT_TRUE(await("MsgBoxMonoPolyTemple/m_Mesh2"));
    shot("rolled");
    // The gifts wait until the dice have landed and the prayer has played.
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_THAT(dismissNotices(), SizeIs(2)) << "the prop and the coins";
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyTemple")) << "the last gift closes the temple";
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(vault().props[3], tripleDice + 1);
    EXPECT_EQ(vault().gold, goldBeforePrayer - goldBeforePrayer / 10);
    EXPECT_EQ(map().players.front().gold, vault().gold);
    EXPECT_THAT(decisionsSent(), ElementsAre(MonoPolyAction::kTempleRoll, MonoPolyAction::kRoll,
                                             MonoPolyAction::kTempleRoll, MonoPolyAction::kNone))
        << "the second visit prays and ends";
    const size_t throws = server().received<MsgRichmanRoundRollReq>().size();
    tap(kRoll);
    EXPECT_TRUE(driver().awaitThat("a new throw",
                                   [&] { return server().received<MsgRichmanRoundRollReq>().size() == throws + 1; }));
}

// Another part of the game tells something, or reveals a card, while the prayer plays: its close counts as one of
// the temple's, which closes while its last gift still shows.
TEST_F(MonoPolyBoardJourney, TheTempleCountsEveryNoticeClosedWhileItWaitsForItsGifts) {
    enterTemple();
    prayBehindAnotherNotice([] { noticeText("Somebody else's news"); });
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyTemple"));
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the last gift";
}

TEST_F(MonoPolyBoardJourney, TheTempleCountsEveryCardClosedWhileItWaitsForItsGifts) {
    enterTemple();
    prayBehindAnotherNotice([] {
        MsgBoxCardReward& cards = *MsgBoxCardReward::getInstance();
        cards.setupCardPiece(700, 5);
        cards.showModal(MODAL_DIM_BACKGROUND, "Somebody else's pieces");
    });
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyTemple"));
    EXPECT_THAT(dismissNotices(), SizeIs(1)) << "the last gift";
}

// A prayer that brought nothing has no notice to wait for: the temple stays, its roll spent, until the player leaves.
TEST_F(MonoPolyBoardJourney, APrayerThatBringsNothingLeavesTheTempleOpenUntilThePlayerLeaves) {
    enterTemple();
    MsgRichmanTempleAward empty;
    empty.diceResult = 123;
    server().push(empty);
    ASSERT_TRUE(await("MsgBoxMonoPolyTemple/m_Mesh2"));
    wait(10);
    ASSERT_TRUE(isShown("MsgBoxMonoPolyTemple"));
    EXPECT_FALSE(isShown("MsgBoxReward"));
    EXPECT_FALSE(driver().find("MsgBoxMonoPolyTemple/m_BtnRoll")->isEnabled()) << "the roll is spent";
    tap("MsgBoxMonoPolyTemple/m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitGone("MsgBoxMonoPolyTemple"));
}

// The prayer's answer may come after the player has left the temple: its gifts are told at once, and the queue of
// boxes, which the prayer's animation would hold, is not held by a temple that no longer shows.
TEST_F(MonoPolyBoardJourney, APrayerAnsweredAfterTheTempleWasLeftTellsItsGiftsAndHoldsNoBox) {
    enterTemple();
    tap("MsgBoxMonoPolyTemple/m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyTemple"));
    wait(1);

    MsgRichmanTempleAward late;
    late.diceResult = 123;
    late.rewards = {{ERewardItemType::MonopolyCoin, 0, 5}};
    server().push(late);
    ASSERT_TRUE(driver().await("MsgBoxReward", 5)) << "the gift is told though the temple is gone";
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed()) << "no animation that cannot play holds the boxes";
    EXPECT_FALSE(isShown("MsgBoxMonoPolyTemple"));
}

TEST_F(MonoPolyBoardJourney, ARollOntoTheCellShopOpensItAndLeavingItEndsTheTurn) {
    enterBoard();
    constexpr int16_t kCardShop = 17;
    throwFrom(15, 2);
    constexpr std::string_view kFirstGoods = "PanelMonoPolyBlockShopItem[0]/m_BtnExchange";
    ASSERT_TRUE(driver().await(kFirstGoods, 20));
    EXPECT_EQ(map().currCell, kCardShop);
    // A refused purchase is told, and the shop stays.
    server().refuseOnce<MsgRichmanCellShopBuyReq, MsgRichmanCellShopBuyRes>(E_Richman_RES::Failed);
    tap(kFirstGoods);
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(isShown("MsgBoxMonoPolyBlockShop"));
    shot("cell shop");
    tap("MsgBoxMonoPolyBlockShop/m_BtnClose");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyBlockShop"));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(decisionsSent(), std::vector<int32_t>{0});
    EXPECT_FALSE(isShown("MsgBoxMonoPolyBlockShop"));
}

// The prison holds the player: a refused bail, a fight against its guard lost with its settlement, then the bail.
TEST_F(MonoPolyBoardJourney, ThePrisonHoldsThePlayerUntilTheBailIsPaidAndAFightThereIsReplayed) {
    enterBoard();
    constexpr int16_t kPrison = 7;
    constexpr std::string_view kBail = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnGoldOption2";
    constexpr std::string_view kFight = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnFightOption2";
    constexpr std::string_view kThrowOut = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnPropOption2";
    throwFrom(kPrison - 1, 1);
    ASSERT_TRUE(driver().await(kBail, 20));
    EXPECT_TRUE(vault().isJailed);
    EXPECT_EQ(map().currCell, kPrison);
    shot("prison");

    server().refuseOnce<MsgRichmanRoundRollReq, MsgRichmanRoundRollRes>(E_Richman_RES::WrongParam);
    tap(kBail);
    dismissNotices();
    ASSERT_TRUE(driver().await(kBail, 10)) << "the prison asks again";
    EXPECT_TRUE(vault().isJailed);

    // A throw without a double stays.
    vault().throws.push_back(13);
    tap(kThrowOut);
    ASSERT_TRUE(driver().await(kFight, 20));
    EXPECT_EQ(map().currCell, kPrison);

    forceOutcome(sandbox(), false);
    const size_t cards = vault().bagCards.size();
    tap(kFight);
    watchTheFight();
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward", 20));
    shot("prison fight lost");
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(driver().await(kBail, 20)) << "still held";
    EXPECT_EQ(vault().bagCards.size(), cards - 1);
    EXPECT_TRUE(expect("m_PanelOwn/m_LblCash", std::to_string(vault().gold)));

    const int32_t gold = vault().gold;
    vault().throws.push_back(2);
    tap(kBail);
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_FALSE(vault().isJailed);
    EXPECT_EQ(map().currCell, kPrison + 2) << "out, with the throw after the bail";
    EXPECT_EQ(map().players.front().cellIndex, kPrison + 2);
    EXPECT_LT(vault().gold, gold);
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption/m_PanelOption2"));
    shot("out of prison");
}

// A bail refused as a bad network refuses it leaves the player held, and the next choice leaves the prison.
TEST_F(MonoPolyBoardJourney, ARefusedBailLeavesThePlayerHeldAndTheNextChoiceStillLeavesThePrison) {
    enterBoard();
    constexpr int16_t kPrison = 7;
    constexpr std::string_view kBail = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnGoldOption2";
    throwFrom(kPrison - 1, 1);
    ASSERT_TRUE(driver().await(kBail, 20));
    const int32_t gold = vault().gold;

    server().refuseAsChaosOnce<MsgRichmanRoundRollReq>();
    tap(kBail);
    dismissNotices();
    ASSERT_TRUE(driver().await(kBail, 10)) << "the prison asks again";
    EXPECT_TRUE(vault().isJailed);
    EXPECT_EQ(vault().gold, gold) << "a refused bail is not paid";
    EXPECT_EQ(vault().cell, kPrison);

    vault().throws.push_back(2);
    tap(kBail);
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_FALSE(vault().isJailed);
    EXPECT_EQ(map().currCell, kPrison + 2);
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption/m_PanelOption2"));
}

TEST_F(MonoPolyBoardJourney, TheMonsterCellsFightIsReplayedOnTheBattleScreenAndItsSettlementTellsTheLoss) {
    enterBoard();
    constexpr int16_t kMonster = 4;
    forceOutcome(sandbox(), false);
    const size_t cards = vault().bagCards.size();
    throwFrom(kMonster - 1, 1);
    watchTheFight();
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward", 20));
    EXPECT_FALSE(HandlerCombat::getInstance()->isWon());
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxMonoPolyCombatResult"));
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_EQ(vault().bagCards.size(), cards - 1);
    EXPECT_EQ(map().players.front().gold, vault().gold);
    EXPECT_EQ(map().currCell, kMonster);
    shot("board after a fight");

    // Won, the fight pays, and nothing is lost: no settlement box.
    forceOutcome(sandbox(), true);
    const int32_t gold = vault().gold;
    throwFrom(kMonster - 1, 1);
    watchTheFight();
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_FALSE(isShown("MsgBoxMonoPolyCombatResult"));
    EXPECT_EQ(vault().gold, gold + kFightPrize);
    EXPECT_EQ(map().players.front().gold, vault().gold);
}

// On a rival's house the player pays the rent or fights the owner for it: lost, the rent is paid on top of the
// fight's cost; won, the owner loses the house.
TEST_F(MonoPolyBoardJourney, ARivalsHouseIsPaidForOrFoughtForAndAWonFightTakesItFromItsOwner) {
    enterBoard();
    constexpr std::string_view kPay = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnGoldOption2";
    constexpr std::string_view kFight = "MsgBoxMonoPolyOption/m_PanelOption2/m_BtnFightOption2";
    const auto fight = [&] {
        tap(kFight);
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
        watchTheFight();
    };

    // Without the robber card the house cannot be taken over.
    vault().props.erase(MonoPolyProp::kRobber);
    throwFrom(kRivalsHouse - 1, 1);
    ASSERT_TRUE(driver().await(kPay, 20));
    const int32_t gold = vault().gold;
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::WrongParam);
    tap(kPay);
    dismissNotices();
    ASSERT_TRUE(driver().await(kFight, 10)) << "the choice comes again";
    EXPECT_EQ(vault().gold, gold);

    forceOutcome(sandbox(), false);
    fight();
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward", 20));
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    EXPECT_LT(vault().gold, gold) << "the fight's cost and the rent";
    EXPECT_EQ(map().players.front().gold, vault().gold);
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 2);

    forceOutcome(sandbox(), true);
    throwFrom(kRivalsHouse - 1, 1);
    ASSERT_TRUE(driver().await(kFight, 20));
    fight();
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    // The owner has lost it; a rival that walks onto the free plot may take it at once.
    const auto owned = vault().owned.find(kRivalsHouse);
    EXPECT_TRUE(owned == vault().owned.end() || owned->second.owner != 2);
    EXPECT_NE(map().findCell(kRivalsHouse)->ownerUser, 2);
    EXPECT_EQ(map().players.front().gold, vault().gold);
    EXPECT_THAT(decisionsSent(),
                ElementsAre(MonoPolyAction::kPayRent, MonoPolyAction::kFightOwner, MonoPolyAction::kFightOwner));
}

TEST_F(MonoPolyBoardJourney, TheTimeTunnelTakesThePlayerToTheHouseTappedAfterARefusal) {
    enterBoard();
    constexpr int16_t kTunnel = 16;
    constexpr int16_t kOwnHouse = 2;
    vault().owned[kOwnHouse] = {1, 1};
    throwFrom(kTunnel - 1, 1);
    ASSERT_TRUE(driver().await("m_BtnCancel", 20));
    EXPECT_EQ(board().getPropOption(), 4);
    ASSERT_TRUE(awaitIdle());
    shot("tunnel choice");

    server().refuseOnce<MsgRichmanRoundRollReq, MsgRichmanRoundRollRes>(E_Richman_RES::WrongParam);
    tapCell(kOwnHouse);
    dismissNotices();
    ASSERT_TRUE(driver().await("m_BtnCancel", 10)) << "the destination is asked again";
    tapCell(kOwnHouse);
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().currCell, kOwnHouse);
    EXPECT_EQ(map().players.front().cellIndex, kOwnHouse);
    EXPECT_EQ(vault().cell, kOwnHouse);
    EXPECT_FALSE(isShown("m_BtnCancel"));
    const MonoPolyChar* token = board().getMap()->getChar(kOwnMonoPolyUser);
    ASSERT_TRUE(token);
    EXPECT_TRUE(token->isVisible());
}

TEST_F(MonoPolyBoardJourney, TheGodBuildingRaisesTheHouseThePlayerTaps) {
    enterBoard();
    constexpr int16_t kFork = 8;
    constexpr int16_t kGodBuilding = 20;
    constexpr int16_t kOwnHouse = 2;
    vault().owned[kOwnHouse] = {1, 1};
    throwFrom(kFork, 2);
    ASSERT_TRUE(driver().await("m_BtnCancel", 20));
    EXPECT_EQ(map().currCell, kGodBuilding);
    tapCell(kOwnHouse);
    ASSERT_TRUE(await(kOccupy));
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::WrongParam);
    tap(kOccupy);
    dismissNotices();
    ASSERT_TRUE(driver().await("m_BtnCancel", 10)) << "the house is asked again";
    tapCell(kOwnHouse);
    ASSERT_TRUE(await(kOccupy));
    tap(kOccupy);
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(vault().owned.at(kOwnHouse).level, 2);
    EXPECT_EQ(map().findCell(kOwnHouse)->houseLevel, 2);
    EXPECT_THAT(decisionsSent(), Contains(MonoPolyOption::kHouseUp));
}

// A server may tell the raise before its payment. The raise's message keeps its second over the board, also when the
// payment's text comes over the own token meanwhile.
// The house raised is the one on the fork, cell 8, whose number is also the raising prop's: it is raised for gold.
TEST_F(MonoPolyBoardJourney, ARaiseToldBeforeItsPaymentKeepsItsSecondBesideThePaymentsTextOverTheToken) {
    enterBoard();
    constexpr int16_t kFork = 8;
    constexpr int16_t kOwnHouse = kFork;
    constexpr int32_t kRaisePrice = 400;
    vault().owned[kOwnHouse] = {1, 1};
    vault().isRaisePaidAfter = true;
    throwFrom(kFork, 2);
    ASSERT_TRUE(driver().await("m_BtnCancel", 20));
    tapCell(kOwnHouse);
    ASSERT_TRUE(await(kOccupy));
    const MonoPolyChar* token = board().getMap()->getChar(kOwnMonoPolyUser);
    ASSERT_TRUE(token);
    const IWindow* tokenTip = token->getPanelTip();
    tap(kOccupy);
    ASSERT_TRUE(driver().await("m_PanelRoundTip", 20));
    EXPECT_THAT(driver().text("m_PanelRoundTip/m_LblRoundTip"),
                HasSubstr(" raises a house for " + std::to_string(kRaisePrice) + " gold."));
    ASSERT_TRUE(driver().awaitThat("the payment's text", [&] { return tokenTip->isVisible(); }, 2));
    EXPECT_TRUE(isShown("m_PanelRoundTip")) << "the raise's message gone before its second";
    shot("both");
    wait(1.1f);
    EXPECT_FALSE(isShown("m_PanelRoundTip"));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().findCell(kOwnHouse)->houseLevel, 2);
}

// A raise by prop is told by the prop spent behind it; the raise's own cause field is the raised cell, which may carry
// the prop's number (8) on a raise for gold.
TEST_F(MonoPolyBoardJourney, ARaiseIsToldAsByPropOnlyWhenAPropIsSpentForIt) {
    enterBoard();
    constexpr int32_t kRaisingProp = 8;
    constexpr int16_t kHouse = 8;
    constexpr int32_t kPrice = 400;
    const MonoPolyConfig::PropItem_Cfg* prop = MonoPolyConfig::getInstance()->getPropItem(kRaisingProp);
    ASSERT_TRUE(prop);
    struct Case {
        const char* what;
        int32_t after;    ///< What the raise is followed by, past its cell change.
        std::string told; ///< As shown, after the player's name.
    };
    const Case cases[] = {
        {"for gold", MonoPolyEvent::kGoldLost, " raises a house for " + std::to_string(kPrice) + " gold."},
        {"by prop", MonoPolyEvent::kPropSpent, " raises a house with " + prop->name + "."},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        std::deque<RICHMAN_ACTION_EVENT>& queue = activity().getMonoPolyEvents();
        RICHMAN_ACTION_EVENT raised;
        raised.ownerUser = kOwnMonoPolyUser;
        raised.action = MonoPolyEvent::kHouseRaised;
        raised.num = kPrice;
        raised.param1 = kHouse;
        RICHMAN_ACTION_EVENT change = raised;
        change.action = MonoPolyEvent::kCellChange;
        change.userCellIndex = kHouse;
        change.num = 0;
        RICHMAN_ACTION_EVENT paid = raised;
        paid.action = row.after;
        paid.num = row.after == MonoPolyEvent::kPropSpent ? 1 : kPrice;
        paid.param1 = row.after == MonoPolyEvent::kPropSpent ? kRaisingProp : MonoPolyEvent::kHouseRaised;
        queue.insert(queue.end(), {raised, change, paid});
        activity().gotoMonoPolyState(MonoPolyState::kReadyToPlay);
        board().internalNextEvent(true);
        ASSERT_TRUE(driver().await("m_PanelRoundTip/m_LblRoundTip", 10));
        EXPECT_THAT(driver().text("m_PanelRoundTip/m_LblRoundTip"), HasSubstr(row.told));
        ASSERT_TRUE(awaitIdle());
    }
}

// The chest's surprises change the token and the plots as they come.
TEST_F(MonoPolyBoardJourney, TheChestSendsBackMovesEmptiesThePurseAndTakesAPlot) {
    enterBoard();
    constexpr int16_t kChest = 12;
    constexpr int16_t kPrison = 7;
    constexpr int16_t kOwnHouse = 2;
    vault().owned[kOwnHouse] = {1, 1};
    activity().requestMonoPolyMapInfo();
    wait(1);
    struct Case {
        MonoPolyChest chest;
        int16_t cell;
        const char* what;
    };
    const Case cases[] = {
        {MonoPolyChest::SentBack, kChest - 3, "three cells back"},
        {MonoPolyChest::PlotLost, kChest, "the own house taken"},
        {MonoPolyChest::Moved, 1, "moved to the start"},
        {MonoPolyChest::AllGoldLost, kChest, "the purse emptied"},
        {MonoPolyChest::Prison, kPrison, "taken to the prison"},
    };
    for (const Case& visit : cases) {
        SCOPED_TRACE(visit.what);
        vault().chests.push_back(visit.chest);
        throwFrom(kChest - 1, 1);
        // The rivals' three walks follow.
        ASSERT_TRUE(awaitIdle(40));
        dismissNotices();
        EXPECT_EQ(vault().cell, visit.cell);
        EXPECT_EQ(map().players.front().cellIndex, visit.cell);
        EXPECT_EQ(board().getMap()->getChar(kOwnMonoPolyUser)->getCellIndex(), visit.cell) << "the token's own cell";
        if (visit.chest == MonoPolyChest::PlotLost) {
            EXPECT_FALSE(vault().owned.contains(kOwnHouse));
            EXPECT_NE(map().findCell(kOwnHouse)->ownerUser, kOwnMonoPolyUser);
        }
        if (visit.chest == MonoPolyChest::AllGoldLost) {
            EXPECT_EQ(map().players.front().gold, 0);
            EXPECT_TRUE(expect("m_PanelOwn/m_LblCash", "0"));
            shot("purse emptied");
        }
    }
    EXPECT_TRUE(isShown("MsgBoxMonoPolyOption")) << "the prison asks how to leave";
}

TEST_F(MonoPolyBoardJourney, TheLastRoundEndsTheGameWithItsResultAndGoesBackToTheLobby) {
    enterBoard();
    vault().lastRound = vault().round;
    const int32_t score = vault().score;
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    tap(kOccupy);
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelResult/m_LblResultTitle", 20));
    shot("game over");
    EXPECT_FALSE(vault().isPlaying());
    EXPECT_GT(vault().score, score);
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    EXPECT_TRUE(activity().getMonoPoly().eventQueue.empty());
    EXPECT_FALSE(isShown("MsgBoxMonoPolyCombatResult"));
}

// The props that take a target: each is refused while the server holds none, and the board waits as it was.
TEST_F(MonoPolyBoardJourney, TheIllegalBuildingKnocksDownTheRivalsHouseTapped) {
    enterBoard();
    vault().props[MonoPolyProp::kIllegalBuilding] = 1;
    refreshBag();
    const auto knockDown = [&] {
        useFromTheBag(MonoPolyProp::kIllegalBuilding);
        ASSERT_TRUE(await("m_BtnCancel"));
        EXPECT_EQ(board().getPropOption(), MonoPolyProp::kIllegalBuilding);
        tapCell(kFreePlot);
        EXPECT_EQ(board().getPropOption(), MonoPolyProp::kIllegalBuilding) << "a free plot is no target";
        tapCell(kRivalsHouse);
    };

    vault().props.erase(MonoPolyProp::kIllegalBuilding);
    knockDown();
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 2);

    vault().props[MonoPolyProp::kIllegalBuilding] = 1;
    refreshBag();
    knockDown();
    ASSERT_TRUE(awaitIdle());
    const MsgRichmanRoundRollReq used = server().received<MsgRichmanRoundRollReq>().back();
    EXPECT_EQ(used.operation, MonoPolyProp::kIllegalBuilding);
    EXPECT_EQ(used.targetUser, 2);
    EXPECT_EQ(used.param, kRivalsHouse);
    EXPECT_FALSE(vault().owned.contains(kRivalsHouse));
    EXPECT_LE(map().findCell(kRivalsHouse)->ownerUser, 0);
    EXPECT_EQ(map().findCell(kOtherRivalsHouse)->ownerUser, 3) << "the other house stands";
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kIllegalBuilding));
    EXPECT_EQ(map().currCell, 15) << "the turn goes on with the throw";
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
}

TEST_F(MonoPolyBoardJourney, TheMoveTakesThePlayerToTheOwnHouseTappedWhereTheVipCardRaisesIt) {
    enterBoard();
    constexpr int16_t kOwnHouse = 6;
    vault().owned[kOwnHouse] = {1, 1};
    moveTo(15);
    vault().props.erase(MonoPolyProp::kMove);
    useFromTheBag(MonoPolyProp::kMove);
    ASSERT_TRUE(await("m_BtnCancel"));
    tapCell(kOwnHouse);
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().currCell, 15);

    vault().props[MonoPolyProp::kMove] = 1;
    refreshBag();
    useFromTheBag(MonoPolyProp::kMove);
    ASSERT_TRUE(await("m_BtnCancel"));
    tapCell(kOwnHouse);
    ASSERT_TRUE(driver().await(kOwnHouseProp, 20));
    EXPECT_EQ(map().currCell, kOwnHouse);
    EXPECT_EQ(map().players.front().cellIndex, kOwnHouse);
    EXPECT_EQ(vault().cell, kOwnHouse);
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kMove));

    // Without the card the box tells so and stays; with it the house goes up a level for nothing.
    tap(kOwnHouseProp);
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    EXPECT_TRUE(isShown(kOwnHouseProp));
    vault().props[MonoPolyProp::kVip] = 1;
    activity().requestMonoPolyInfo();
    wait(1);
    const int32_t gold = vault().gold;
    tap(kOwnHouseProp);
    ASSERT_TRUE(awaitIdle());
    dismissNotices();
    EXPECT_EQ(vault().owned.at(kOwnHouse).level, 2);
    EXPECT_EQ(map().findCell(kOwnHouse)->houseLevel, 2);
    EXPECT_EQ(vault().gold, gold);
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kVip));
    EXPECT_EQ(activity().getMonoPolyPropItem(MonoPolyProp::kVip), nullptr);
    EXPECT_THAT(decisionsSent(), ElementsAre(MonoPolyProp::kVip));
}

TEST_F(MonoPolyBoardJourney, TheVipCardPaysTheRentOnARivalsHouse) {
    enterBoard();
    vault().props.erase(MonoPolyProp::kRobber);
    vault().props[MonoPolyProp::kVip] = 1;
    refreshBag();
    throwFrom(kRivalsHouse - 1, 1);
    ASSERT_TRUE(driver().await(kRivalsHouseProp, 20));
    const int32_t gold = vault().gold;
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::NeedProp);
    tap(kRivalsHouseProp);
    dismissNotices();
    ASSERT_TRUE(driver().await(kRivalsHouseProp, 10)) << "the choice comes again";
    tap(kRivalsHouseProp);
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    EXPECT_EQ(vault().gold, gold) << "no rent paid";
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kVip));
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 2);
    EXPECT_THAT(decisionsSent(), ElementsAre(MonoPolyProp::kVip, MonoPolyProp::kVip));
}

TEST_F(MonoPolyBoardJourney, TheRobberCardTakesARivalsHouseOverForGoldOrLeavesTheRentToPay) {
    enterBoard();
    constexpr int32_t kTakeOver = 37;
    constexpr int32_t kRobberPrice = 800; ///< Level 2.
    constexpr std::string_view kRob = "MsgBoxMonoPolyOption/m_PanelOption1/m_BtnGoldOption1";
    throwFrom(kRivalsHouse - 1, 1);
    ASSERT_TRUE(driver().await(kRob, 20));
    EXPECT_FALSE(isShown(kRivalsHouseProp)) << "the robber's choice, not the rent's";
    shot("robber");
    const int32_t gold = vault().gold;
    // The server's purse is short of what the board shows.
    vault().gold = kRobberPrice - 1;
    tap(kRob);
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(driver().await(kRob, 10)) << "the choice comes again";
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 2);
    vault().gold = gold;
    tap(kRob);
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    EXPECT_EQ(vault().owned.at(kRivalsHouse).owner, 1);
    EXPECT_EQ(vault().owned.at(kRivalsHouse).level, 3);
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 1);
    EXPECT_EQ(map().findCell(kRivalsHouse)->houseLevel, 3);
    EXPECT_EQ(vault().gold, gold - kRobberPrice);
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kRobber));

    // Passing on the takeover still pays the rent. The house taken is given up, so that no rival pays rent on it.
    vault().props[MonoPolyProp::kRobber] = 1;
    vault().owned.erase(kRivalsHouse);
    refreshBag();
    throwFrom(kOtherRivalsHouse - 1, 1);
    ASSERT_TRUE(driver().await(kCancel, 20));
    const int32_t before = vault().gold;
    tap(kCancel);
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    EXPECT_LT(vault().gold, before);
    EXPECT_EQ(vault().owned.at(kOtherRivalsHouse).owner, 3);
    EXPECT_TRUE(vault().props.contains(MonoPolyProp::kRobber)) << "kept for another house";
    EXPECT_THAT(decisionsSent(), ElementsAre(kTakeOver, kTakeOver, MonoPolyAction::kNone));
}

// With the robber's takeover offered and spent both, a rival's house leaves nothing to choose: the option box ends the
// decision at once, so that the board is not held by a box that shows nothing and cannot be closed.
TEST_F(MonoPolyBoardJourney, ARivalsHouseWithTheTakeoverAlreadySpentEndsTheDecisionWithoutAChoice) {
    constexpr int32_t kTakeoverSpent = 32;
    enterBoard();
    vault().actionStatus |= kTakeoverSpent;
    throwFrom(kRivalsHouse - 1, 1);
    ASSERT_TRUE(awaitIdle(40));
    dismissNotices();
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption"));
    EXPECT_THAT(decisionsSent(), ElementsAre(MonoPolyAction::kNone));
    EXPECT_EQ(server().received<MsgRichmanRoundActionReq>().back().param, kRivalsHouse);
    EXPECT_EQ(map().findCell(kRivalsHouse)->ownerUser, 2) << "the house stays its owner's";
    const size_t throws = server().received<MsgRichmanRoundRollReq>().size();
    tap(kRoll);
    EXPECT_TRUE(driver().awaitThat("the next throw",
                                   [&] { return server().received<MsgRichmanRoundRollReq>().size() == throws + 1; }));
}

// The board stays where its layout puts it, at every shape: a wide screen does not stretch it towards the rivals.
TEST_F(MonoPolyBoardJourney, TheBoardKeepsItsLaidOutPlaceOnAWideScreen) {
    deviceSize = {1138, 640};
    enterBoard();
    const PanelMonoPolyMap& shown = *board().getMap();
    EXPECT_EQ(shown.getPosition().x, 60);
    EXPECT_EQ(shown.getPosition().y, 100);
    EXPECT_EQ(shown.getWidth(), 604);
    EXPECT_EQ(shown.getHeight(), 456);
}

// A die shows the face thrown: each value turns another side of the die to the viewer, the side that bears it on the
// sample die (1 on +z, 2 on +x, 3 on +y, and opposite sides adding up to 7).
TEST_F(MonoPolyBoardJourney, EachThrownFaceTurnsItsOwnSideOfTheDieToTheViewer) {
    enterBoard();
    const Vector3 sides[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    const IWindow* shown = board().find<IWindow>("m_Mesh0");
    ASSERT_TRUE(shown);
    for (int32_t face = 1; face <= 6; ++face) {
        board().setDiceNumber(face);
        IWindow die;
        die.setAnchorPoint(0, 0);
        die.setRotation(shown->getRotation());
        die.updateTransform();
        // The side whose normal the die's turn brings nearest to the viewer.
        const auto facing =
            std::ranges::max_element(sides, {}, [&](const Vector3& side) { return (die.getLocalMatrix() * side).z; });
        EXPECT_EQ(facing - std::begin(sides), face - 1) << "face " << face;
        EXPECT_GT((die.getLocalMatrix() * sides[face - 1]).z, 0.9f) << "face " << face;
    }
}

TEST_F(MonoPolyBoardJourney, TheTripleDiceShowThreeDiceAndWalkTheirSum) {
    enterBoard();
    moveTo(15);
    const auto throwThree = [&] {
        useFromTheBag(MonoPolyProp::kTripleDice);
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        tap("MsgBoxCommon/m_BtnYes");
    };
    vault().props.erase(MonoPolyProp::kTripleDice);
    throwThree();
    EXPECT_THAT(dismissNotices(), SizeIs(1));
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().currCell, 15);

    vault().props[MonoPolyProp::kTripleDice] = 1;
    refreshBag();
    vault().throws.push_back(23);
    throwThree();
    ASSERT_TRUE(driver().awaitThat("three dice", [this] { return isShown("m_Mesh2"); }, 20));
    // 4, 2 and 3 from 15: past the start onto the free plot 6.
    ASSERT_TRUE(driver().await(kOccupy, 20));
    EXPECT_EQ(map().currCell, 6);
    EXPECT_EQ(vault().cell, 6);
    EXPECT_FALSE(vault().props.contains(MonoPolyProp::kTripleDice));
    EXPECT_EQ(server().received<MsgRichmanRoundRollReq>().back().operation, MonoPolyProp::kTripleDice);
}

/// A prop that throws the turn's dice, and how the throw is made once the prop is chosen in the bag.
struct PropThrow {
    std::string_view name;
    int32_t type = 0;
    std::string_view makeThrow;
};

std::ostream& operator<<(std::ostream& out, const PropThrow& prop) {
    return out << prop.name;
}

class MonoPolyPropThrowJourney : public MonoPolyBoardJourney, public testing::WithParamInterface<PropThrow> {};

// A throw by prop is the turn's throw: the board holds its roll while that throw's answer is awaited, so no second
// throw goes out.
TEST_P(MonoPolyPropThrowJourney, ATapOnRollWhileTheThrowAwaitsItsAnswerThrowsNothingMore) {
    enterBoard();
    moveTo(15);
    vault().props[GetParam().type] = 1;
    refreshBag();
    bool isHeld = false;
    server().once([&isHeld](Session&, const MsgRichmanRoundRollReq&) { isHeld = true; });
    useFromTheBag(GetParam().type);
    ASSERT_TRUE(await(GetParam().makeThrow));
    tap(GetParam().makeThrow);
    ASSERT_TRUE(driver().awaitThat("the throw sent", [&isHeld] { return isHeld; }));
    IWindow* roll = driver().find(kRoll);
    ASSERT_TRUE(roll);
    driver().tapAt(Driver::centreOf(*roll));
    wait(1);
    const auto throws = server().received<MsgRichmanRoundRollReq>();
    ASSERT_THAT(throws, SizeIs(1));
    EXPECT_EQ(throws.front().operation, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(, MonoPolyPropThrowJourney,
                         testing::Values(PropThrow{"TripleDice", MonoPolyProp::kTripleDice, "MsgBoxCommon/m_BtnYes"},
                                         PropThrow{"DiceControl", MonoPolyProp::kDiceControl,
                                                   "MsgBoxDiceSelect/m_Panel/m_Button3"}),
                         [](const testing::TestParamInfo<PropThrow>& info) { return std::string(info.param.name); });

// The back key leaves the board while its turn still plays: nothing of that turn is shown over the lobby, no fight
// starts from it, and the board entered again plays on from the server's state.
TEST_F(MonoPolyBoardJourney, ABoardLeftByTheBackKeyMidTurnPlaysNothingOfItOverTheLobby) {
    enterBoard();
    throwOntoTheMonster();
    back();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    wait(8);
    EXPECT_EQ(screen(), ScreenId::MonoPolyLobby) << "no fight is started from the lobby";
    EXPECT_FALSE(isShown("MsgBoxMonoPolyCombatResult")) << "no settlement over the lobby";
    EXPECT_FALSE(MsgboxMgr::getInstance()->isPauseMsgBoxByType(BoxType::LevelUp))
        << "the notices that the turn held back come again";

    play();
    dismissNotices();
    tap(kRoll);
    ASSERT_TRUE(driver().awaitThat("the next turn under way", [this] { return activity().getMonoPolyState() != 0; }));
    ASSERT_TRUE(awaitIdle());
}

// A restart while the deck editor that the roll opened stands: the board of the next session plays as any other.
TEST_F(MonoPolyBoardJourney, ARestartFromTheDeckEditorThatTheRollOpenedLeavesTheNextBoardPlaying) {
    enterBoard();
    const int32_t hero = vault().deckHero;
    const std::vector<int16_t> cards = vault().deckCards;
    vault().deckHero = 0;
    vault().deckCards.clear();
    activity().requestMonoPolyInfo();
    ASSERT_TRUE(driver().awaitThat("the deck gone", [this] { return activity().getMonoPoly().groupCards.empty(); }));
    tap(kRoll);
    ASSERT_TRUE(awaitScreen(ScreenId::CommonDeckEditor));

    vault().deckHero = hero;
    vault().deckCards = cards;
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    enterBoardFromTheLobby();
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
}

// An own house at its top level has nothing left to raise: the option box is filled, gives the turn back with nothing
// chosen and closes before it is ever seen.
TEST_F(MonoPolyBoardJourney, ARollOntoAnOwnHouseAtItsTopLevelEndsTheDecisionAtOnce) {
    enterBoard();
    constexpr int16_t kTopHouse = 3;
    constexpr int32_t kTopLevel = 5;
    constexpr int32_t kNothingChosen = 0;
    vault().owned[kTopHouse] = {1, kTopLevel};
    throwFrom(kTopHouse - 1, 1);
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption"));
    EXPECT_EQ(map().currCell, kTopHouse);
    EXPECT_THAT(decisionsSent(), ElementsAre(kNothingChosen));
    EXPECT_EQ(vault().owned.at(kTopHouse).level, kTopLevel);
}

// While the god-building asks for a house, a tap on any own house opens its box; one already at its top level has
// nothing to raise, so its box ends the decision at once and the god-building's raise is spent on nothing.
TEST_F(MonoPolyBoardJourney, TheGodBuildingEndsTheDecisionOnATapOnAnOwnHouseAtItsTopLevel) {
    enterBoard();
    constexpr int16_t kFork = 8;
    constexpr int16_t kOwnHouse = 2;
    constexpr int16_t kTopHouse = 3;
    constexpr int32_t kTopLevel = 5;
    vault().owned[kOwnHouse] = {1, 1};
    vault().owned[kTopHouse] = {1, kTopLevel};
    throwFrom(kFork, 2);
    ASSERT_TRUE(driver().await("m_BtnCancel", 20));
    tapCell(kTopHouse);
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(isShown("MsgBoxMonoPolyOption"));
    EXPECT_FALSE(isShown("m_BtnCancel")) << "the choice of a house is over";
    ASSERT_THAT(decisionsSent(), ElementsAre(MonoPolyAction::kNone));
    EXPECT_EQ(server().received<MsgRichmanRoundActionReq>().back().param, kTopHouse);
    EXPECT_EQ(vault().owned.at(kTopHouse).level, kTopLevel);
    EXPECT_EQ(vault().owned.at(kOwnHouse).level, 1);
    const size_t throws = server().received<MsgRichmanRoundRollReq>().size();
    tap(kRoll);
    EXPECT_TRUE(driver().awaitThat("the next throw",
                                   [&] { return server().received<MsgRichmanRoundRollReq>().size() == throws + 1; }));
}

// While a prop waits for its target, the prompt over the board and the buttons around it are greyed: a tap on the
// prompt stays there rather than choosing the cell that it hides, and the choice waits on.
TEST_F(MonoPolyBoardJourney, APropsPromptKeepsTheTapsThatFallOnItFromTheCellsBeneath) {
    enterBoard();
    useFromTheBag(MonoPolyProp::kMove);
    ASSERT_TRUE(await("m_BtnCancel"));
    for (const std::string_view button : {kRoll, kBagButton, std::string_view("m_PanelBottom/m_BtnShop")})
        EXPECT_FALSE(driver().find(button)->isEnabled()) << button;

    IWindow& prompt = *driver().find("m_PanelPropTip");
    PanelMonoPolyMap& map = *board().getMap();
    // A cell scrolled into the middle of the view: one of those above it passes under the prompt.
    std::optional<Vector3> overCell;
    for (auto cell = map.getBlocks().begin(); !overCell && cell != map.getBlocks().end(); ++cell) {
        map.updateScrollPosByBlock(cell->first, 0);
        wait(0.1f);
        for (const auto& [index, block] : map.getBlocks()) {
            const Vector3 top = Driver::pointIn(prompt, 0, 0);
            const Vector3 bottom = Driver::pointIn(prompt, 1, 1);
            const Vector3 from = Driver::pointIn(*block, 0, 0);
            const Vector3 to = Driver::pointIn(*block, 1, 1);
            const Vector3 low{std::max(top.x, from.x), std::max(top.y, from.y), 0};
            const Vector3 high{std::min(bottom.x, to.x), std::min(bottom.y, to.y), 0};
            if (block->isVisible() && low.x < high.x && low.y < high.y) {
                overCell = Vector3{(low.x + high.x) / 2, (low.y + high.y) / 2, 0};
                break;
            }
        }
    }
    ASSERT_TRUE(overCell) << "no cell of the sample board passes under the prompt";
    driver().tapAt(*overCell);
    wait(1);
    EXPECT_THAT(server().received<MsgRichmanRoundRollReq>(), testing::IsEmpty());
    EXPECT_EQ(board().getPropOption(), MonoPolyProp::kMove) << "the choice waits on";

    tap("m_BtnCancel");
    EXPECT_TRUE(driver().find(kRoll)->isEnabled());
}

// The question whether to give the board up, asked while the last round plays, holds the game's end until it is
// answered: the board kept, the settlement shows, and the board goes with nothing of it left over the lobby.
TEST_F(MonoPolyBoardJourney, TheQuestionToGiveUpAskedAsTheGameEndsLeavesNothingOverTheLobby) {
    enterBoard();
    vault().lastRound = vault().round;
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    tap(kOccupy);
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelResult/m_LblResultTitle", 20));
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_THAT(server().received<MsgRichmanSurrenderReq>(), testing::IsEmpty());
}

// Asked mid-turn whether to give the board up, the player answers before the turn goes on: the fight that the turn
// comes to does not open beneath the question, and it opens once the player has kept the board, by the back key too.
TEST_F(MonoPolyBoardJourney, TheTurnWaitsForTheQuestionToGiveUpAndGoesOnOnceTheBoardIsKept) {
    enterBoard();
    throwOntoTheMonster();
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    wait(8);
    EXPECT_EQ(screen(), ScreenId::MonoPoly) << "no fight beneath the question";
    shot("asked mid-turn");
    back(); // as No: the board is kept
    watchTheFight();
    EXPECT_TRUE(vault().isPlaying());
}

// A No given while the token still walks leaves the turn as it was: the walk ends before the next event is taken, as
// it does when nobody asks.
TEST_F(MonoPolyBoardJourney, ABoardKeptWhileTheTokenWalksTakesNoEventBeforeTheWalkEnds) {
    enterBoard();
    constexpr int16_t kMonster = 4;
    constexpr int32_t kFaces = 3;
    forceOutcome(sandbox(), false);
    throwFrom(kMonster - kFaces, kFaces);
    ASSERT_TRUE(driver().awaitThat("the token walking", [this] { return board().getMap()->isMoving(); }, 20));
    tap("m_BtnReturn");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    ASSERT_TRUE(board().getMap()->isMoving()) << "the question answered during the walk";
    const size_t waiting = activity().getMonoPoly().eventQueue.size();
    back(); // as No
    size_t leastWhileWalking = waiting;
    ASSERT_TRUE(driver().awaitThat("the walk over", [&] {
        if (!board().getMap()->isMoving())
            return true;
        leastWhileWalking = std::min(leastWhileWalking, activity().getMonoPoly().eventQueue.size());
        return false;
    }));
    EXPECT_EQ(leastWhileWalking, waiting) << "an event taken while the token still walked";
    watchTheFight();
}

// The store opened over the board takes the box that the turn waits for away without closing it. Back on the board, the
// turn goes on as that box's close would have it: after a refusal's notice the choice comes again, after a fight's
// settlement the turn ends, after the game's result the board is left, and after the temple the roll button throws.
TEST_F(MonoPolyBoardJourney, ARefusalsNoticeTheStoreTookAwayStillBringsTheChoiceBack) {
    enterBoard();
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    server().refuseOnce<MsgRichmanRoundActionReq, MsgRichmanRoundActionRes>(E_Richman_RES::WrongParam);
    tap(kOccupy);
    ASSERT_TRUE(await("MsgBoxReward"));
    visitTheStoreOverTheBoard();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
    ASSERT_TRUE(driver().await(kOccupy, 10));
    tap(kOccupy);
    ASSERT_TRUE(awaitIdle());
    EXPECT_EQ(map().findCell(kFreePlot)->ownerUser, 1);
}

TEST_F(MonoPolyBoardJourney, AFightsSettlementTheStoreTookAwayEndsTheTurn) {
    enterBoard();
    throwOntoTheMonster();
    watchTheFight();
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelCombat/m_GridList/ButtonReward", 20));
    visitTheStoreOverTheBoard();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
    ASSERT_TRUE(awaitIdle());
    EXPECT_FALSE(isShown("MsgBoxMonoPolyCombatResult"));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

// A settlement still waiting for its turn in the queue was not on show for the store to take: the turn waits for it.
TEST_F(MonoPolyBoardJourney, ASettlementStillWaitingForItsTurnHoldsTheTurnPastTheStore) {
    enterBoard();
    Guard held = MsgboxMgr::getInstance()->holdClosed();
    throwOntoTheMonster();
    watchTheFight();
    ASSERT_TRUE(driver().awaitThat("the settlement queued", [] {
        return MsgboxMgr::getInstance()->hasMsgBoxByType(BoxType::MonopolyCombatResult);
    }));
    const size_t waiting = activity().getMonoPoly().eventQueue.size();
    visitTheStoreOverTheBoard();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
    wait(1);
    EXPECT_TRUE(board().isEventPlaying());
    EXPECT_EQ(activity().getMonoPoly().eventQueue.size(), waiting) << "an event taken before the settlement showed";
    held.release();
    ASSERT_TRUE(await("MsgBoxMonoPolyCombatResult/m_BtnClose"));
    tap("MsgBoxMonoPolyCombatResult/m_BtnClose");
    ASSERT_TRUE(awaitIdle());
}

TEST_F(MonoPolyBoardJourney, TheGamesResultTheStoreTookAwayLeavesTheBoardForTheLobby) {
    enterBoard();
    vault().lastRound = vault().round;
    tap(kRoll);
    ASSERT_TRUE(driver().await(kOccupy, 20));
    tap(kOccupy);
    ASSERT_TRUE(driver().await("MsgBoxMonoPolyCombatResult/m_PanelResult/m_LblResultTitle", 20));
    visitTheStoreOverTheBoard();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPolyLobby));
    EXPECT_TRUE(activity().getMonoPoly().eventQueue.empty());
}

TEST_F(MonoPolyBoardJourney, TheTempleTheStoreTookAwayLetsTheRollButtonThrow) {
    enterTemple();
    visitTheStoreOverTheBoard();
    ASSERT_TRUE(awaitScreen(ScreenId::MonoPoly));
    EXPECT_FALSE(isShown("MsgBoxMonoPolyTemple"));
    constexpr int16_t kChest = 12;
    vault().throws.push_back(2);
    tap(kRoll);
    ASSERT_TRUE(awaitIdle(60));
    EXPECT_EQ(map().currCell, kChest);
}

} // namespace
} // namespace qf
