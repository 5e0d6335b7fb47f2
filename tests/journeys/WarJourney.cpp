#include "game/common/model/AwaitedRequests.h"
#include "game/war/model/HandlerWar.h"
#include "protocol/messages/FactionWar.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/LoginJourney.h"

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

} // namespace
} // namespace qf
