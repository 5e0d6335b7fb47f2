#include "game/activity/model/HandlerGiftCoupon.h"
#include "game/activity/view/MsgBoxGiftRankList.h"
#include "protocol/messages/PeachHouse.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/GiftCoupon.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class GiftRankJourney : public JourneyTest {
protected:
    static HandlerGiftCoupon& gifts() { return *HandlerGiftCoupon::getInstance(); }
    MessageServer& server() { return sandbox().messages(); }

    bool openRankings() {
        HandlerGiftCoupon::requestGiftMainInfo();
        for (int ranking = 0; ranking < 3; ++ranking)
            HandlerGiftCoupon::requestGiftRankCfg(ranking);
        wait(0.5f);
        MsgBoxGiftRankList::getInstance()->showModal();
        const bool shown = await("MsgBoxGiftRankList/PanelGiftRankItem[3]");
        wait(1);
        return shown;
    }
};

TEST_F(GiftRankJourney, TheLiveRankingShowsItsLinesAndTheOtherRankingsTheirCountdown) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(openRankings());
    // Medals for the first three, and another player's name shown as written.
    expect("MsgBoxGiftRankList/PanelGiftRankItem[1]/m_LblName", "<b>Rook</b>");
    expect("MsgBoxGiftRankList/m_LblSelfRank", "My place:");
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[3]/m_PicRankIcon"));
    expect("MsgBoxGiftRankList/PanelGiftRankItem[3]/m_LblRank", "4");
    shot("live");

    // The refresh rests for its six seconds.
    tap("MsgBoxGiftRankList/m_BtnRefresh");
    wait(0.2f);
    expect("MsgBoxGiftRankList/m_LbRefreshTime", "6s");
    wait(8);
    EXPECT_FALSE(isShown("MsgBoxGiftRankList/m_LbRefreshTime"));

    tap("MsgBoxGiftRankList/m_TabBar/TabButton[1]");
    ASSERT_TRUE(await("MsgBoxGiftRankList/m_LbCD_Other"));
    EXPECT_EQ(gifts().selectedRankIndex, 1);
    EXPECT_TRUE(isShown("MsgBoxGiftRankList/PanelGiftRankItem[1]"));
    shot("other");
    tap("MsgBoxGiftRankList/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxGiftRankList"));
}

TEST_F(GiftRankJourney, AFinishedRankingPaysItsRewardOnceAndARefusalKeepsTheClaimOpen) {
    ASSERT_TRUE(launch());
    playerOf(sandbox()).state<GiftCouponState>().finish();
    gifts().selectedRankIndex = 0;
    ASSERT_TRUE(openRankings());
    wait(1.5f);
    shot("claimable");
    server().refuseOnce<MsgPHGetRewardReq, MsgPHGetRewardRes>(PlainResult::Failed);
    tap("MsgBoxGiftRankList/m_BtnGetAward");
    wait(1);
    EXPECT_EQ(gifts().getRanking(0).rankFlag, 0);
    expect("MsgBoxGiftRankList/m_BtnGetAward", "Claim");
    for (int i = 0; i < 3 && isShown("MsgBoxReward"); ++i)
        tap("MsgBoxReward");

    tap("MsgBoxGiftRankList/m_BtnGetAward");
    wait(1);
    EXPECT_EQ(gifts().getRanking(0).rankFlag, 1);
    expect("MsgBoxGiftRankList/m_BtnGetAward", "Claimed");
}

} // namespace
} // namespace qf
