/*
 * Ties the common shop cell to the materia shop: its cells come from that shop's list in
 * HandlerMall, and a purchase is requested by index.
 */
#pragma once

#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelBaseMallItem.h"

namespace qf {

/// A cell of the materia shop.
class PanelMateriaItem final : public PanelBaseMallItem {
public:
    QF_RTTI(PanelMateriaItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override {
        return HandlerMall::getInstance()->getMateriaShop().cells;
    }
    void buyItemWithIndex(int index) override { HandlerMall::requestMateriaShopBuy(index); }
};

} // namespace qf
