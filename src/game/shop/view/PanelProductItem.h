#pragma once

#include "game/shop/model/HandlerRecharge.h"
#include "gui/core/Panel.h"

#include <string_view>

namespace qf {

class Button;
class Picture;
class RichLabel;

/// What every product cell of the recharge page has: the price button, which takes the host store's own price once it
/// knows it, the tag of a bonus or a favourite, and the badge of a money box that the product fills. A tap anywhere
/// on the cell is its click.
class PanelProductItem : public Panel {
public:
    QF_RTTI(PanelProductItem, Panel);

    /// The host store's own price, once it knows it.
    void setCurrency();
    const HandlerRecharge::RECHARGE_ORDER_INFO_tag& getProduct() const { return m_product; }

protected:
    /// Binds the shared controls; the derived cell binds the rest.
    void bindProduct();
    /// Keeps the product and shows its price.
    void showProduct(const HandlerRecharge::RECHARGE_ORDER_INFO_tag& product);
    /// The tag as the product's flag says: `bonusKey` for a bonus, "MALL_HOT" for a favourite, else none.
    void showFlagTag(std::string_view bonusKey);
    virtual void onClicked() = 0;

    HandlerRecharge::RECHARGE_ORDER_INFO_tag m_product;
    Picture* m_PicTag = nullptr;
    RichLabel* m_RichLabel = nullptr;
    Button* m_Btn = nullptr;
    Picture* m_PicMoneyBox = nullptr;
};

} // namespace qf
