#pragma once

#include "game/shop/model/HandlerRecharge.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

struct PanelRechargeItemEvent : Event<PanelRechargeItemEvent> {
    static constexpr Name ITEM_CLICKED{"ITEM_CLICK"};

    std::string productId;
};

/// A product of premium currency on the recharge page: its price, the amount, a bonus line and a tag.
class PanelRechargeItem final : public Panel {
public:
    QF_RTTI(PanelRechargeItem, Panel);

    /// The first-purchase tag has the longer text.
    static constexpr int kFirstRechargeFontSize = 15;
    static constexpr int kTagFontSize = 18;
    /// The product pictures run from "mall_gem_01" to this one, by the product's place in the list.
    static constexpr int kPictures = 6;

    bool postAttachedFromXml() override;
    void updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product);
    /// The host store's own price, once it knows it.
    void setCurrency();

private:
    void onItemClicked();

    HandlerRecharge::RECHARGE_ORDER_INFO_tag m_product;
    Picture* m_PicTag = nullptr;
    RichLabel* m_RichLabel = nullptr;
    Button* m_Btn = nullptr;
    RichLabel* m_LblCurPrice = nullptr;
    RichLabel* m_LblDouble = nullptr;
    RichLabel* m_LblAdd = nullptr;
    Picture* m_MoneyIcon = nullptr;
    Picture* m_PicItem = nullptr;
    Picture* m_PicDelLine = nullptr;
    Picture* m_PicMoneyBox = nullptr;
};

} // namespace qf
