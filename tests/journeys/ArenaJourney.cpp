#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/PanelPvPLobby.h"
#include "protocol/messages/LiveArena.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class ArenaJourney : public JourneyTest {
protected:
    void enterLobby() {
        ASSERT_TRUE(open(ScreenId::PvPLobby));
        wait(1);
    }

    PanelPvPLobby& lobby() const { return ScreenMgr::getInstance()->getScreen<ScreenPvPLobby>()->panel(); }

    size_t received(auto message) { return sandbox().messages().received<decltype(message)>().size(); }
};

TEST_F(ArenaJourney, ATicketBuysAMatchWhoseBattleIsPlayedToItsResult) {
    forceOutcome(sandbox(), true);
    ASSERT_TRUE(launch());
    enterLobby();
    shot("lobby");
    expect("m_PicTicketBg/m_LblTicket", "3");

    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    expect("MsgBoxCommon", "Looking for an opponent");
    shot("matching");
    // The fight is asked for at the third second; the match brings the pre-fight box once the battle has loaded.
    ASSERT_TRUE(await("MsgBoxPvpShowTime"));
    EXPECT_EQ(received(MsgPVPFightReq{}), 1U);
    EXPECT_FALSE(lobby().isMatching());
    wait(0.5f);
    shot("pre-fight");
    expect("MsgBoxPvpShowTime/m_PanelPlayer1", "Bandit Chief");

    HandlerCombat& combat = *HandlerCombat::getInstance();
    driver().awaitThat("the box to close by itself", [this] { return !isShown("MsgBoxPvpShowTime"); });
    // Each turn is played by the player and then shown to the arena, until the battle ends.
    for (int turn = 0; turn < 40 && !isShown("MsgBoxCombatResult"); ++turn) {
        driver().awaitThat("the player's turn or the end", [&combat, this] {
            const CombatData* battle = combat.getCombatData();
            return isShown("MsgBoxCombatResult") ||
                   (battle && HandlerPvp::getInstance()->isRoundSelf() && !battle->checkCombatState(CombatData::Busy));
        });
        if (isShown("MsgBoxCombatResult"))
            break;
        combat.requestContinueCombat({}, true);
        wait(1);
    }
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

TEST_F(ArenaJourney, BackClosesTheMatchingBoxAndCancelsTheMatch) {
    ASSERT_TRUE(launch());
    enterLobby();
    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    wait(1);
    back();
    awaitGone("MsgBoxCommon");
    wait(0.5f);
    EXPECT_FALSE(lobby().isMatching());
    EXPECT_EQ(received(MsgPVPCancelFightReq{}), 1U);
    // The fight that the matching would have asked for never goes.
    wait(5);
    EXPECT_EQ(received(MsgPVPFightReq{}), 0U);

    // Leaving the lobby while matching gives the match up as well.
    tap("m_PanelBottom/m_BtnMatch");
    ASSERT_TRUE(await("MsgBoxCommon"));
    ScreenMgr::getInstance()->popScreen();
    wait(5);
    EXPECT_EQ(received(MsgPVPCancelFightReq{}), 2U);
    EXPECT_EQ(received(MsgPVPFightReq{}), 0U);
}

} // namespace
} // namespace qf
