#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "game/war/model/HandlerWar.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/LoginJourney.h"

#include <algorithm>

namespace qf {
namespace {

constexpr std::string_view kUnion = "m_Panel1/m_BtnUnion/m_Button";
constexpr std::string_view kEmpire = "m_Panel1/m_BtnEmpire/m_Button";
constexpr std::string_view kJoin = "MsgBoxWarChooseForce/m_Panel1/m_BtnJoin";

class WarJourney : public LoginJourney {
protected:
    WarState& kept() { return warOf(sandbox()); }
    HandlerWar& war() { return *HandlerWar::getInstance(); }

    /// From the lobby's own button.
    void enterWar(ScreenId expected) {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(await("m_BtnWar"));
        wait(1);
        tap("m_BtnWar");
        ASSERT_TRUE(awaitScreen(expected));
        wait(1);
    }
};

TEST_F(WarJourney, AForceIsChosenAndJoinedAndTheHallShowsIt) {
    enterWar(ScreenId::WarChooseForce);
    shot("menu");
    tap(kUnion);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_RLAttendance", "987"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLCash", "x50"));
    shot("choice");
    tap(kJoin);
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    dismissNotices();
    EXPECT_EQ(kept().camp, BATTLE_CAMP_UNION);
    EXPECT_TRUE(war().hasForce());
    ASSERT_TRUE(driver().awaitThat("the war information", [this] { return war().m_exploit == kept().exploit; }));
    EXPECT_TRUE(expect("m_Panel1/m_PicBg1/m_LblTitle", "Union Hall"));
    EXPECT_TRUE(expect("m_Panel/m_Panel1/m_LblExploit", std::to_string(kept().exploit)));
    EXPECT_TRUE(expect("m_RLEast", "the Empire leads"));
    shot("hall");

    // The way back leads to the lobby, and the war's button now goes straight to the hall.
    tap("m_Panel1/m_BtnBack");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
    wait(1);
    tap("m_BtnWar");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
}

// Refused as already in a force: the notice says so, and the menu stays to choose again.
TEST_F(WarJourney, AJoinRefusedAsAlreadyInAForceLeavesTheMenuUsable) {
    enterWar(ScreenId::WarChooseForce);
    sandbox().messages().refuseOnce<MsgBattleJoinReq, MsgBattleJoinRes>(E_BATTLE_RES::HasForce);
    tap(kEmpire);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    EXPECT_TRUE(expect("MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLJoin", "Joining the Union brings"));
    tap(kJoin);
    dismissNotice("You have already joined a force.");
    EXPECT_TRUE(awaitScreen(ScreenId::WarChooseForce));
    EXPECT_FALSE(war().hasForce());

    tap(kEmpire);
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    tap(kJoin);
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    EXPECT_EQ(kept().camp, BATTLE_CAMP_EMPIRE);
}

// The force's figures lost on their way stand behind the spinner until the game reconnects by itself; the reconnect
// brings them, and the choice opens.
TEST_F(WarJourney, ALostForceAnswerComesAgainThroughTheReconnect) {
    enterWar(ScreenId::WarChooseForce);
    MessageServer& server = sandbox().messages();
    server.loseAnswerOnce<MsgBattleJoinInfoReq>();
    tap(kUnion);
    const AwaitedRequest* awaited = AwaitedRequest::find(MsgBattleJoinInfoReq::ID);
    ASSERT_TRUE(awaited);
    const auto limit = static_cast<float>(awaited->timeLimitSeconds);
    wait(limit - 1);
    EXPECT_TRUE(isShown("PanelProgress"));
    EXPECT_TRUE(server.received<MsgClientReConnect>().empty());
    ASSERT_TRUE(driver().awaitThat(
        "the answer", [&] { return !server.received<MsgClientReConnect>().empty() && !isShown("PanelProgress"); },
        limit));
    ASSERT_TRUE(await("MsgBoxWarChooseForce"));
    dismissNotices(); // The reconnect's own.
    EXPECT_EQ(server.received<MsgBattleJoinInfoReq>().size(), 1U);
    tap("MsgBoxWarChooseForce/m_Panel1/m_BtnCancel");
    ASSERT_TRUE(awaitGone("MsgBoxWarChooseForce"));
}

// A zone is chosen from the hall: the full one refuses, and the choice stays for another, which takes the player in.
TEST_F(WarJourney, AZoneIsEnteredAndAFullOneRefused) {
    kept().camp = BATTLE_CAMP_EMPIRE;
    enterWar(ScreenId::WarHall);
    tap("m_Panel/m_BtnBattleField");
    ASSERT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    ASSERT_TRUE(driver().awaitThat("the zones' states", [] {
        return HandlerWar::getInstance()->getBattleField(BATTLE_ZONE_EAST)->state != ZONE_STATE_UNKNOWN;
    }));
    wait(1);
    EXPECT_TRUE(expect("m_PanelEast/m_LblState", "The Empire leads"));
    shot("zones");

    tap("m_PanelNorth/m_BtnBattle");
    ASSERT_TRUE(await("MsgBoxWarBattleJion"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_LblTitle", "Northern Front"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleLeft", "61"));
    EXPECT_TRUE(expect("MsgBoxWarBattleJion/m_Panel1/m_PanelRoleNum/m_LblRoleRight", "60"));
    shot("confirm");
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    dismissNotice("This front is full.");
    EXPECT_TRUE(awaitScreen(ScreenId::WarBattleJoin));
    EXPECT_EQ(war().getCurrBattleZone(), -1);

    tap("m_PanelEast/m_BtnBattle");
    ASSERT_TRUE(await("MsgBoxWarBattleJion"));
    tap("MsgBoxWarBattleJion/m_Panel1/m_BtnOk");
    ASSERT_TRUE(awaitScreen(ScreenId::WarHall));
    EXPECT_EQ(kept().zone, BATTLE_ZONE_EAST);
    EXPECT_EQ(war().getCurrBattleZone(), BATTLE_ZONE_EAST);
    // The hall keeps one place on the stack.
    const auto& stack = ScreenMgr::getInstance()->getStack();
    EXPECT_EQ(std::ranges::count(stack, ScreenId::WarHall), 1);
}

} // namespace
} // namespace qf
