/*
 * Shows recharge tiers as pages, each with a button that either buys its store product or claims
 * its reward. Answers from HandlerActivity reach refresh(), which refills the tiers through
 * setupUi() and, after a full update, turns to the page that wants the player's attention. While
 * the box is shown a timer runs every second, and when the time is up it asks for the activity
 * state and closes the box.
 */
#include "game/activity/view/MsgboxRechargeRebate.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelRebate.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "game/cards/view/MsgBoxCardView.h"
#include "game/shop/model/HandlerRecharge.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using Tier = RECHARGE_REBATE_AWARD_INFO_tag;

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

/// The caption of a tier's button, by its state.
constexpr std::string_view kReceiveCaptions[] = {"RECEIVE_AWARDS", "RECEIVEED_AWARDS", "RECHARGE_ORDER"};

} // namespace

bool PanelRechargeRebateInfo::postAttachedFromXml() {
    m_cells.bind(*this, "m_GridAdwards/m_PanelAdwardItem");
    m_BtnReceive = bindButton("m_BtnReceive", &PanelRechargeRebateInfo::onReceive);
    m_LblRecharge = bind<RichLabel>("m_LblRecharge");
    return true;
}

void PanelRechargeRebateInfo::setupUi(const Tier& tier, std::string_view text) {
    m_tierId = tier.tierId;
    m_state = tier.state;
    m_productId = tier.productId;
    // The tier's text is the server's own words, shown as they come.
    m_LblRecharge->setText(trMarkup("RECHARGE_NUM_#0", tier.price, text));
    m_BtnReceive->setEnabled(tier.state != Tier::Claimed);
    // The state indexes kReceiveCaptions, so the order of the captions must match the state
    // values; a state outside 0 to 2 gets a blank caption.
    const bool known = tier.state >= 0 && static_cast<size_t>(tier.state) < std::size(kReceiveCaptions);
    m_BtnReceive->setText(known ? tr(kReceiveCaptions[tier.state]) : std::string());
    showRewardCells(m_cells, tier.rewards);
}

void PanelRechargeRebateInfo::onReceive() {
    // An unreached tier leads to the store, the others to a claim; a claimed tier does not get
    // here through its button, which setupUi() disables.
    if (m_state == Tier::NotReached)
        HandlerRecharge::getInstance()->purchase(m_productId);
    else
        activity().requestRechargeRebateAward(m_tierId);
}

int32_t MsgboxRechargeRebate::countClaimable(const RECHARGE_REBATE_INFO_tag& rebate) {
    return static_cast<int32_t>(std::ranges::count(rebate.tiers, Tier::Claimable, &Tier::state));
}

bool MsgboxRechargeRebate::postAttachedFromXml() {
    m_LblCd = bind<RichLabel>("m_LblCd");
    bind<RichLabel>("m_LblTitleTip");
    m_pager.bind(*this, "m_ListRebateInfo", "m_Btnleft", "m_BtnRight");
    m_tiers.bind(*this, "m_ListRebateInfo/m_PanelRechargeRebateInfo");
    bindButton("m_BtnClose", &MsgboxRechargeRebate::closeModal);
    // The lobby's badge follows the box, which keeps up with every answer whether it shows or not.
    m_handlerEvents.listen(activity(), HandlerActivityEvent::RECHARGE_REBATE_UPDATE, [this] { refresh(true); });
    // A claim's answer refreshes without scrolling, so the player stays on the page just claimed.
    m_handlerEvents.listen(activity(), HandlerActivityEvent::RECHARGE_REBATE_AWARD_UPDATE, [this] { refresh(false); });
    return true;
}

void MsgboxRechargeRebate::refresh(bool scroll) {
    // setupUi() adds to its counter and does not clear it, so the count has to start at 0.
    int32_t claimable = 0;
    setupUi(activity().getRechargeRebate(), claimable);
    if (scroll)
        scrollPage(activity().getRechargeRebate().tiers);
}

void MsgboxRechargeRebate::onShow() {
    // The box opens as it asks for its tiers: the countdown is first looked at a second later, once they have come.
    everySecondWhileShown({this, &MsgboxRechargeRebate::onTimer});
    whileShown().listen(*MsgBoxCardView::getInstance(), PanelCardViewEvent::CARD_VIEW_GOTO_MAP,
                        &MsgboxRechargeRebate::closeModal);
}

void MsgboxRechargeRebate::setupUi(const RECHARGE_REBATE_INFO_tag& rebate, int32_t& counter) {
    m_endTime = rebate.endTime;
    m_tiers.fit(rebate.tiers.size());
    for (size_t index = 0; index < rebate.tiers.size(); ++index) {
        // Texts pair with tiers by index; with 3 tiers and 2 texts the third tier gets an empty
        // text.
        const std::string_view text = index < rebate.texts.size() ? rebate.texts[index] : std::string_view();
        m_tiers[index].setupUi(rebate.tiers[index], text);
        if (rebate.tiers[index].state == Tier::Claimable)
            ++counter;
    }
    m_pager.list().requestLayout();
    updateCD();
}

// With states Claimed, NotReached, Claimable the index is 2; once that last one is claimed it
// becomes 1. With all claimed, or no tiers, it is 0.
void MsgboxRechargeRebate::scrollPage(const std::vector<Tier>& tiers) {
    auto page = std::ranges::find(tiers, Tier::Claimable, &Tier::state);
    if (page == tiers.end())
        page = std::ranges::find(tiers, Tier::NotReached, &Tier::state);
    const auto index = page == tiers.end() ? 0 : static_cast<size_t>(page - tiers.begin());
    m_pager.scrollTo(index, tiers.size());
}

bool MsgboxRechargeRebate::updateCD() {
    // At exactly the end time the result is already false; the clamp below keeps a negative time
    // out of the label.
    const int64_t left = saturatingSub(m_endTime, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblCd->setText(TimeUtil::getLeftTimeFormatAuto(std::max<int64_t>(left, 0), {.ceilHours = true}));
    return left > 0;
}

void MsgboxRechargeRebate::onTimer() {
    if (updateCD())
        return;
    activity().requestActivityState();
    closeModal();
}

} // namespace qf
