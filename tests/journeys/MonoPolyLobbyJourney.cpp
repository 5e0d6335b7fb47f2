#include "game/activity/model/HandlerActivity.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/common/model/AwaitedRequests.h"
#include "game/common/view/ScreenMgr.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/LoginJourney.h"

#include <gmock/gmock.h>

namespace qf {
namespace {

using testing::Contains;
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

TEST_F(MonoPolyLobbyJourney, AMapLostBehindTheSpinnerComesAgainThroughTheReconnect) {
    enterLobby();
    server().loseAnswerOnce<MsgRichmanMapInfoReq>();
    tap(kPlay);
    const AwaitedRequest* info = AwaitedRequest::find(MsgRichmanMapInfoReq::ID);
    ASSERT_TRUE(info);
    ASSERT_TRUE(driver().awaitThat(
        "the board", [this] { return isBoardLoaded(); }, 3 * static_cast<float>(info->timeLimitSeconds)));
    EXPECT_THAT(server().received<MsgClientReConnect>(), SizeIs(1));
    dismissNotices();
    EXPECT_EQ(vault().tickets, 2);
    EXPECT_TRUE(awaitLoadingClosed());
}

} // namespace
} // namespace qf
