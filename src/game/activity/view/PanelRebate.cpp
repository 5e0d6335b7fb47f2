/*
 * Fills a rebate page from the server's record: title, countdown, and a row for each tier with its
 * progress, reward cells and claim button. PanelRebate::setupUi stores the end time and hands each
 * tier its record along with the rebate's kind, which the tier keeps so that its button can name
 * the right award. Scrolling is a separate step over the same tiers and belongs after setupUi,
 * which fits the rows to them.
 */
#include "game/activity/view/PanelRebate.h"

#include "base/Saturating.h"
#include "base/TimeUtil.h"
#include "base/Translate.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/activity/view/PanelRebateAdwardItem.h"
#include "gui/controls/Button.h"
#include "gui/controls/List.h"
#include "gui/controls/ProgressBarH.h"
#include "gui/controls/RichLabel.h"
#include "net/HandlerHeartbeat.h"

#include <algorithm>

namespace qf {
namespace {

using enum E_CASH_AWARD_TYPE;

/// The page's title and the tier's caption, by what the rebate totals.
struct RebateTexts {
    E_CASH_AWARD_TYPE kind;
    std::string_view title;
    std::string_view caption;
};

constexpr RebateTexts kRebateTexts[] = {
    {Recharge, "TOTAL_RECHARGE_REBATE", "TOTAL_RECHARGE"},
    {Consumption, "TOTAL_CONSUMPTION_REBATE", "TOTAL_CONSUMPTION"},
};

// Null for a kind without a row in the table; both callers then leave their label as it was.
const RebateTexts* textsOf(E_CASH_AWARD_TYPE kind) {
    const auto* texts = std::ranges::find(kRebateTexts, kind, &RebateTexts::kind);
    return texts == std::end(kRebateTexts) ? nullptr : texts;
}

} // namespace

void showRewardCells(RowList<PanelRebateAdwardItem>& cells, const std::vector<RewardItem>& rewards) {
    cells.show(rewards, [](PanelRebateAdwardItem& cell, const RewardItem& reward) { cell.setupUi(reward, true); });
}

bool PanelRebateInfo::postAttachedFromXml() {
    m_LblBarTilte = bind<RichLabel>("m_PanelBar/m_LblBarTilte");
    m_ProgressBar = bind<ProgressBarH>("m_PanelBar/m_PanelProgressBar/m_ProgressBar");
    m_LblPercent = bind<RichLabel>("m_PanelBar/m_PanelProgressBar/m_LblPercent");
    m_cells.bind(*this, "m_GridAdwards/m_PanelAdwardItem");
    m_BtnReceive = bindButton("m_BtnReceive", &PanelRebateInfo::onReceive);
    return true;
}

void PanelRebateInfo::setupUi(const REBATE_AWARD_INFO_tag& tier, E_CASH_AWARD_TYPE kind) {
    m_tierId = tier.tierId;
    m_kind = kind;
    if (const RebateTexts* texts = textsOf(kind))
        m_LblBarTilte->setText(tr(texts->caption));
    m_ProgressBar->setProgress(tier.progress, 0, tier.target);
    // The label prints both numbers as they come: a progress of 30 against a target of 100 reads
    // 30/100.
    m_LblPercent->setText(formatText("#0/#1", tier.progress, tier.target));
    m_BtnReceive->setEnabled(tier.isClaimable());
    // A tier that is neither claimable nor claimed keeps the RECEIVE_AWARDS caption, on a disabled
    // button.
    m_BtnReceive->setText(tr(tier.claimed ? "RECEIVEED_AWARDS" : "RECEIVE_AWARDS"));
    showRewardCells(m_cells, tier.rewards);
}

void PanelRebateInfo::onReceive() {
    HandlerActivity::getInstance()->requestRebateAward(m_kind, m_tierId);
}

bool PanelRebate::postAttachedFromXml() {
    m_LblTitleTip = bind<RichLabel>("m_LblTitleTip");
    m_LblCd = bind<RichLabel>("m_LblCd");
    m_pager.bind(*this, "m_ListRebateInfo", "m_Btnleft", "m_BtnRight");
    m_tiers.bind(*this, "m_ListRebateInfo/m_PanelRebateInfo");
    return true;
}

void PanelRebate::setupUi(const REBATE_INFO_tag& rebate, int32_t& counter) {
    if (const RebateTexts* texts = textsOf(rebate.kind))
        m_LblTitleTip->setText(tr(texts->title));
    m_endTime = rebate.endTime;
    // The row count must match the tiers before the loop below indexes both with the same number.
    m_tiers.fit(rebate.tiers.size());
    for (size_t index = 0; index < rebate.tiers.size(); ++index) {
        m_tiers[index].setupUi(rebate.tiers[index], rebate.kind);
        if (rebate.tiers[index].isClaimable())
            ++counter;
    }
    m_pager.list().requestLayout();
    updateCD();
}

void PanelRebate::scrollPage(const std::vector<REBATE_AWARD_INFO_tag>& tiers) {
    // With tiers claimed, open, claimable this gives index 2; with claimed, open, open it falls to
    // the second search and gives 1; with all claimed it gives 0.
    auto page = std::ranges::find_if(tiers, &REBATE_AWARD_INFO_tag::isClaimable);
    if (page == tiers.end())
        page = std::ranges::find(tiers, false, &REBATE_AWARD_INFO_tag::claimed);
    const auto index = page == tiers.end() ? 0 : static_cast<size_t>(page - tiers.begin());
    m_pager.scrollTo(index, tiers.size());
}

bool PanelRebate::updateCD() {
    // Time past the end is negative here and clamped for the text alone: an end of 1000 at server
    // time 1030 leaves -30, which shows as zero and returns false.
    const int64_t left = saturatingSub(m_endTime, HandlerHeartbeat::getInstance()->getServerTime());
    m_LblCd->setText(TimeUtil::getLeftTimeFormatAuto(std::max<int64_t>(left, 0), {.ceilHours = true}));
    return left > 0;
}

} // namespace qf
