/*
 * Pictures the fund and rebate tabs of the activity hub and the boxes that go with them. The tabs
 * are opened through hubTab, the payout box by a pushed server message and the other two boxes by
 * showBox, each waiting for a named part before the picture.
 */
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgboxDailyOff.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/ScreenActivity.h"
#include "protocol/messages/Fund.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// A payout of gems and two cards, as the lobby shows it.
void showPayout(JourneyTest& game) {
    MsgZaruvFundAllReward payout;
    payout.totalEarned = 1250;
    payout.rewards = {{ERewardItemType::Card, 101, 1}, {ERewardItemType::Card, 201, 2}};
    // Two rewards are sent, so item 1, the second, is the last one to wait for.
    showPushed(game, payout, "MsgBoxActivityEarnings/ActivityEarningsItem[1]");
}

void showRechargeRebate(JourneyTest& game) {
    // The data is asked for before the box is shown, and the wait for row 1 then holds the picture
    // until it is there.
    HandlerActivity::getInstance()->requestRechargeRebate();
    showBox<MsgboxRechargeRebate>(game, "MsgboxRechargeRebate/PanelRechargeRebateInfo[1]");
}

} // namespace

void addFundSamples(Gallery& gallery) {
    using enum ActivityHubRules::TAB_ID;
    gallery.add("ScreenActivity.fund", hubTab(TAB_FINANCIAL, "m_PanelFinancial/PanelFinancialItem[3]"));
    gallery.add("ScreenActivity.rechargerebate", hubTab(TAB_RECHARGE_REBATE, "m_PanelRebate/PanelRebateInfo"));
    gallery.add("ScreenActivity.spendingrebate", hubTab(TAB_CONSUME_REBATE, "m_PanelRebate/PanelRebateInfo"));
    gallery.add("MsgBoxActivityEarnings", showPayout);
    gallery.add("MsgboxDailyOff",
                [](JourneyTest& game) { showBox<MsgboxDailyOff>(game, "MsgboxDailyOff/PanelRebateAdwardItem[1]"); });
    gallery.add("MsgboxRechargeRebate", showRechargeRebate);
}

} // namespace qf
