#pragma once

#include "game/shop/model/HandlerRecharge.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class Picture;
class RichLabel;

struct PanelVIPMallItemEvent : Event<PanelVIPMallItemEvent> {
    static constexpr Name ITEM_CLICKED{"ITEM_CLICK"};

    std::string productId;
};

/// A product of VIP time on the recharge page; a tap opens the VIP box.
class PanelVIPMallItem final : public Panel {
public:
    QF_RTTI(PanelVIPMallItem, Panel);

    bool postAttachedFromXml() override;
    void updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product);
    /// The host store's own price, once it knows it.
    void setCurrency();

private:
    void onClicked();

    HandlerRecharge::RECHARGE_ORDER_INFO_tag m_product;
    RichLabel* m_LblCurPrice = nullptr;
    RichLabel* m_LblDay = nullptr;
    Picture* m_PicItem = nullptr;
    Button* m_Btn = nullptr;
    Picture* m_PicTag = nullptr;
    RichLabel* m_RichLabel = nullptr;
    Picture* m_PicMoneyBox = nullptr;
};

} // namespace qf
