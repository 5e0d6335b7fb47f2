#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/LoginJourney.h"

#include <gmock/gmock.h>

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

class MonoPolyBoardJourney : public LoginJourney {
protected:
    HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    MonoPolyVault& vault() { return monoPolyOf(sandbox()); }
    PanelMonoPoly& board() { return ScreenMgr::getInstance()->getScreen<ScreenMonoPoly>()->panel(); }
    const MONOPOLY_MAP_tag& map() { return activity().getMonoPolyMap(); }

    /// From the main lobby through the board game's lobby onto a board.
    void enterBoard() {
        ASSERT_TRUE(launch());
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

TEST_F(MonoPolyBoardJourney, AThrowLostBehindTheSpinnerComesAgainThroughTheReconnect) {
    enterBoard();
    server().loseAnswerOnce<MsgRichmanRoundRollReq>();
    tap(kRoll);
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgRichmanRoundRollReq::ID);
    ASSERT_TRUE(awaited);
    ASSERT_TRUE(driver().awaitThat(
        "the reconnect", [this] { return server().received<MsgClientReConnect>().size() == 1; },
        3 * static_cast<float>(awaited->timeLimitSeconds)));
    dismissNotices();
    ASSERT_TRUE(driver().await(kOccupy, 20));
    EXPECT_EQ(map().currCell, kFreePlot);
    EXPECT_THAT(server().received<MsgRichmanRoundRollReq>(), SizeIs(1));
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

} // namespace
} // namespace qf
