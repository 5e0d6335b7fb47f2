#pragma once

#include "game/activity/model/ActivityRecords.h"
#include "game/activity/view/ActivityTabView.h"
#include "game/activity/view/TierPager.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class PanelRebateAdwardItem;
class ProgressBarH;
class RichLabel;

/// Fills a grid with a reward cell a reward, each with its count.
void showRewardCells(RowList<PanelRebateAdwardItem>& cells, const std::vector<RewardItem>& rewards);

/// One tier of a rebate: the player's total against its target, what it pays, and its claim.
class PanelRebateInfo final : public Panel {
public:
    QF_RTTI(PanelRebateInfo, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const REBATE_AWARD_INFO_tag& tier, E_CASH_AWARD_TYPE kind);

private:
    void onReceive();

    RichLabel* m_LblBarTilte = nullptr;
    ProgressBarH* m_ProgressBar = nullptr;
    RichLabel* m_LblPercent = nullptr;
    Button* m_BtnReceive = nullptr;
    RowList<PanelRebateAdwardItem> m_cells;
    int32_t m_tierId = 0;
    E_CASH_AWARD_TYPE m_kind = E_CASH_AWARD_TYPE::Recharge;
};

/// The hub's page of the recharge rebate and of the consumption rebate: a page a tier, paid as the total grows.
class PanelRebate final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelRebate, Panel);

    bool postAttachedFromXml() override;

    bool tick() override { return updateCD(); }

    /// Adds the tiers that can be claimed to `counter`.
    void setupUi(const REBATE_INFO_tag& rebate, int32_t& counter);
    /// To the first claimable tier, else the first not yet received, else the first.
    void scrollPage(const std::vector<REBATE_AWARD_INFO_tag>& tiers);
    /// False once the rebate has ended.
    bool updateCD();
    void updateScrollBtn() { m_pager.updateScrollBtn(); }

private:
    RichLabel* m_LblTitleTip = nullptr;
    RichLabel* m_LblCd = nullptr;
    TierPager m_pager;
    RowList<PanelRebateInfo> m_tiers;
    int64_t m_endTime = 0;
};

} // namespace qf
