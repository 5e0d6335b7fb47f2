#pragma once

#include "game/shop/view/PanelProductItem.h"

namespace qf {

class Picture;
class RichLabel;

struct PanelRechargeItemEvent : Event<PanelRechargeItemEvent> {
    static constexpr Name ITEM_CLICKED{"ITEM_CLICK"};

    std::string productId;
};

/// A product of premium currency on the recharge page: its price, the amount, a bonus line and a tag.
class PanelRechargeItem final : public PanelProductItem {
public:
    QF_RTTI(PanelRechargeItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelRechargeItem);

    /// The first-purchase tag has the longer text.
    static constexpr int kFirstRechargeFontSize = 22;
    static constexpr int kTagFontSize = 30;
    /// The product pictures run from "mall_gem_01" to this one, by the product's place in the list.
    static constexpr int kPictures = 6;

    bool postAttachedFromXml() override;
    void updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product);

private:
    void onClicked() override;

    RichLabel* m_LblCurPrice = nullptr;
    RichLabel* m_LblDouble = nullptr;
    RichLabel* m_LblAdd = nullptr;
    Picture* m_MoneyIcon = nullptr;
    Picture* m_PicItem = nullptr;
    Picture* m_PicDelLine = nullptr;
};

} // namespace qf
