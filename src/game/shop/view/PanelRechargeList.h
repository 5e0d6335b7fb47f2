#pragma once

#include "game/shop/view/PanelRechargeItem.h"
#include "game/shop/view/PanelVIPMallItem.h"
#include "gui/layout/RowList.h"

namespace qf {

class PanelFirstRechargeReward;
class PanelMoreRechargeReward;

/// The premium-currency page of the shop screen: the VIP-time offers, then the products of premium currency, and
/// above them the first-recharge gift or the way to the next cumulative award.
class PanelRechargeList final : public Panel {
public:
    QF_RTTI(PanelRechargeList, Panel);

    static constexpr std::string_view kLayout = "ui/huds/recharge_list.ui";

    bool postAttachedFromXml() override;
    /// Rebuilds the grid from the store's lists.
    void refreshChargeItemList();
    /// Rebuilds the grid and shows the panel of that award row; -1 and -1 show none.
    void setAwardInfo(int32_t index, int32_t total);
    /// The host store's own prices, once it knows them.
    void updateCurrency();

private:
    void onAwardProgress();
    void onClickItem(const PanelRechargeItemEvent& click);
    void onClickVIPItem(const PanelVIPMallItemEvent& click);

    RowList<PanelVIPMallItem> m_vipCells;
    RowList<PanelRechargeItem> m_productCells;
    PanelFirstRechargeReward* m_PanelFirstRechargeReward = nullptr;
    PanelMoreRechargeReward* m_PanelMoreRechargeReward = nullptr;
    int32_t m_awardIndex = -1;
    int32_t m_rechargeTotal = -1;
};

} // namespace qf
