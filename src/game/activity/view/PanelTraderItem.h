#pragma once

#include "game/activity/model/ActivityRecords.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonReward;
class List;
class PanelTraderRewardItem;
class Picture;
class RichLabel;

/// One of the trader's orders: what it holds, the points it brings, its price, tag, rebate and purchase limit.
class PanelTraderItem final : public Panel {
public:
    QF_RTTI(PanelTraderItem, Panel);

    bool postAttachedFromXml() override;
    /// Without an addition the order cannot be bought here.
    void setupUi(const SC_MYSTERY_ORDER& order, const SC_MYSTERY_ORDER_ADDITION* addition);

    const std::string& getOrderId() const { return m_orderId; }

private:
    void clear();
    void showContent(const SC_MYSTERY_ORDER& order, int32_t multiple);
    void onBtnBuyClicked();
    void onBtnPreViewClicked();

    Picture* m_PicDiscount = nullptr;
    RichLabel* m_LblDiscount = nullptr;
    Button* m_BtnBuy = nullptr;
    RichLabel* m_LblPrice = nullptr;
    Button* m_BtnPreView = nullptr;
    List* m_List = nullptr;
    ButtonReward* m_Reward = nullptr;
    PanelTraderRewardItem* m_PanelTraderRewardItem0 = nullptr;
    Picture* m_Picture = nullptr;
    Picture* m_PicCelebration = nullptr;
    RichLabel* m_LbDesc = nullptr;
    RichLabel* m_LblRebate = nullptr;
    RichLabel* m_LblPurchase = nullptr;

    std::string m_orderId;
    std::vector<AwardBagPreviewItem> m_preview;
};

} // namespace qf
