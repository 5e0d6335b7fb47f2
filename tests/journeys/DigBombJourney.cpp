#include "base/StringBuilder.h"
#include "game/cards/view/ButtonReward.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/IApplication.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/MsgBoxCommon.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/login/model/HandlerLogin.h"
#include "game/mining/model/HandlerDigBomb.h"
#include "game/mining/view/MsgBoxDigBombRankList.h"
#include "game/mining/view/MsgBoxDigBombReport.h"
#include "game/mining/view/MsgBoxDigBombWaiting.h"
#include "game/mining/view/ScreenDigBombRoom.h"
#include "gui/actions/ActionMgr.h"
#include "gui/controls/Picture.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/UiSystem.h"
#include "gui/layout/UiParser.h"
#include "net/IMsgMgr.h"
#include "protocol/messages/DigRooms.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/DigRooms.h"
#include "tests/journeys/LoginJourney.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"

#include <limits>

namespace qf {
namespace {

constexpr std::string_view kFreeTier = "m_PanelSelect/m_Item0/m_BtnCostSkillScore";
constexpr std::string_view kSilverTier = "m_PanelSelect/m_Item1/m_BtnCostSkillScore";
constexpr std::string_view kBid = "m_PanelCallCost/m_BtnAuction";
/// Safe on every layer of the sandbox's rooms; box 0 is a trap on the second.
constexpr std::string_view kSafeBox = "m_Panel/m_BtnComon3";
constexpr std::string_view kSecondLayerTrap = "m_Panel/m_BtnComon0";

class DigBombJourney : public LoginJourney {
protected:
    DigBombJourney() {
        // The rivals open their boxes late, so that the player's pick stays free.
        rooms().rivalsActAfter = 8;
    }

    SandboxDigRooms& rooms() { return digRoomsOf(sandbox()); }
    HandlerDigBomb& digs() { return *HandlerDigBomb::getInstance(); }
    static PanelDigBombRoom& room() { return ScreenMgr::getInstance()->getScreen<ScreenDigBombRoom>()->panel(); }
    static std::string boxPath(int32_t box) { return formatText("m_Panel/m_BtnComon#0", box); }
    static std::string effectPath(int32_t box, PanelDigBombRoom::EFFECT_TYPE effect) {
        return formatText("#0/m_PicIcon/m_Sprite#1", boxPath(box), static_cast<int32_t>(effect));
    }

    /// Sends the room's record as the server holds it, with a rival's box opened.
    void rivalOpens(int32_t box) {
        server().withNewestSession([this, box](Session& session) {
            rooms().room->info.openedBoxes.push_back(box);
            session.send(rooms().room->info);
        });
    }

    /// Runs frames until the condition holds, and tells whether the window showed in any of them.
    bool showsWhile(std::string_view path, const std::function<bool()>& until, float seconds) {
        bool shown = false;
        driver().awaitThat("the end", [&] { return (shown |= isShown(path)), until(); }, seconds);
        return shown;
    }

    void enterLobby() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnDigBomb"));
        EXPECT_TRUE(expect("m_BtnDigBomb", "Dig Rooms")) << "named beside its count-down";
        tap("m_BtnDigBomb");
        ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
        wait(1);
    }

    /// The player already has a seat in a room of the free tier that waits for its last player, who comes once
    /// `rooms().room->nextJoin` is set to 0.
    void seatInAFillingRoom() {
        constexpr int64_t kFirstRival = 90'000;
        const SandboxPlayer& player = playersOf(sandbox()).current();
        SandboxDigRooms::Room waiting;
        waiting.info.state = HandlerDigBomb::Waiting;
        waiting.info.layerCount = rooms().layerCount;
        waiting.info.basePrice = rooms().basePrice;
        waiting.info.priceStep = rooms().priceStep;
        waiting.info.seeTrapLeft = rooms().seeTrapUses;
        for (int64_t seat = 0; seat + 1 < rooms().seats[0]; ++seat) {
            BOMB_USER_IFNO& member = waiting.info.members.emplace_back();
            member.playerId = seat == 0 ? player.profile.playerId : kFirstRival + seat;
            member.name = player.profile.name;
        }
        waiting.nextJoin = std::numeric_limits<int64_t>::max();
        rooms().room = waiting;
    }

    /// From the lobby through the waiting box into the room of the free tier, in its first bidding phase.
    void enterRoom() {
        enterLobby();
        tap(kFreeTier);
        ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
        ASSERT_TRUE(awaitScreen(ScreenId::DigBombRoom));
        ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Bidding);
        wait(1);
    }

    /// Waits out the phase, and whatever notices it brings.
    void toNextPhase() {
        const int32_t state = digs().m_msgRoomInfo.state;
        const int32_t layer = digs().m_msgRoomInfo.layer;
        ASSERT_TRUE(driver().awaitThat(
            "the next phase",
            [&] { return digs().m_msgRoomInfo.state != state || digs().m_msgRoomInfo.layer != layer; }, 30));
        wait(1);
        dismissNotices();
    }
};

TEST_F(DigBombJourney, AFreeRoomFillsThenABidIsPlacedAndASafeBoxOpenedForScore) {
    enterLobby();
    shot("lobby");
    EXPECT_TRUE(expect("m_PanelSelect/m_Item0/m_RLPlayCount", "Entries left: 3"));
    EXPECT_TRUE(expect("m_RLMainDes", "Choose a room to dig in."));
    tap(kFreeTier);
    // The free tier asks nothing: the box waits while the room fills seat by seat.
    ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    wait(1);
    shot("waiting");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombRoom));
    EXPECT_FALSE(isShown("MsgBoxDigBombWaiting"));
    wait(1);
    shot("bidding");
    EXPECT_TRUE(expect("m_RLProgress", "Copper Room, layer 1/3"));

    const int64_t cashBefore = playersOf(sandbox()).current().balances[money_type::Cash];
    tap(kBid);
    if (await("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat("the bid", [&] { return digs().m_msgRoomInfo.topBid == rooms().basePrice; }));
    EXPECT_EQ(playersOf(sandbox()).current().balances[money_type::Cash], cashBefore - rooms().basePrice);
    wait(1);
    EXPECT_TRUE(expect("m_PanelCallCost/m_RLCardCount", "10"));

    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    shot("opening");
    tap(kSafeBox);
    // The box opens, tells its score, and the room waits for the next layer behind its mask.
    ASSERT_TRUE(await("m_PanelLoading"));
    shot("waiting for the next layer");
    EXPECT_EQ(digs().m_nMyScore, 40);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained 40 points")));
    toNextPhase();
    EXPECT_FALSE(isShown("m_PanelLoading"));
    EXPECT_TRUE(expect("m_RLProgress", "layer 2/3"));
}

TEST_F(DigBombJourney, ATrapOnTheSecondLayerEndsTheStayAndFilesAReport) {
    enterRoom();
    toNextPhase();
    tap(kSafeBox);
    toNextPhase();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.layer, 2);
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    tap(kSecondLayerTrap);
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("A trap!")));
    EXPECT_EQ(rooms().reports.size(), 3U);
    EXPECT_FALSE(rooms().room.has_value());
    // The report adds up to what the stay earned: the one safe box of the first layer.
    const std::vector<BombLayerReport>& layers = rooms().reports.back().layers;
    ASSERT_EQ(layers.size(), 2U);
    EXPECT_EQ(layers[0].score, rooms().scoreABox);
    EXPECT_EQ(layers[1].score, 0) << "the trap earned nothing";
}

TEST_F(DigBombJourney, ARevealMarksATrapAServerOpenedBoxIsHostedAndTheLastLayerEndsTheStay) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    tap("m_Panel/m_BtnSearch");
    // The first trap of the layer, box 4, is marked at once and no effect plays on it.
    ASSERT_TRUE(await("m_Panel/m_BtnComon4/m_PicIcon/m_PicTrap"));
    EXPECT_FALSE(isShown("m_Panel/m_BtnComon5/m_PicIcon/m_PicTrap"));
    EXPECT_FALSE(isShown("m_Panel/m_BtnComon4/m_PicIcon/m_Sprite0"));
    EXPECT_TRUE(expect("m_Panel/m_RLTrapSeeCount", "0"));

    // No box picked: the server opens one for the player, whose effect and score come with the next layer.
    const int32_t scoreBefore = digs().m_nMyScore;
    ASSERT_TRUE(driver().awaitThat("the second layer", [&] { return digs().m_msgRoomInfo.layer == 2; }, 30));
    // The score follows the hosted box's open effect.
    wait(2);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained 40 points")));
    EXPECT_EQ(digs().m_nMyScore, scoreBefore + rooms().scoreABox);
    ASSERT_TRUE(await("m_ButtonHosting"));
    EXPECT_TRUE(isShown("m_ButtonCover"));
    EXPECT_FALSE(isShown("m_Panel/m_BtnComon4/m_PicIcon/m_PicTrap")) << "a new layer's boxes start unmarked";
    tap("m_ButtonHosting");
    wait(0.5f);
    EXPECT_FALSE(isShown("m_ButtonHosting"));
    EXPECT_FALSE(isShown("m_ButtonCover"));

    for (int32_t layer = 2; layer <= rooms().layerCount; ++layer) {
        ASSERT_TRUE(driver().awaitThat(
            "the opening", [&] { return digs().m_msgRoomInfo.state == HandlerDigBomb::Opening; }, 30));
        wait(1);
        dismissNotices();
        tap(kSafeBox);
        ASSERT_TRUE(await("m_PanelLoading"));
        dismissNotices();
        if (layer < rooms().layerCount)
            toNextPhase();
    }
    // The last layer's end closes the room with its notice.
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You cleared every layer!")));
    EXPECT_EQ(digs().m_nExitCode, HandlerDigBomb::ExitCode::Finished);
}

// The server's word that it opened a box for the player, and the room's record listing that box, can come in
// separate frames: the box still waits for the next layer to play its opening, and that layer comes whole.
TEST_F(DigBombJourney, AHostedBoxListedBeforeTheNextLayerStillOpensThenAndTheLayerComesWhole) {
    rooms().hostsIdlePlayers = false;
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    ASSERT_TRUE(driver().awaitThat("the rivals' boxes", [&] { return !digs().m_msgRoomInfo.openedBoxes.empty(); }, 30));
    wait(2);
    constexpr int32_t kHostedBox = 5;
    server().withNewestSession([this](Session& session) {
        rooms().room->ownOpened = true;
        MsgBombOpenBoxRes hosted;
        hosted.boxIndex = kHostedBox;
        hosted.score = rooms().scoreABox;
        session.send(hosted);
    });
    wait(0.5f);
    EXPECT_TRUE(isShown("m_ButtonHosting"));
    rivalOpens(kHostedBox);
    wait(2);
    EXPECT_TRUE(isShown(boxPath(kHostedBox))) << "the hosted box waits for the next layer";

    ASSERT_TRUE(driver().awaitThat("the second layer", [&] { return digs().m_msgRoomInfo.layer == 2; }, 30));
    wait(2);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained 40 points")));
    EXPECT_TRUE(expect("m_RLProgress", "layer 2/3"));
    shot("second layer after a hosted box");
    for (int32_t box = 0; box < PanelDigBombRoom::kBoxes; ++box)
        EXPECT_TRUE(isShown(boxPath(box))) << "box " << box;
}

// A player who opens no box on a layer, when the server opens none for them either: the next layer's room comes back
// whole, with every box to pick from.
TEST_F(DigBombJourney, ALayerLeftWithoutABoxGivesTheNextLayerAllItsBoxes) {
    rooms().hostsIdlePlayers = false;
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    ASSERT_TRUE(driver().awaitThat("a rival's box", [&] { return !digs().m_msgRoomInfo.openedBoxes.empty(); }, 30));
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.layer, 2);
    wait(2);
    shot("second layer");
    for (int box = 0; box < SandboxDigRooms::kBoxes; ++box)
        EXPECT_TRUE(isShown(formatText("m_Panel/m_BtnComon#0", box))) << "box " << box;
    EXPECT_TRUE(expect("m_RLProgress", "layer 2/3"));
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    tap(kSafeBox);
    ASSERT_TRUE(await("m_PanelLoading"));
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained")));
}

// A stay under way takes the player back into its room from the lobby, as after a restart: the room's marks and
// opened boxes are drawn as the room is entered, and stay.
TEST_F(DigBombJourney, ARoomEnteredAgainDuringItsOpeningShowsItsMarkedTrap) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    tap("m_Panel/m_BtnSearch");
    constexpr std::string_view kMarked = "m_Panel/m_BtnComon4/m_PicIcon/m_PicTrap";
    ASSERT_TRUE(await(kMarked));

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(await("m_BtnDigBomb"));
    tap("m_BtnDigBomb");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombRoom));
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    ASSERT_THAT(digs().m_msgRoomInfo.seenTraps, testing::Contains(4)) << "the room as the server tells it";
    wait(0.5f);
    EXPECT_TRUE(isShown(kMarked));
    shot("entered again");
}

TEST_F(DigBombJourney, RefusedBidsAndBoxesLeaveTheRoomUsableAndLeavingAsksFirst) {
    enterRoom();
    server().refuseOnce<MsgBombBidReq, MsgBombBidRes>(E_BOMB_RES::NotEnoughCashToBid);
    tap(kBid);
    if (await("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("Your bid is no longer the highest.")));
    EXPECT_EQ(digs().m_msgRoomInfo.topBid, 0);

    toNextPhase();
    server().refuseOnce<MsgBombOpenBoxReq, MsgBombOpenBoxRes>(E_BOMB_RES::BoxAlreadyOpen);
    tap(kSafeBox);
    // A refused pick is the phase's pick all the same: it is told, scores nothing, and the room waits for the next
    // layer as after any pick of the player's own.
    ASSERT_TRUE(await("m_PanelLoading"));
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("That box is already open.")));
    EXPECT_TRUE(digs().m_bOpenBox);
    EXPECT_EQ(digs().m_nMyScore, 0);
    for (int32_t box = 0; box < PanelDigBombRoom::kBoxes; ++box)
        EXPECT_FALSE(ActionMgr::getInstance()->isActionRunningByWindow(driver().find(boxPath(box) + "/m_PicIcon")))
            << "box " << box;

    back();
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Leave now?"));
    tap("MsgBoxCommon/m_BtnNo");
    EXPECT_TRUE(awaitScreen(ScreenId::DigBombRoom));
    back();
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    EXPECT_THAT(server().received<MsgBombRoomExitReq>(), testing::SizeIs(1));
}

// A refused pick of a trap springs nothing: the player is still in the room, sees why, and leaving still asks first.
TEST_F(DigBombJourney, ARefusedPickOfATrapKeepsThePlayerInTheRoom) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    constexpr int32_t kTrap = 4;
    server().refuseAsChaosOnce<MsgBombOpenBoxReq>();
    tap(boxPath(kTrap));
    ASSERT_TRUE(await("m_PanelLoading"));
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty()));
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::DigBombRoom);
    EXPECT_EQ(digs().m_nExitCode, HandlerDigBomb::InRoom);
    back();
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    wait(1);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::DigBombMain);
}

// The player's own safe box plays its opening, not the breaking of the boxes that others opened, whether the room's
// record that lists it comes before the box's result or after it; its score is told and the mask waits for the layer.
TEST_F(DigBombJourney, TheOwnSafeBoxOpensWhicheverOfItsRecordAndItsResultComesFirst) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    constexpr int32_t kOwnBox = 3;
    // The record first, the result a moment later.
    server().once([this](Session& session, const MsgBombOpenBoxReq& request) {
        rooms().room->ownOpened = true;
        rooms().room->info.openedBoxes.push_back(request.boxIndex);
        session.send(rooms().room->info);
    });
    tap(boxPath(kOwnBox));
    ASSERT_TRUE(driver().awaitThat("the record", [&] { return !digs().m_msgRoomInfo.openedBoxes.empty(); }));
    wait(0.5f);
    EXPECT_TRUE(isShown(boxPath(kOwnBox)));
    MsgBombOpenBoxRes result;
    result.boxIndex = kOwnBox;
    result.score = rooms().scoreABox;
    server().push(result);
    EXPECT_TRUE(
        showsWhile(effectPath(kOwnBox, PanelDigBombRoom::EFFECT_OPEN), [&] { return isShown("m_PanelLoading"); }, 3));
    shot("own box opened");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained 40 points")));

    // On the next layer, as the sandbox answers: the result first, then the record.
    toNextPhase();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.layer, 2);
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    tap(boxPath(kOwnBox));
    EXPECT_FALSE(
        showsWhile(effectPath(kOwnBox, PanelDigBombRoom::EFFECT_BROKEN), [&] { return isShown("m_PanelLoading"); }, 3));
    EXPECT_TRUE(isShown("m_PanelLoading"));
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("You gained")));
}

// A trap that the player meets while the breaking of a rival's box plays waits for it, then plays its own effect
// before the room tells of the end and closes.
TEST_F(DigBombJourney, ATrapMetDuringAnotherBoxsEffectPlaysItsOwnEffectAfterIt) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    constexpr int32_t kTrap = 4;
    constexpr int32_t kRivalsBox = 0;
    // The answer waits until the rival's box has begun to break.
    server().once([](Session&, const MsgBombOpenBoxReq&) {});
    tap(boxPath(kTrap));
    rivalOpens(kRivalsBox);
    ASSERT_TRUE(driver().awaitThat("the rival's box to break",
                                   [&] { return isShown(effectPath(kRivalsBox, PanelDigBombRoom::EFFECT_BROKEN)); }));
    // The box is a trap, and the stay ends.
    server().withNewestSession([this](Session& session) {
        MsgBombOpenBoxRes trapped;
        trapped.boxIndex = kTrap;
        trapped.hitTrap = true;
        session.send(trapped);
        rooms().room.reset();
        MsgBombRoomExitRes exit;
        exit.exitCode = HandlerDigBomb::ExitCode::Trapped;
        session.send(exit);
    });
    EXPECT_TRUE(showsWhile(
        effectPath(kTrap, PanelDigBombRoom::EFFECT_TRAP),
        [] { return ScreenMgr::getInstance()->getCurScreenId() == ScreenId::DigBombMain; }, 5));
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::DigBombMain);
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("A trap!")));
}

// An effect is taken care of once its box is there and no other effect plays, also when its sprite cannot be read:
// the box then only loses its picture.
TEST_F(DigBombJourney, AnEffectIsHandledWhereverItsBoxIsThereAndNoOtherPlays) {
    enterRoom();
    PanelDigBombRoom& panel = room();
    {
        const MemoryFiles unreadable{{"sprites/open01.xml", "<"}};
        const ToleratedError unread("open01");
        EXPECT_TRUE(panel.playerEffect(PanelDigBombRoom::EFFECT_OPEN, 1)) << "an unreadable sprite";
    }
    EXPECT_FALSE(isShown(effectPath(1, PanelDigBombRoom::EFFECT_OPEN)));
    EXPECT_TRUE(panel.playerEffect(PanelDigBombRoom::EFFECT_BROKEN, 2));
    EXPECT_FALSE(panel.playerEffect(PanelDigBombRoom::EFFECT_TRAP, 3)) << "another plays";
    EXPECT_FALSE(panel.playerEffect(PanelDigBombRoom::EFFECT_TRAP, PanelDigBombRoom::kBoxes)) << "no such box";
    ASSERT_TRUE(awaitGone(boxPath(2)));
    EXPECT_FALSE(panel.playerEffect(PanelDigBombRoom::EFFECT_TRAP, 2)) << "a box gone";
}

// Revealing a trap asks the server unless the box state refused while hidden traps remain.
TEST_F(DigBombJourney, ARevealIsAskedForUnlessRefusedWhileHiddenTrapsRemain) {
    enterRoom();
    const auto reveal = [this] {
        const size_t before = server().received<MsgBombSeeTrapReq>().size();
        driver().find("m_Panel/m_BtnSearch")->invokeEvent(ButtonEvent::BUTTON_CLICKED);
        wait(0.5f);
        dismissNotices();
        return server().received<MsgBombSeeTrapReq>().size() > before;
    };
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Bidding);
    EXPECT_FALSE(reveal()) << "bidding, traps hidden";
    toNextPhase();
    // Every trap of the layer marked: none is left to reveal, and the box state lets it through.
    server().withNewestSession([this](Session& session) {
        const std::set<int32_t> traps = rooms().trapsOn(rooms().room->info.layer);
        rooms().room->info.seenTraps.assign(traps.begin(), traps.end());
        session.send(rooms().room->info);
    });
    ASSERT_TRUE(driver().awaitThat("the marks", [&] { return digs().getSurplusTrapCount() == 0; }));
    EXPECT_TRUE(reveal()) << "opening, no trap hidden";
}

TEST_F(DigBombJourney, LeavingTheLobbyClosesItsOwnQuestionAndNoOther) {
    enterLobby();
    tap(kSilverTier);
    ASSERT_TRUE(await("MsgBoxCommon"));
    ScreenMgr::getInstance()->popScreen();
    EXPECT_TRUE(awaitGone("MsgBoxCommon"));

    tap("m_BtnDigBomb");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    wait(1);
    // The connection's question, say, asked while the lobby shows: leaving the lobby leaves it to be answered.
    bool isAnswered = false;
    ask({.message = "Try again?", .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No},
        {HandlerLogin::getInstance(),
         [&](const MsgBoxEvent& answer) { isAnswered = answer.button == MsgBoxEvent::Yes; }});
    ASSERT_TRUE(await("MsgBoxCommon"));
    ScreenMgr::getInstance()->popScreen();
    wait(1);
    ASSERT_TRUE(expect("MsgBoxCommon", "Try again?"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_TRUE(isAnswered);
}

TEST_F(DigBombJourney, TheEndOfTheBiddingAndLeavingTheRoomCloseAnyQuestion) {
    enterRoom();
    int answers = 0;
    const auto askAnother = [&] {
        ask({.message = "Try again?", .buttons = MsgBoxEvent::Yes | MsgBoxEvent::No},
            {HandlerLogin::getInstance(),
             [&](const MsgBoxEvent& answer) { answers += answer.button == MsgBoxEvent::Yes; }});
        return await("MsgBoxCommon");
    };
    ASSERT_TRUE(askAnother());
    // The bidding phase ends: whoever asked it, the question's moment has passed.
    ASSERT_TRUE(driver().awaitThat(
        "the opening phase", [&] { return digs().m_msgRoomInfo.state == HandlerDigBomb::Opening; }, 30));
    dismissNotices();
    EXPECT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_EQ(answers, 0);

    // Leaving the room closes the common question whoever asked it, unanswered.
    ASSERT_TRUE(askAnother());
    ScreenMgr::getInstance()->popScreen();
    EXPECT_TRUE(awaitGone("MsgBoxCommon"));
    wait(0.5f);
    EXPECT_EQ(answers, 0);
}

TEST_F(DigBombJourney, APricedRoomAsksFirstAndShortCashOpensNoRoom) {
    playersOf(sandbox()).current().balances[money_type::Cash] = 5;
    enterLobby();
    tap(kSilverTier);
    ASSERT_TRUE(await("MsgBoxCommon"));
    EXPECT_TRUE(expect("MsgBoxCommon", "Entering this room costs 20 diamonds."));
    // The corner's close button declines, as No does.
    ASSERT_TRUE(isShown("MsgBoxCommon/m_BtnClose"));
    tap("MsgBoxCommon/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxCommon"));
    EXPECT_FALSE(isShown("MsgBoxDigBombWaiting"));
    tap(kSilverTier);
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxDigBombWaiting"));
    EXPECT_TRUE(server().received<MsgBombRoomEnterReq>().empty());
    dismissNotices();
    for (int box = 0; box < 3 && ScreenMgr::getInstance()->getCurScreenId() != ScreenId::DigBombMain; ++box)
        back();
    EXPECT_TRUE(awaitScreen(ScreenId::DigBombMain));
}

// The server seats the player nowhere: the waiting box stays until the player leaves it, and leaving asks first.
TEST_F(DigBombJourney, ARoomThatNeverComesKeepsTheWaitingBoxUntilThePlayerLeaves) {
    constexpr float kLongWait = 30;
    enterLobby();
    server().once([](Session& session, const MsgBombRoomEnterReq&) { session.send(MsgBombRoomEnterRes()); });
    tap(kFreeTier);
    ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
    EXPECT_TRUE(playOut(kLongWait).empty()) << "no notice";
    EXPECT_TRUE(isShown("MsgBoxDigBombWaiting"));
    back();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    EXPECT_TRUE(awaitGone("MsgBoxDigBombWaiting"));
    wait(1);
    EXPECT_THAT(server().received<MsgBombRoomExitReq>(), testing::SizeIs(1));
}

// A second stay's waiting box seats nobody until its own room answers: not the players of the stay before.
TEST_F(DigBombJourney, TheWaitingBoxOfASecondStayShowsNoPlayerOfTheFirst) {
    enterRoom();
    ASSERT_FALSE(digs().m_msgRoomInfo.members.empty());
    back();
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    dismissNotices();
    // This time the server takes its time over the entry.
    server().once([](Session&, const MsgBombRoomEnterReq&) {});
    tap(kFreeTier);
    ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
    wait(1);
    for (int seat = 0; seat < 3; ++seat)
        EXPECT_TRUE(isShown(formatText("MsgBoxDigBombWaiting/m_Panel/m_Picture_#0/m_RichLabel", seat)))
            << "seat " << seat << " is free";
}

// The entry waits behind the game's own waiting box, which the player can always leave, not behind the spinner: a
// lost answer puts none up and brings no reconnect, and the lobby tells of nothing and shows no waiting box again.
TEST_F(DigBombJourney, ALostEntryPutsUpNoSpinnerAndThePlayerCanStillLeave) {
    enterLobby();
    server().loseAnswerOnce<MsgBombRoomEnterReq>();
    tap(kFreeTier);
    ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    back();
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
    ASSERT_TRUE(awaitGone("MsgBoxDigBombWaiting"));
    constexpr float kAWhile = 22;
    EXPECT_TRUE(playOut(kAWhile).empty()) << "no notice";
    EXPECT_TRUE(server().received<MsgClientReConnect>().empty());
    EXPECT_EQ(server().received<MsgBombRoomExitReq>().size(), 1U);
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::DigBombMain);
    EXPECT_FALSE(isShown("MsgBoxDigBombWaiting"));
}

TEST_F(DigBombJourney, AfterARoomWasLeftALostEntryStillAsksToLeaveAndTellsTheServer) {
    enterLobby();
    const auto leaveWaiting = [&] {
        ASSERT_TRUE(await("MsgBoxDigBombWaiting"));
        wait(1);
        back();
        ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
        ASSERT_TRUE(tap("MsgBoxCommon/m_BtnYes"));
        ASSERT_TRUE(awaitGone("MsgBoxDigBombWaiting"));
        wait(1);
    };
    tap(kFreeTier);
    leaveWaiting();
    ASSERT_EQ(server().received<MsgBombRoomExitReq>().size(), 1U);
    ASSERT_NE(digs().m_nExitCode, HandlerDigBomb::InRoom) << "the room was left";

    // The next entry is queued by the server, but its answer is lost: leaving must still be asked for.
    server().loseAnswerOnce<MsgBombRoomEnterReq>();
    tap(kFreeTier);
    leaveWaiting();
    EXPECT_EQ(server().received<MsgBombRoomExitReq>().size(), 2U);
    EXPECT_FALSE(rooms().room) << "no seat is left on the server";
}

TEST_F(DigBombJourney, TheRoomsNewsThatLandsWhileThePlayerIsOnTheBoardGameLeavesTheBoxQueueOpen) {
    enterRoom();
    toNextPhase();
    ASSERT_EQ(digs().m_msgRoomInfo.state, HandlerDigBomb::Opening);
    ASSERT_TRUE(digs().m_msgRoomInfo.openedBoxes.empty());
    // The game starts again while the player still has a seat, and goes on to the board game: the room goes on
    // meanwhile, and tells of the boxes that the rivals open.
    ASSERT_TRUE(relaunch());
    ASSERT_TRUE(open(ScreenId::MonoPolyLobby));
    ASSERT_TRUE(driver().awaitThat("the rivals' boxes", [&] { return !digs().m_msgRoomInfo.openedBoxes.empty(); }, 60));
    wait(1);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    noticeText("The board game goes on.");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("The board game goes on."))) << "a box shows";
    // The room moves on to its next layer, which the room would hold the boxes for, were it shown.
    const int32_t layer = digs().m_msgRoomInfo.layer;
    ASSERT_TRUE(driver().awaitThat("the next layer", [&] { return digs().m_msgRoomInfo.layer > layer; }, 120));
    wait(1);
    EXPECT_FALSE(MsgboxMgr::getInstance()->isClosed());
    noticeText("The board game still goes on.");
    EXPECT_THAT(dismissNotices(), testing::Contains(testing::HasSubstr("The board game still goes on.")))
        << "a box shows";
}

// A second stay, whose entry the server has queued but not yet answered, is left as the player asks: the code of
// the stay before does not count as having left.
TEST_F(DigBombJourney, AStayLeftBeforeItsEntryIsAnsweredAsksTheServerToLetGo) {
    enterLobby();
    digs().m_nExitCode = HandlerDigBomb::Trapped; // How the stay before ended.
    server().once([](Session&, const MsgBombRoomEnterReq&) {});
    tap(kFreeTier);
    ASSERT_TRUE(await("MsgBoxDigBombWaiting/m_BtnClose"));
    server().forgetRequests();
    tap("MsgBoxDigBombWaiting/m_BtnClose");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    tap("MsgBoxCommon/m_BtnYes");
    wait(1);
    EXPECT_EQ(server().received<MsgBombRoomExitReq>().size(), 1U);
}

// The rules of the lobby and of the waiting box are the dig rooms' own, as the room's are.
TEST_F(DigBombJourney, EveryRulesButtonOpensTheDigRoomsRules) {
    enterLobby();
    tap("m_BtnOpenLive");
    ASSERT_TRUE(await("MsgBoxHelp/m_List"));
    EXPECT_TRUE(expect("MsgBoxHelp", "A round starts when the room is full."));
    tap("MsgBoxHelp/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxHelp"));
    // A room that never comes keeps the waiting box up.
    server().once([](Session& session, const MsgBombRoomEnterReq&) { session.send(MsgBombRoomEnterRes()); });
    tap(kFreeTier);
    ASSERT_TRUE(await("MsgBoxDigBombWaiting/m_BtnOpenLive"));
    wait(1);
    tap("MsgBoxDigBombWaiting/m_BtnOpenLive");
    ASSERT_TRUE(await("MsgBoxHelp/m_List"));
    EXPECT_TRUE(expect("MsgBoxHelp", "A round starts when the room is full."));
}

// The ranking opens on the line above the player's own.
TEST_F(DigBombJourney, TheRankingOpensOnTheLineAboveThePlayersOwn) {
    // Eight rivals score more: the player ranks ninth.
    rooms().score = 1300;
    enterLobby();
    tap("m_ButtonReward");
    ASSERT_TRUE(await("MsgBoxDigBombRankList/m_Panel2/m_ListRank/PanelDigBombRankSelfItem[12]"));
    wait(1);
    EXPECT_TRUE(expect("MsgBoxDigBombRankList/m_Panel2/m_PanelRankSelf/m_LblRankSelf", "9"));
    const IWindow* list = driver().find("MsgBoxDigBombRankList/m_Panel2/m_ListRank");
    const IWindow* row = driver().find("MsgBoxDigBombRankList/m_Panel2/m_ListRank/PanelDigBombRankSelfItem[0]");
    ASSERT_TRUE(list && row);
    EXPECT_FLOAT_EQ(list->getScrollPosition().y, 7 * row->getHeight());
}

// The lobby stays open across the end of play: its enter buttons follow the clock, not the next answer.
TEST_F(DigBombJourney, TheLobbyClosesItsRoomsWhenPlayEndsWhileItIsShown) {
    constexpr int64_t kPlayLeft = 3;
    rooms().startsIn = kPlayLeft - rooms().playLasts;
    enterLobby();
    EXPECT_TRUE(driver().find(kFreeTier)->isEnabled());
    EXPECT_TRUE(expect("m_RLMainDes", "Choose a room"));
    wait(kPlayLeft + 2);
    dismissNotices();
    EXPECT_TRUE(expect("m_RLMainDes", "claim your ranking reward"));
    EXPECT_FALSE(driver().find(kFreeTier)->isEnabled());
    EXPECT_FALSE(driver().find(kSilverTier)->isEnabled());
}

TEST_F(DigBombJourney, TheRankRewardIsClaimedAgainAfterALostAnswerAndReportsClearTheirBadge) {
    rooms().startsIn = -(rooms().playLasts + SandboxDigRooms::kHour);
    rooms().score = 2500;
    enterLobby();
    EXPECT_TRUE(expect("m_RLMainDes", "claim your ranking reward"));
    EXPECT_FALSE(driver().find(kFreeTier)->isEnabled());
    EXPECT_TRUE(isShown("m_ButtonSpaceDoc/m_PicMarkSpaceDoc"));
    tap("m_ButtonReward");
    ASSERT_TRUE(await("MsgBoxDigBombRankList/m_Panel2/m_ListRank/PanelDigBombRankSelfItem[0]"));
    shot("ranking");
    // A claim that is never answered holds nothing: no spinner, and the claim can be tapped again.
    server().once([](Session&, const MsgBombGetRewardReq&) {});
    tap("MsgBoxDigBombRankList/m_Panel2/m_BtnClaim");
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    ASSERT_TRUE(driver().find("MsgBoxDigBombRankList/m_Panel2/m_BtnClaim")->isEnabled());
    tap("MsgBoxDigBombRankList/m_Panel2/m_BtnClaim");
    ASSERT_TRUE(driver().awaitThat("the claim", [&] { return digs().m_bRewardGot; }));
    EXPECT_THAT(server().received<MsgBombGetRewardReq>(), testing::SizeIs(2));
    EXPECT_THAT(dismissNotices(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(expect("MsgBoxDigBombRankList/m_Panel2/m_BtnClaim", "Claimed"));
    tap("MsgBoxDigBombRankList/m_BtnClose");

    tap("m_ButtonSpaceDoc");
    ASSERT_TRUE(await("MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[1]"));
    tap("MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[0]/m_BtnToggle");
    wait(1);
    shot("reports");
    tap("MsgBoxDigBombReport/m_BtnClose");
    back();
    tap("m_BtnDigBomb");
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombMain));
    wait(1);
    EXPECT_FALSE(isShown("m_ButtonSpaceDoc/m_PicMarkSpaceDoc"));
}

// The report box's own spinner is up only while it fills its list. A spinner that another request put up, which the
// box found there, stays until that request's answer.
TEST_F(DigBombJourney, TheReportBoxLeavesTheSpinnerOfAnotherRequestUpUntilItsAnswer) {
    enterLobby();
    IMsgMgr& messages = *IMsgMgr::getInstance();
    digs().m_lReports.clear();
    tap("m_ButtonSpaceDoc");
    messages.invokeEvent(IMsgMgrEvent::SEND_MESSAGE, {.msgId = MsgGetShopMenuReq::ID});
    ASSERT_TRUE(await("MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[1]"));
    wait(0.5f);
    EXPECT_TRUE(isShown("PanelProgress")) << "the other request is still awaited";
    messages.invokeEvent(IMsgMgrEvent::DISPATCH_MESSAGE, {.msgId = MsgGetShopMenuResult::ID});
    EXPECT_FALSE(isShown("PanelProgress"));

    // Filled while no other request is awaited, the box takes its own spinner down again.
    tap("MsgBoxDigBombReport/m_BtnClose");
    wait(0.5f);
    tap("m_ButtonSpaceDoc");
    ASSERT_TRUE(await("MsgBoxDigBombReport/m_LstRecord/PanelDigBombReportItem[1]"));
    EXPECT_FALSE(isShown("PanelProgress"));
}

// A layer row's reward panel holds only the rewards it is given: whatever else its layout put there goes when bound.
TEST_F(DigBombJourney, ALayerRowShowsOnlyItsRewards) {
    enterLobby();
    auto& row = *UiSystem::getInstance()->getCurrentScreen()->createChild<PanelDigBombReportLayerItem>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <Panel implement_class="PanelDigBombReportLayerItem" width="720" height="96">
            <RichLabel id="m_LblTitle"/><RichLabel id="m_LblScore"/>
            <Panel id="m_Panel">
                <Picture id="m_PicLeftOver" piece_info="icon_scroll"/>
                <Panel id="m_Reward0" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>
                <Panel id="m_Reward1" implement_class="ButtonReward" template="ui/common/button_reward.ui"/>
            </Panel>
        </Panel>)",
                                                       &row));
    IWindow* rewards = row.findChildById("m_Panel");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getChildCount(), 0);
    BombLayerReport layer;
    layer.score = 40;
    layer.rewards.push_back({.kind = static_cast<ERewardItemType>(1), .id = 0, .count = 100});
    row.setupUi(layer, 1);
    ASSERT_EQ(rewards->getChildCount(), 1);
    EXPECT_NE(dynamic_cast<ButtonReward*>(rewards->getChildByIndex(0)), nullptr);
}

// The player, back in the lobby while their room fills, asks to enter a priced room: the spending question that the
// lobby's Yes leads to goes with the lobby when the room takes the player in, and no entry is asked for later.
TEST_F(DigBombJourney, TheLobbysSpendingQuestionGoesWhenTheRoomTakesThePlayerIn) {
    seatInAFillingRoom();
    enterLobby();
    tap(kSilverTier);
    ASSERT_TRUE(await("MsgBoxCommon"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    const MsgBoxCommon* question = MsgBoxCommon::findInstance();
    ASSERT_TRUE(question && question->isAskedBy(HandlerTrade::getInstance()->getDispatcherId()))
        << "the spending question";
    server().withNewestSession([this](Session&) { rooms().room->nextJoin = 0; });
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombRoom));
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxCommon"));
    EXPECT_FALSE(isShown("MsgBoxDigBombWaiting"));
    EXPECT_TRUE(server().received<MsgBombRoomEnterReq>().empty());
}

// A ranking line shows a medal for the first three places and for a place of 0 or below; above them, its number.
TEST_F(DigBombJourney, ARankingLineShowsAMedalUpToTheThirdPlace) {
    enterLobby();
    auto& line = *UiSystem::getInstance()->getCurrentScreen()->createChild<PanelDigBombRankSelfItem>();
    ASSERT_TRUE(UiParser::getInstance()->attachFromXml(R"(
        <Panel implement_class="PanelDigBombRankSelfItem" width="720" height="84">
            <Picture id="m_PicBg"/><Picture id="m_PicRankIcon"/><RichLabel id="m_LblRank"/>
            <PictureMask id="m_PicHead" implement_class="PictureCard"/>
            <RichLabel id="m_LblName"/><RichLabel id="m_LblScore"/>
        </Panel>)",
                                                       &line));
    auto* icon = line.find<Picture>("m_PicRankIcon");
    auto* number = line.find<RichLabel>("m_LblRank");
    ASSERT_TRUE(icon && number);
    const struct {
        int32_t rank;
        bool isMedal;
    } places[] = {{-1, true}, {0, true}, {1, true}, {3, true}, {4, false}, {10, false}};
    for (const auto& place : places) {
        WQXUserBetScoreInfo entry;
        entry.rank = place.rank;
        line.setupUi(entry);
        EXPECT_EQ(icon->isVisible(), place.isMedal) << place.rank;
        EXPECT_EQ(number->isVisible(), !place.isMedal) << place.rank;
        EXPECT_EQ(number->getText(), std::to_string(place.rank)) << place.rank;
    }
    WQXUserBetScoreInfo second;
    second.rank = 2;
    line.setupUi(second);
    EXPECT_TRUE(icon->getPieceInfo()) << "the second place's medal";
}

struct LobbyBox {
    const char* name;
    const char* button;
    const char* box;
};

class DigBombLobbyBoxJourney : public DigBombJourney, public testing::WithParamInterface<LobbyBox> {};

// The player came back to the lobby while their room still fills: a box of the lobby is open when the last seat is
// taken, and the lobby moves on to the room by itself. The box is the lobby's, and does not stand over the room.
TEST_P(DigBombLobbyBoxJourney, ALobbysBoxGoesWhenTheLobbyMovesOnToTheRoom) {
    seatInAFillingRoom();
    enterLobby();
    ASSERT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::DigBombMain);

    tap(GetParam().button);
    ASSERT_TRUE(await(GetParam().box));
    server().withNewestSession([this](Session&) { rooms().room->nextJoin = 0; });
    ASSERT_TRUE(awaitScreen(ScreenId::DigBombRoom));
    wait(1);
    shot("room");
    EXPECT_FALSE(isShown(GetParam().box));
    EXPECT_TRUE(ScreenMgr::getInstance()->isInStack(ScreenId::DigBombMain));
}

INSTANTIATE_TEST_SUITE_P(, DigBombLobbyBoxJourney,
                         testing::Values(LobbyBox{"Ranking", "m_ButtonReward", "MsgBoxDigBombRankList"},
                                         LobbyBox{"Reports", "m_ButtonSpaceDoc", "MsgBoxDigBombReport"},
                                         LobbyBox{"RewardPool", "m_PanelSelect/m_Item0/m_BtnSearch",
                                                  "MsgBoxCardPackPreview"}),
                         [](const testing::TestParamInfo<LobbyBox>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qf
