#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/MsgboxDailyOff.h"
#include "game/activity/view/MsgboxRechargeRebate.h"
#include "game/activity/view/ScreenActivity.h"
#include "protocol/messages/Fund.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// A hub tab as the sandbox's data fills it.
Gallery::Opener openHubTab(ActivityHubRules::TAB_ID tab, std::string_view view) {
    return [tab, view](JourneyTest& game) {
        PanelActivityAll::open(tab);
        game.await(view);
        game.wait(1);
    };
}

/// A payout of gems and two cards, as the lobby shows it.
void showPayout(JourneyTest& game) {
    MsgZaruvFundAllReward payout;
    payout.totalEarned = 1250;
    payout.rewards = {{ERewardItemType::Card, 101, 1}, {ERewardItemType::Card, 201, 2}};
    game.sandbox().messages().push(payout);
    game.await("MsgBoxActivityEarnings/ActivityEarningsItem[1]");
    game.wait(1);
}

void showDailyOffer(JourneyTest& game) {
    MsgboxDailyOff::getInstance()->showModal();
    game.await("MsgboxDailyOff/PanelRebateAdwardItem[1]");
    game.wait(1);
}

void showRechargeRebate(JourneyTest& game) {
    HandlerActivity::getInstance()->requestRechargeRebate();
    MsgboxRechargeRebate::getInstance()->showModal();
    game.await("MsgboxRechargeRebate/PanelRechargeRebateInfo[1]");
    game.wait(1);
}

} // namespace

void addFundSamples(Gallery& gallery) {
    using enum ActivityHubRules::TAB_ID;
    gallery.add("ScreenActivity.fund", openHubTab(TAB_FINANCIAL, "m_PanelFinancial/PanelFinancialItem[3]"));
    gallery.add("ScreenActivity.rechargerebate", openHubTab(TAB_RECHARGE_REBATE, "m_PanelRebate/PanelRebateInfo"));
    gallery.add("ScreenActivity.spendingrebate", openHubTab(TAB_CONSUME_REBATE, "m_PanelRebate/PanelRebateInfo"));
    gallery.add("MsgBoxActivityEarnings", showPayout);
    gallery.add("MsgboxDailyOff", showDailyOffer);
    gallery.add("MsgboxRechargeRebate", showRechargeRebate);
}

} // namespace qf
