#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/events/Subscriptions.h"
#include "game/cards/view/MsgBoxCommonReward.h"
#include "game/combat/model/CombatData.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/model/IApplication.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/pvp/view/PanelPvPLobby.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/LiveArena.h"
#include "protocol/messages/Session.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

#include <json/json.h>

#include <sstream>

namespace qf {
namespace {

/// Names every seat in a battle's script by the other one: a hero's id is its seat, and the end names the winner's.
void swapSeats(Json::Value& value) {
    const auto other = [](const Json::Value& seat) { return Json::Value(1 - seat.asInt()); };
    if (value.isArray()) {
        for (Json::Value& element : value)
            swapSeats(element);
        return;
    }
    if (!value.isObject())
        return;
    if (value["side"].isInt())
        value["side"] = other(value["side"]);
    for (const char* key : {"id", "target"}) {
        if (value[key] == 0 || value[key] == 1)
            value[key] = other(value[key]);
    }
    constexpr int kEnd = 16;
    if (value["o"] == kEnd && value["d"].isInt())
        value["d"] = other(value["d"]);
    for (const std::string& key : value.getMemberNames())
        swapSeats(value[key]);
}

/// The battle's script as the server writes it for a player on the second seat: the seats swapped, and said so.
std::string fromTheSecondSeat(const std::string& script) {
    Json::Value steps;
    std::istringstream(script) >> steps;
    swapSeats(steps);
    Json::Value& opening = steps[0]["d"];
    opening["swap"] = 1;
    Json::Value& players = opening["players"];
    std::swap(players[0], players[1]);
    // Written out again, the steps no longer open as plain ones do: the server sends them compressed.
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), steps);
    return std::string(asText(StringUtil::compressData(asBytes(text)).value_or(Bytes())));
}

class ArenaJourney : public JourneyTest, public IEventDispatcher {
protected:
    /// The fixture's registrations, which end with it.
    Subscriptions events{*this};

    void enterLobby() {
        ASSERT_TRUE(open(ScreenId::PvPLobby));
        wait(1);
    }

    /// From the lobby into the matching box.
    void startMatching() {
        tap("m_PanelBottom/m_BtnMatch");
        ASSERT_TRUE(await("MsgBoxCommon"));
    }

    /// From the lobby through a match into its battle, once the pre-fight box has closed by itself.
    void matchIntoBattle() {
        tap("m_PanelBottom/m_BtnMatch");
        ASSERT_TRUE(await("MsgBoxPvpShowTime"));
        driver().awaitThat("the box to close by itself", [this] { return !isShown("MsgBoxPvpShowTime"); });
    }

    /// Cuts the connection, up to the question about the break.
    void breakConnection() {
        server().cut();
        ASSERT_TRUE(driver().awaitThat("the question about the break", [this] {
            return isShown("m_LblMessage") && driver().text("m_LblMessage").find("Reconnect?") != std::string::npos;
        }));
    }

    PanelPvPLobby& lobby() const { return ScreenMgr::getInstance()->getScreen<ScreenPvPLobby>()->panel(); }

    size_t received(auto message) { return sandbox().messages().received<decltype(message)>().size(); }

    /// A battle of the arena lasts a few dozen turns of both sides.
    static constexpr float kLongestBattleSeconds = 180;

    /// What each show-over made of the turn that it named.
    struct Turn {
        bool isOwn = false;
        bool isBusy = false;
    };
    std::vector<Turn> turns;

    void noteTurns() {
        events.listen(*HandlerPvp::getInstance(), HandlerPvpEvent::PVP_COMBAT_SHOWOVER, [this] {
            const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
            turns.push_back({.isOwn = HandlerPvp::getInstance()->isRoundSelf(),
                             .isBusy = battle && battle->checkCombatState(CombatData::Busy)});
        });
    }

    /// Through the battle's settings box, as a player does.
    void setAutoPlay() {
        tap("m_PanelOp/m_BtnAuto");
        ASSERT_TRUE(await("MsgBoxPvpSetting/m_TabAT"));
        tap("MsgBoxPvpSetting/m_TabAT");
        tap("MsgBoxPvpSetting/m_BtnModel");
        awaitGone("MsgBoxPvpSetting");
    }
};

TEST_F(ArenaJourney, ATicketBuysAMatchWhoseBattleIsPlayedToItsResult) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    noteTurns();
    enterLobby();
    shot("lobby");
    expect("m_PicTicketBg/m_LblTicket", "3");

    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "Looking for an opponent");
    // Its one way out is its cancel button.
    EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnClose"));
    shot("matching");
    // The fight is asked for at the third second; the match brings the pre-fight box once the battle has loaded.
    ASSERT_TRUE(await("MsgBoxPvpShowTime"));
    EXPECT_EQ(received(MsgPVPFightReq{}), 1U);
    EXPECT_FALSE(lobby().isMatching());
    wait(0.5f);
    shot("pre-fight");
    expect("MsgBoxPvpShowTime/m_PanelPlayer1", "Bandit Chief");

    driver().awaitThat("the box to close by itself", [this] { return !isShown("MsgBoxPvpShowTime"); });
    // The player hands their turns to the battle's own auto play, and watches the two sides take turns.
    setAutoPlay();
    ASSERT_TRUE(driver().awaitThat("the rival's turn", [this] { return !turns.empty() && !turns.back().isOwn; }));
    shot("rival's turn");
    ASSERT_TRUE(driver().awaitThat(
        "the battle's end", [this] { return isShown("MsgBoxCombatResult"); }, kLongestBattleSeconds));
    // A turn of the rival's keeps the player's hands off the battle; their own turn gives it back.
    ASSERT_GE(turns.size(), 2U);
    EXPECT_TRUE(std::ranges::all_of(turns, [](const Turn& turn) { return turn.isOwn || turn.isBusy; }));
    EXPECT_TRUE(std::ranges::any_of(turns, [](const Turn& turn) { return turn.isOwn && !turn.isBusy; }));
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    EXPECT_GE(received(MsgPVPShowOverReq{}), 1U);
    EXPECT_GE(received(MsgPVPContinueCombatReq{}), 1U);
    wait(1);
    shot("result");
    for (int box = 0; box < 4 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::PvPLobby; ++box) {
        back();
        wait(1);
    }
    dismissNotices();
    ASSERT_TRUE(awaitScreen(ScreenId::PvPLobby));
    expect("m_PicTicketBg/m_LblTicket", "2");
}

TEST_F(ArenaJourney, ABreakWhileTheBattleLoadsAnnouncesNoBattle) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCombatLoading"));
    const ToleratedError lost("receive message failed");
    breakConnection();
    // The battle went with the connection: nothing begins, and the question stays to be answered.
    ASSERT_TRUE(awaitGone("MsgBoxCombatLoading"));
    wait(1);
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    EXPECT_FALSE(isShown("MsgBoxPvpShowTime"));
    EXPECT_TRUE(isShown("MsgBoxCommon"));
}

TEST_F(ArenaJourney, AGameRestartedInTheMiddleOfABattleIsPutBackIntoItAndMatchesAgainAfterIt) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    matchIntoBattle();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    ASSERT_TRUE(driver().awaitThat("the player's turn", [&combat] {
        const CombatData* battle = combat.getCombatData();
        return battle && HandlerPvp::getInstance()->isRoundSelf() && !battle->checkCombatState(CombatData::Busy);
    }));
    const int32_t roundLeft = combat.getCombatData()->getRound();

    // The game ends with the battle half played, and the server keeps it going.
    quit();
    ASSERT_TRUE(launch());
    noteTurns();
    ASSERT_TRUE(driver().awaitThat("the battle to come back", [] {
        const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
        return battle && battle->isArena() && HandlerCombat::getInstance()->isCombatRunning();
    }));
    // Each login asks for a battle to resume: the first found none.
    EXPECT_EQ(received(MsgPVPCombatInitInfoReq{}), 2U);
    ASSERT_TRUE(awaitGone("MsgBoxCombatLoading"));
    // The battle is shown from its opening to where it stands, and goes on from there.
    ASSERT_TRUE(driver().awaitThat("the turn after the rounds already played", [this] { return !turns.empty(); }));
    EXPECT_GE(HandlerCombat::getInstance()->getCombatData()->getRound(), roundLeft);
    shot("back in the battle");
    setAutoPlay();
    ASSERT_TRUE(driver().awaitThat(
        "the battle's end", [this] { return isShown("MsgBoxCombatResult"); }, kLongestBattleSeconds));
    dismissBoxes();
    ASSERT_TRUE(goToLobby());

    // With the battle over, the arena matches again.
    enterLobby();
    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxPvpShowTime"));
    EXPECT_EQ(received(MsgPVPFightReq{}), 2U);
}

TEST_F(ArenaJourney, AGivenUpBattleEndsAtOnceAsALoss) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    const int32_t pointsBefore = arenaOf(sandbox()).bpScore;
    matchIntoBattle();
    wait(1);
    tap("m_PanelOp/m_BtnAuto");
    ASSERT_TRUE(await("MsgBoxPvpSetting/m_BtnSurrend"));
    // Asked first: no keeps the battle going.
    tap("MsgBoxPvpSetting/m_BtnSurrend");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnNo"));
    tap("MsgBoxCommon/m_BtnNo");
    awaitGone("MsgBoxCommon");
    EXPECT_TRUE(isShown("MsgBoxPvpSetting"));
    EXPECT_EQ(received(MsgPVPSurrenderReq{}), 0U);
    tap("MsgBoxPvpSetting/m_BtnSurrend");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCombatResult"));
    wait(1);
    shot("given up");
    EXPECT_EQ(received(MsgPVPSurrenderReq{}), 1U);
    // Though the battle was bound to be won, it counts as lost.
    EXPECT_EQ(arenaOf(sandbox()).bpScore, pointsBefore + 5);
    EXPECT_FALSE(isShown("MsgBoxPvpSetting"));
}

TEST_F(ArenaJourney, AMatchWithoutFreeFightsIsRefusedAndTheLobbyGoesOn) {
    ASSERT_TRUE(launch());
    enterLobby();
    // The server has no free fight left for the player, whatever the client counted.
    sandbox().messages().refuseOnce<MsgPVPFightReq, MsgPVPFightRes>(E_PVP_RES::NoFreeFights);
    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    driver().awaitThat("the refusal", [this] { return !lobby().isMatching(); });
    dismissNotice();
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());
    // The lobby is still there to use.
    tap("m_BtnHelp");
    ASSERT_TRUE(await("MsgBoxHelp"));
}

TEST_F(ArenaJourney, BackLeavesTheMatchingGoingAndLeavingTheLobbyGivesItUp) {
    ASSERT_TRUE(launch());
    enterLobby();
    startMatching();
    wait(1);
    // The box has no close of its own: the back key leaves it, and the matching, as they were.
    back();
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxCommon"));
    EXPECT_TRUE(lobby().isMatching());
    EXPECT_EQ(received(MsgPVPCancelFightReq{}), 0U);

    // Leaving the lobby before the fight is asked for gives the match up, and asks for no fight.
    ScreenMgr::getInstance()->popScreen();
    wait(5);
    EXPECT_EQ(received(MsgPVPCancelFightReq{}), 1U);
    EXPECT_EQ(received(MsgPVPFightReq{}), 0U);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
}

// A matching that outlasts the time the season allows it is given up, before the third second's fight request too,
// or in that second, right after the request.
TEST_F(ArenaJourney, AMatchingOverItsTimeIsGivenUpAtTheNextSecond) {
    ASSERT_TRUE(launch());
    enterLobby();
    for (const int32_t overTime : {0, 1}) {
        SCOPED_TRACE(overTime);
        const size_t cancels = received(MsgPVPCancelFightReq{});
        PvpConfig::getInstance()->matchOverTime = overTime;
        startMatching();
        wait(static_cast<float>(overTime) + 1.5f);
        EXPECT_FALSE(lobby().isMatching());
        EXPECT_FALSE(isShown("MsgBoxCommon"));
        EXPECT_EQ(received(MsgPVPCancelFightReq{}), cancels + 1);
        wait(3);
        EXPECT_EQ(received(MsgPVPFightReq{}), 0U);
    }

    constexpr int32_t kShorterThanTheRequestsWait = 2;
    PvpConfig::getInstance()->matchOverTime = kShorterThanTheRequestsWait;
    sandbox().messages().once([](Session&, const MsgPVPFightReq&) {});
    const size_t cancels = received(MsgPVPCancelFightReq{});
    startMatching();
    wait(static_cast<float>(kShorterThanTheRequestsWait) + 1.5f);
    EXPECT_EQ(received(MsgPVPFightReq{}), 1U);
    EXPECT_FALSE(lobby().isMatching());
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_EQ(received(MsgPVPCancelFightReq{}), cancels + 1);
}

// Every card the deck names has its head in the lobby, one that the player no longer holds as an empty card.
TEST_F(ArenaJourney, TheDeckShowsAHeadForEveryCardItNamesAHeldOneOrNot) {
    constexpr int32_t kNotHeld = 900'001;
    for (auto& [groupId, deck] : playerOf(sandbox()).decks)
        deck.cardIds = {1, kNotHeld, 2};
    ASSERT_TRUE(launch());
    enterLobby();
    for (int head = 0; head < 4; ++head) {
        SCOPED_TRACE(head);
        EXPECT_EQ(isShown(formatText("m_PanelBottom/m_GridCards/m_PanelHead#0/m_BtnHead", head)), head < 3);
    }
    shot("deck");
}

// A player whose details the server cannot find is told of; the profile box that asked waits on until it is closed.
TEST_F(ArenaJourney, AFailedPlayerDetailIsToldAndItsBoxWaitsUntilClosed) {
    ASSERT_TRUE(launch());
    sandbox().messages().once([](Session& session, const MsgGetPlayerDetailReqeust& request) {
        MsgGetPlayerDetailError error;
        error.playerId = request.playerId;
        session.send(error);
    });
    MsgBoxPlayerInfo::getInstance()->setupId(77, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();
    ASSERT_TRUE(await("MsgBoxReward"));
    EXPECT_TRUE(expect("MsgBoxReward", "That player's details could not be found."));
    dismissNotice();
    EXPECT_TRUE(isShown("MsgBoxPlayerInfo/m_PicLoading"));
    tap("MsgBoxPlayerInfo/m_BtnClose");
    awaitGone("MsgBoxPlayerInfo");
}

TEST_F(ArenaJourney, ARestartWhileMatchingLeavesNoMatchingBehind) {
    ASSERT_TRUE(launch());
    enterLobby();
    startMatching();
    wait(1);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    // Longer than the matching took to ask for its fight: nothing is asked, and no matching box comes back.
    wait(5);
    EXPECT_EQ(received(MsgPVPFightReq{}), 0U);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(lobby().isMatching());
}

TEST_F(ArenaJourney, ABreakWhileMatchingGivesTheMatchUpAndLeavesTheQuestionOfTheBreak) {
    ASSERT_TRUE(launch());
    enterLobby();
    startMatching();
    wait(1);
    const ToleratedError lost("receive message failed");
    breakConnection();
    // The matching's ticks would have shown its box again over the question.
    wait(4);
    EXPECT_TRUE(expect("m_LblMessage", "Reconnect?"));
    EXPECT_FALSE(lobby().isMatching());
}

TEST_F(ArenaJourney, AQuestionThatTakesTheMatchingBoxsPlaceJustBeforeATickStays) {
    ASSERT_TRUE(launch());
    enterLobby();
    startMatching();
    // The frames between two of the matching's ticks, each of which writes the seconds anew.
    const auto framesToTick = [this] {
        const std::string before = driver().text("m_LblMessage");
        int frames = 1;
        for (driver().runFrame(); driver().text("m_LblMessage") == before; driver().runFrame())
            ++frames;
        return frames;
    };
    framesToTick();
    const int period = framesToTick();
    for (int frame = 1; frame < period; ++frame)
        driver().runFrame();
    // Another question comes in the frame before the tick, as one that a message brings does.
    IEventDispatcher asker;
    MsgBoxCommon::getInstance()->ask({.message = "Another question"}, {&asker, [] {}});
    wait(1.5f);
    EXPECT_TRUE(expect("m_LblMessage", "Another question"));
    EXPECT_FALSE(lobby().isMatching());
}

TEST_F(ArenaJourney, TheSettingsBoxGoesWhenTheBattleEnds) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    matchIntoBattle();
    setAutoPlay();
    tap("m_PanelOp/m_BtnAuto");
    ASSERT_TRUE(await("MsgBoxPvpSetting/m_TabAT"));
    ASSERT_TRUE(driver().awaitThat(
        "the battle's end", [this] { return isShown("MsgBoxCombatResult"); }, kLongestBattleSeconds));
    wait(1);
    shot("result");
    EXPECT_FALSE(isShown("MsgBoxPvpSetting"));
}

TEST_F(ArenaJourney, ABattleThatABreakTookComesBackWithTheReconnect) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    matchIntoBattle();
    wait(1);
    const ToleratedError lost("receive message failed");
    breakConnection();
    tap("m_BtnYes");
    ASSERT_TRUE(
        driver().awaitThat("the reconnect", [this] { return !server().received<MsgClientReConnect>().empty(); }));
    wait(1);
    dismissNotices();
    // The server kept the battle going: it is shown again, from its opening to where it stands.
    ASSERT_TRUE(driver().awaitThat("the battle to come back", [] {
        const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
        return battle && battle->isArena() && HandlerCombat::getInstance()->isCombatRunning();
    }));
    setAutoPlay();
    ASSERT_TRUE(driver().awaitThat(
        "the battle's end", [this] { return isShown("MsgBoxCombatResult"); }, kLongestBattleSeconds));
}

// Only a battle that the break took is asked for again: a reconnect with none adds no request to the one of the login.
TEST_F(ArenaJourney, AReconnectWithNoBattleAsksForNoneAndOneThatABreakTookIsAskedForOnce) {
    ASSERT_TRUE(launch());
    enterLobby();
    ASSERT_TRUE(HandlerPvp::getInstance()->isFightingTime());
    const size_t asked = received(MsgPVPCombatInitInfoReq{});
    const ToleratedError lost("receive message failed");
    for (int reconnect = 0; reconnect < 2; ++reconnect) {
        const size_t reconnects = server().received<MsgClientReConnect>().size();
        breakConnection();
        tap("m_BtnYes");
        ASSERT_TRUE(driver().awaitThat("the reconnect", [this, reconnects] {
            return server().received<MsgClientReConnect>().size() > reconnects;
        }));
        wait(1);
        dismissNotices();
    }
    EXPECT_EQ(received(MsgPVPCombatInitInfoReq{}), asked);

    matchIntoBattle();
    wait(1);
    breakConnection();
    tap("m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the battle to come back", [] {
        const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
        return battle && battle->isArena() && HandlerCombat::getInstance()->isCombatRunning();
    }));
    EXPECT_EQ(received(MsgPVPCombatInitInfoReq{}), asked + 1);
}

// A battle that ended otherwise than by a break, such as by the server's word of an error, is no longer in play: a
// later break and its reconnect ask for none.
TEST_F(ArenaJourney, ABattleThatAnErrorEndedIsNotAskedForByALaterReconnect) {
    ASSERT_TRUE(launch());
    enterLobby();
    const size_t asked = received(MsgPVPCombatInitInfoReq{});
    matchIntoBattle();
    wait(1);
    server().push(MsgCombatError{});
    ASSERT_TRUE(
        driver().awaitThat("the battle to end", [] { return !HandlerCombat::getInstance()->isCombatRunning(); }));
    expect("MsgBoxCommon", "Combat Error");
    dismissBoxes();
    wait(1);

    const ToleratedError lost("receive message failed");
    breakConnection();
    tap("m_BtnYes");
    ASSERT_TRUE(
        driver().awaitThat("the reconnect", [this] { return !server().received<MsgClientReConnect>().empty(); }));
    wait(2);
    EXPECT_EQ(received(MsgPVPCombatInitInfoReq{}), asked);
}

// The log's lists only fill their tabs: a lost one puts up no spinner and brings no reconnect.
TEST_F(ArenaJourney, TheLogsArenaFightsLostPutUpNoSpinnerAndBringNoReconnect) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::PvpRank));
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    wait(1);
    server().loseAnswerOnce<MsgPVPVideoListReq>();
    tap("m_ScrollContainer/m_TabBar/m_TabPvP");
    wait(0.5f);
    EXPECT_FALSE(isShown("PanelProgress"));
    constexpr float kLongerThanAnyLookup = 20;
    wait(kLongerThanAnyLookup);
    EXPECT_EQ(received(MsgClientReConnect{}), 0U);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpLog);
}

TEST_F(ArenaJourney, TheRankBoxShowsBothRankings) {
    ASSERT_TRUE(launch());
    enterLobby();
    tap("m_BtnRank");
    ASSERT_TRUE(await("MsgBoxPvPRank"));
    constexpr std::string_view kScores = "MsgBoxPvPRank/m_PanelPoint/m_LstScoreRank/";
    ASSERT_TRUE(await(std::string(kScores) + "PanelPvPScoreRankItem[15]"));
    wait(1);
    shot("scores");
    // Fifteen rivals stand above the player's 320 points; the first three wear medals in place of a number.
    EXPECT_TRUE(expect("MsgBoxPvPRank/m_PanelSelfRank/m_LblSelfRank", "16"));
    EXPECT_TRUE(expect(std::string(kScores) + "PanelPvPScoreRankItem[3]/m_LblRank", "4"));
    EXPECT_FALSE(isShown(std::string(kScores) + "PanelPvPScoreRankItem[2]/m_LblRank"));

    tap("MsgBoxPvPRank/m_TabBar/m_BtnSegment");
    constexpr std::string_view kSegments = "MsgBoxPvPRank/m_PanelSegment/m_LstSegmentRank/";
    ASSERT_TRUE(await(std::string(kSegments) + "PanelPvPSegmentRankItem[15]"));
    wait(1);
    shot("segments");
    EXPECT_TRUE(expect(std::string(kSegments) + "PanelPvPSegmentRankItem[0]/m_LblSegment", "Diamond"));
    EXPECT_EQ(received(MsgPVPRankListReq{}), 2U);
    tap("MsgBoxPvPRank/m_BtnClose");
    awaitGone("MsgBoxPvPRank");
    tap("m_BtnHelp");
    ASSERT_TRUE(await("MsgBoxHelp"));
}

// Nothing waits for a ranking: the box only fills its list from it. So a lost one puts up no spinner and brings no
// reconnect, and the box can still be closed.
TEST_F(ArenaJourney, ALostRankingPutsUpNoSpinnerAndLeavesTheRankBoxUsable) {
    ASSERT_TRUE(launch());
    enterLobby();
    server().loseAnswerOnce<MsgPVPRankListReq>();
    tap("m_BtnRank");
    ASSERT_TRUE(await("MsgBoxPvPRank"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    tap("MsgBoxPvPRank/m_BtnClose");
    EXPECT_TRUE(awaitGone("MsgBoxPvPRank"));
    constexpr float kLongerThanAnyLookup = 20;
    wait(kLongerThanAnyLookup);
    EXPECT_EQ(received(MsgClientReConnect{}), 0U);
    EXPECT_FALSE(isShown("PanelProgress"));
}

// A shorter list gives up its first rows, and the rows left show the new records: the log's arena fights and both
// rankings of the rank box alike.
TEST_F(ArenaJourney, AShorterListGivesUpItsFirstRows) {
    const auto rows = [this](std::string_view list, size_t count) {
        std::vector<const IWindow*> found;
        for (size_t index = 0; index < count; ++index)
            found.push_back(driver().find(std::string(list) + "[" + std::to_string(index) + "]"));
        return found;
    };
    const auto shrinks = [&](std::string_view list, size_t before, const std::function<void()>& shorten) {
        SCOPED_TRACE(list);
        const std::vector<const IWindow*> old = rows(list, before);
        ASSERT_NE(old.back(), nullptr);
        shorten();
        ASSERT_TRUE(awaitGone(std::string(list) + "[" + std::to_string(before - 1) + "]"));
        EXPECT_THAT(rows(list, before - 1), testing::ElementsAreArray(old.begin() + 1, old.end()));
    };
    ASSERT_TRUE(launch());
    ASSERT_TRUE(open(ScreenId::PvpRank));
    tap("m_PanelTitle/m_BtnReport");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    tap("m_ScrollContainer/m_TabBar/m_TabPvP");
    constexpr std::string_view kFights = "m_ListPvp/PanelPvpLogItem";
    ASSERT_TRUE(await(std::string(kFights) + "[2]"));
    shrinks(kFights, 3, [this] {
        MsgPVPVideoListRes shorter;
        const auto& videos = HandlerPvp::getInstance()->getVideos();
        shorter.videos.assign(videos.begin() + 1, videos.end());
        sandbox().messages().push(shorter);
    });
    expect(std::string(kFights) + "[0]/m_LblName", HandlerPvp::getInstance()->getVideos()[0].name.str());
    back();

    enterLobby();
    tap("m_BtnRank");
    constexpr std::string_view kScores = "MsgBoxPvPRank/m_PanelPoint/m_LstScoreRank/PanelPvPScoreRankItem";
    ASSERT_TRUE(await(std::string(kScores) + "[15]"));
    const auto shorterRanking = [this](HandlerPvp::E_PVP_RANK_TYPE type) {
        return [this, type] {
            const auto& entries = HandlerPvp::getInstance()->getPvPRankList(type);
            MsgPVPRankListRes shorter;
            shorter.rankType = type;
            shorter.myRank = HandlerPvp::getInstance()->getPvPRank(type);
            shorter.entries.assign(entries.begin() + 1, entries.end());
            sandbox().messages().push(shorter);
        };
    };
    shrinks(kScores, 16, shorterRanking(HandlerPvp::PVP_RANK_BP));
    tap("MsgBoxPvPRank/m_TabBar/m_BtnSegment");
    constexpr std::string_view kSegments = "MsgBoxPvPRank/m_PanelSegment/m_LstSegmentRank/PanelPvPSegmentRankItem";
    ASSERT_TRUE(await(std::string(kSegments) + "[15]"));
    shrinks(kSegments, 16, shorterRanking(HandlerPvp::PVP_RANK_RP));
}

// An hour into the season's reward day, the lobby offers its rank and grade rewards in the common list, once; a claim
// there takes the reward, and its line goes.
TEST_F(ArenaJourney, TheLobbyOffersTheSeasonsRankAndGradeRewardsAndAClaimThereTakesOne) {
    // Placed at the first question, from these.
    SandboxArena& arena = playerOf(sandbox()).state<SandboxArena>();
    arena.beganAgo = arena.fightsLast + SandboxArena::kHour;
    ASSERT_TRUE(launch());
    ASSERT_TRUE(await("MsgBoxCommonReward/PanelCommonRewardItem[1]"));
    expect("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_LblTitle", "Arena season: place");
    expect("MsgBoxCommonReward/PanelCommonRewardItem[1]/m_LblTitle", "Arena season: your grade");
    shot("offered");
    tap("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_BtnClaim");
    ASSERT_TRUE(driver().awaitThat("the claim", [this] { return !server().received<MsgPVPGetAwardReq>().empty(); }));
    EXPECT_EQ(server().received<MsgPVPGetAwardReq>().front().awardType, 0);
    ASSERT_TRUE(driver().awaitThat("the rank's line to go",
                                   [this] { return !isShown("MsgBoxCommonReward/PanelCommonRewardItem[1]"); }));
    expect("MsgBoxCommonReward/PanelCommonRewardItem[0]/m_LblTitle", "Arena season: your grade");
    tap("MsgBoxCommonReward/m_BtnClose");
    awaitGone("MsgBoxCommonReward");
    // Offered once: the lobby entered again leaves the grade's reward to the arena's own box.
    ASSERT_TRUE(open(ScreenId::PvPLobby));
    wait(1);
    ScreenMgr::getInstance()->popScreen();
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommonReward"));
}

TEST_F(ArenaJourney, ARatingRewardRefusedOnceIsClaimedAndMarked) {
    ASSERT_TRUE(launch());
    enterLobby();
    tap("m_BtnReward");
    ASSERT_TRUE(await("MsgBoxPvPReward/m_PanelRank/m_List/PanelPvPRewardRankItem[3]"));
    wait(0.5f);
    shot("ranks");
    EXPECT_TRUE(expect("MsgBoxPvPReward/m_PanelRank/m_List/PanelPvPRewardRankItem[0]/m_LblRank", "Rank 1"));
    EXPECT_TRUE(expect("MsgBoxPvPReward/m_PanelRank/m_List/PanelPvPRewardRankItem[1]/m_LblRank", "Rank 2~3"));
    EXPECT_FALSE(isShown("MsgBoxPvPReward/m_PicCashBg"));
    tap("MsgBoxPvPReward/m_TabBar/m_BtnSegment");
    wait(0.5f);
    shot("segments");
    tap("MsgBoxPvPReward/m_TabBar/m_BtnBattle");
    wait(0.5f);
    EXPECT_TRUE(isShown("MsgBoxPvPReward/m_PicCashBg"));
    shot("battle");
    // With a rating of 540 the rewards of 100 and 300 can be claimed, the best two not yet.
    constexpr std::string_view kRows = "MsgBoxPvPReward/m_PanelBattle/m_List/";
    EXPECT_TRUE(expect("MsgBoxPvPReward/m_TabBar/m_BtnBattle/m_PicRewardMark", "2"));
    const std::string best = std::string(kRows) + "PanelPvPRewardBattleItem[0]/m_BtnClaim";
    ASSERT_TRUE(isShown(best));
    EXPECT_FALSE(driver().find(best)->isEnabled());

    const std::string lowest = std::string(kRows) + "PanelPvPRewardBattleItem[3]";
    sandbox().messages().refuseOnce<MsgPVPGetAwardReq, MsgPVPGetAwardRes>(E_PVP_RES::SystemError);
    tap(lowest + "/m_BtnClaim");
    dismissNotice();
    EXPECT_TRUE(isShown(lowest + "/m_BtnClaim"));
    EXPECT_FALSE(isShown(lowest + "/m_PicSelect"));

    tap(lowest + "/m_BtnClaim");
    const std::vector<std::string> shown = dismissNotices();
    ASSERT_FALSE(shown.empty());
    EXPECT_THAT(shown.front(), testing::HasSubstr("3,000"));
    ASSERT_TRUE(await(lowest + "/m_PicSelect"));
    EXPECT_FALSE(isShown(lowest + "/m_BtnClaim"));
    EXPECT_TRUE(expect("MsgBoxPvPReward/m_TabBar/m_BtnBattle/m_PicRewardMark", "1"));
    EXPECT_EQ(received(MsgPVPGetAwardReq{}), 2U);
    EXPECT_EQ(sandbox().messages().received<MsgPVPGetAwardReq>().back().index, 0);
}

TEST_F(ArenaJourney, TheFlameTellsOfTheCrazyTime) {
    ASSERT_TRUE(launch());
    enterLobby();
    ASSERT_TRUE(tap("m_PanelPvPCrazy/m_PicCrazy"));
    ASSERT_TRUE(await("MsgBoxHelp"));
}

TEST_F(ArenaJourney, TheCrazyTimeAndWhatIsLeftOfItStandInTheirFrame) {
    // Double points all day long, so that the lobby shows them whatever the clock says.
    arenaOf(sandbox()).crazyWindows = {{0, 235959}};
    ASSERT_TRUE(launch());
    enterLobby();
    ASSERT_TRUE(expect("m_PanelPvPCrazy/m_LblDes1", "Crazy time! Double points"));
    EXPECT_TRUE(isShown("m_PanelPvPCrazy/m_LblTime"));
    EXPECT_FALSE(isShown("m_PanelPvPCrazy/m_LblDes0"));
    wait(1);
    shot("crazy time");
}

TEST_F(ArenaJourney, TheButtonBesideTheSpentTicketsOffersMore) {
    arenaOf(sandbox()).tickets = 0;
    ASSERT_TRUE(launch());
    enterLobby();
    ASSERT_TRUE(expect("m_PicTicketBg/m_LblTicket", "0"));
    // A finger reaches it through the frame of the count that it stands in.
    ASSERT_TRUE(tap("m_PicTicketBg/m_BtnAddTicket"));
    ASSERT_TRUE(await("MsgBoxBuyScroll"));
    shot("tickets offered");
}

TEST_F(ArenaJourney, ABattleResumedOnTheSecondSeatShowsThePlayersTurnsAsTheirs) {
    ASSERT_TRUE(launch());
    enterLobby();
    matchIntoBattle();
    wait(1);
    // The player comes back to a battle in which the server seats them second.
    sandbox().messages().once([this](Session& session, const MsgPVPCombatInitInfoReq&) {
        MsgPVPCombatInitInfo answer;
        answer.combatScript = fromTheSecondSeat(wholeFight(sandbox()));
        session.send(answer);
    });
    const ToleratedError lost("receive message failed");
    breakConnection();
    // Only the resumed battle's turn is named from the second seat: the first connection's are all asked by now.
    const size_t askedBefore = server().received<MsgPVPShowOverReq>().size();
    sandbox().messages().once([this](Session& session, const MsgPVPShowOverReq&) {
        const std::optional<FightTurn> turn = turnOfFight(sandbox());
        MsgPVPShowOverRes answer;
        answer.currentPlayer = turn->side == 0 ? 1 : 0;
        answer.round = turn->round;
        session.send(answer);
    });
    tap("m_BtnYes");
    wait(1);
    dismissNotices();
    ASSERT_TRUE(driver().awaitThat("the resumed turn to be named", [this, askedBefore] {
        return server().received<MsgPVPShowOverReq>().size() > askedBefore;
    }));
    wait(1);
    const CombatData* battle = HandlerCombat::getInstance()->getCombatData();
    ASSERT_TRUE(battle && battle->isArena());
    ASSERT_TRUE(driver().awaitThat("the turn's show to end",
                                   [battle] { return !battle->checkCombatState(CombatData::Playing); }));
    EXPECT_EQ(battle->getPlayer(CombatSide::Own).userID, HandlerRole::getInstance()->getPlayerId());
    const bool isOwnTurn = turnOfFight(sandbox())->side == 0;
    EXPECT_EQ(HandlerPvp::getInstance()->isRoundSelf(), isOwnTurn);
    // The opponent is said to think on the opponent's turn only.
    EXPECT_EQ(isShown("m_PanelPvpHold"), !isOwnTurn);
    shot("second_seat");
}

} // namespace
} // namespace qf
