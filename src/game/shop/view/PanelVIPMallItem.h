#pragma once

#include "game/shop/view/PanelProductItem.h"

namespace qf {

class Picture;
class RichLabel;

struct PanelVIPMallItemEvent : Event<PanelVIPMallItemEvent> {
    static constexpr Name ITEM_CLICKED{"ITEM_CLICK"};

    std::string productId;
};

/// A product of VIP time on the recharge page; a tap opens the VIP box.
class PanelVIPMallItem final : public PanelProductItem {
public:
    QF_RTTI(PanelVIPMallItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelVIPMallItem);

    bool postAttachedFromXml() override;
    void updateUi(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product);

private:
    void onClicked() override;

    RichLabel* m_LblCurPrice = nullptr;
    RichLabel* m_LblDay = nullptr;
    Picture* m_PicItem = nullptr;
};

} // namespace qf
