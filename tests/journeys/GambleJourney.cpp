#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/GambleButton.h"
#include "game/activity/view/PanelGamble.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/GambleBoard.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/Session.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

using State = PanelGamble::SpinState;

class GambleJourney : public JourneyTest {
protected:
    static HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    MessageServer& server() { return sandbox().messages(); }

    PanelGamble& board() {
        PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
        return *dynamic_cast<PanelGamble*>(hub.findChildById("m_PanelGamble"));
    }

    bool openBoard() {
        if (!launch() || !PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_GAMBLE) ||
            !awaitScreen(ScreenId::Activity))
            return false;
        wait(0.5f);
        return await("m_PanelGamble/m_BtnGamble0");
    }

    /// Taps every box the spin brought until the board is still again.
    void playOut(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            if (isShown("MsgBoxReward"))
                tap("MsgBoxReward");
            else if (isShown("MsgBoxCardReward/m_BtnClose"))
                tap("MsgBoxCardReward/m_BtnClose");
            wait(0.5f);
        }
    }
};

TEST_F(GambleJourney, ASpinWalksToItsPrizeAndBonusAndTheBoardTurnsLucky) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    EXPECT_TRUE(hub.isTabShown(ActivityHubRules::TAB_ID::TAB_GAMBLE));
    EXPECT_EQ(activity().getGamble().boardMode, GambleBoardMode::Normal);
    EXPECT_EQ(gamble.getCell(2)->getRewardType(), EGamebleReward::Card);
    shot("board");
    const int64_t cash = HandlerRole::getInstance()->getCash();

    tap("m_PanelGamble/m_BtnSpin");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(0.2f);
    ASSERT_EQ(server().received<MsgRunGambleReq>().size(), 1U);
    EXPECT_TRUE(gamble.isRunning());
    // The walk runs past the target before it homes in on it.
    wait(1.0f);
    shot("walking");
    EXPECT_NE(gamble.getSpinState(), State::Idle);
    wait(3.5f);
    EXPECT_EQ(gamble.getLitIndex(), 2);
    playOut(12);
    // The bonus spin landed on the points, the light line paid out, and the full meter made the board lucky.
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_EQ(activity().getGamble().boardMode, GambleBoardMode::Lucky);
    EXPECT_EQ(gamble.getBoardMode(), GambleBoardMode::Lucky);
    EXPECT_TRUE(activity().getLigthRewardItem().empty());
    EXPECT_EQ(HandlerRole::getInstance()->getCash(), cash - 100 + 20);
    EXPECT_EQ(hub.updateMarkingState(ActivityHubRules::TAB_ID::TAB_GAMBLE), 1);
    expect("m_PanelGamble/m_BtnMoney", "Free spin");
    shot("lucky");
}

TEST_F(GambleJourney, ARefusedSpinLeavesTheBoardUsable) {
    ASSERT_TRUE(openBoard());
    PanelGamble& gamble = board();
    server().refuseOnce<MsgRunGambleReq, MsgRunGambleResult>(PlainResult::Failed);
    tap("m_PanelGamble/m_BtnSpin");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    EXPECT_FALSE(gamble.isRunning());

    // A landing off the board is refused as well, and the hub does not stay locked.
    server().once([](Session& session, const MsgRunGambleReq&) {
        MsgRunGambleResult answer;
        answer.stopCell = 40;
        session.send(answer);
    });
    tap("m_PanelGamble/m_BtnSpin");
    if (isShown("MsgBoxCommon/m_BtnYes"))
        tap("MsgBoxCommon/m_BtnYes");
    wait(1.5f);
    EXPECT_EQ(gamble.getSpinState(), State::Idle);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

} // namespace
} // namespace qf
