#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/ActivityRecords.h"
#include "game/activity/view/TierPager.h"
#include "game/common/model/Guard.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class PanelRebateAdwardItem;
class RichLabel;

/// One tier of the recharge rebate: the store product that unlocks it, what it pays, and its claim or purchase.
class PanelRechargeRebateInfo final : public Panel {
public:
    QF_RTTI(PanelRechargeRebateInfo, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelRechargeRebateInfo);

    bool postAttachedFromXml() override;
    void setupUi(const RECHARGE_REBATE_AWARD_INFO_tag& tier, std::string_view text);

private:
    void onReceive();

    RowList<PanelRebateAdwardItem> m_cells;
    Button* m_BtnReceive = nullptr;
    RichLabel* m_LblRecharge = nullptr;
    int32_t m_tierId = 0;
    int32_t m_state = RECHARGE_REBATE_AWARD_INFO_tag::NotReached;
    std::string m_productId;
};

/// The recharge rebate: a page a tier, each unlocked by buying one store product, with the time left.
class MsgboxRechargeRebate final : public MsgBox<MsgboxRechargeRebate> {
public:
    QF_RTTI(MsgboxRechargeRebate, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/msgbox_recharge_rebate.ui";

    /// The lobby's badge: tiers bought and not yet claimed.
    static int32_t countClaimable(const RECHARGE_REBATE_INFO_tag& rebate);

    bool postAttachedFromXml() override;

    /// Adds the tiers that can be claimed to `counter`.
    void setupUi(const RECHARGE_REBATE_INFO_tag& rebate, int32_t& counter);
    /// To the first claimable tier, else the first not bought, else the first.
    void scrollPage(const std::vector<RECHARGE_REBATE_AWARD_INFO_tag>& tiers);
    /// False once the rebate has ended; an end that no answer has told yet is no end.
    bool updateCD();
    void updateScrollBtn() { m_pager.updateScrollBtn(); }

protected:
    void onShow() override;

private:
    void refresh(bool scroll);
    void onTimer();

    RichLabel* m_LblCd = nullptr;
    TierPager m_pager;
    RowList<PanelRechargeRebateInfo> m_tiers;
    int64_t m_endTime = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
