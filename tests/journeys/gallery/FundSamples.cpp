#include "game/activity/view/ScreenActivity.h"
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

} // namespace

void addFundSamples(Gallery& gallery) {
    using enum ActivityHubRules::TAB_ID;
    gallery.add("ScreenActivity.fund", openHubTab(TAB_FINANCIAL, "m_PanelFinancial/PanelFinancialItem[3]"));
    gallery.add("ScreenActivity.rechargerebate", openHubTab(TAB_RECHARGE_REBATE, "m_PanelRebate/PanelRebateInfo"));
    gallery.add("ScreenActivity.spendingrebate", openHubTab(TAB_CONSUME_REBATE, "m_PanelRebate/PanelRebateInfo"));
}

} // namespace qf
