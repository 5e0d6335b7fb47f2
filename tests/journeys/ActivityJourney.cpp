#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/ScreenActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class ActivityJourney : public JourneyTest {
protected:
    static HandlerActivity& activity() { return *HandlerActivity::getInstance(); }
    MessageServer& server() { return sandbox().messages(); }
};

TEST_F(ActivityJourney, EnteringTheGameAsksForEveryActivityStateOnce) {
    ASSERT_TRUE(launch());
    wait(1);
    EXPECT_EQ(server().received<MsgSysEnergyInfoReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgMoneyTreeInfoReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 1U);
    EXPECT_EQ(server().received<MsgDragonGachaInfo>().size(), 1U);
    EXPECT_EQ(server().received<MsgZTRewardInfoReq>().size(), 1U);

    // The sandbox holds type 2 open with a claim, and type 6 closed.
    EXPECT_TRUE(activity().activityNotify(2));
    EXPECT_FALSE(activity().activityIsOpen(6));
    EXPECT_TRUE(activity().isLuckyBagOpen());
    EXPECT_EQ(activity().getDailyRewards().energy.slots.size(), 3U);
    EXPECT_TRUE(activity().getDailyRewards().signIn.rewards.size() > 0);

    ASSERT_TRUE(relaunch());
    wait(1);
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 2U);
}

TEST_F(ActivityJourney, TheHubShowsOnlyTheTabsThatAreBuiltAndLeavesOnTheBackButton) {
    ASSERT_TRUE(launch());
    tap("m_BtnActivity");
    ASSERT_TRUE(awaitScreen(ScreenId::Activity));
    wait(0.5f);
    PanelActivityAll& hub = ScreenMgr::getInstance()->getScreen<ScreenActivity>()->panel();
    // No feature's view is in this build yet, so every tab stays hidden, and the lobby's badge counts none.
    for (int tab = 0; tab < ActivityHubRules::kTabCount; ++tab)
        EXPECT_FALSE(hub.isTabShown(static_cast<ActivityHubRules::TAB_ID>(tab))) << tab;
    EXPECT_EQ(hub.getCouldClaimCount(), 0);
    expect("m_LblNoEvent", "No event");
    shot("hub");
    EXPECT_EQ(server().received<MsgActivityStateReq>().size(), 2U);
    tap("m_BtnClose");
    ASSERT_TRUE(awaitScreen(ScreenId::Lobby));
}

TEST_F(ActivityJourney, RefusedClaimsAndPurchasesAreToldAndLeaveTheStateAsItWas) {
    ASSERT_TRUE(launch());
    wait(1);
    activity().requestRebate(E_CASH_AWARD_TYPE::Recharge);
    wait(0.5f);
    ASSERT_EQ(activity().getRebate().tiers.size(), 3U);
    // The third tier's target is beyond what the player has recharged.
    activity().requestRebateAward(E_CASH_AWARD_TYPE::Recharge, 2);
    wait(0.5f);
    await("MsgBoxReward");
    expect("MsgBoxReward", "code 1");
    tap("MsgBoxReward");
    EXPECT_FALSE(activity().getRebate().tiers[2].claimed);

    activity().requestRebateAward(E_CASH_AWARD_TYPE::Recharge, 1);
    wait(0.5f);
    EXPECT_TRUE(activity().getRebate().tiers[1].claimed);

    activity().requestDailyOff();
    activity().requestDailyOffBuy(1);
    activity().requestDailyOffBuy(1);
    wait(0.5f);
    EXPECT_EQ(activity().getDailyOff().personalBought, 1);
    await("MsgBoxReward");
    expect("MsgBoxReward", "code 1");
}

} // namespace
} // namespace qf
