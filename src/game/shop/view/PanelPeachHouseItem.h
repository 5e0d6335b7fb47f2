/*
 * Supplies the base mall cell with the gift shop's cells from HandlerMall and sends a purchase by
 * index, which is passed on unchanged as the place in that list.
 */
#pragma once

#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelBaseMallItem.h"

namespace qf {

/// A cell of the gift shop.
class PanelPeachHouseItem final : public PanelBaseMallItem {
public:
    QF_RTTI(PanelPeachHouseItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override {
        return HandlerMall::getInstance()->getPeachHouse().cells;
    }
    void buyItemWithIndex(int index) override { HandlerMall::requestPeachHouseShopBuy(index); }
};

} // namespace qf
