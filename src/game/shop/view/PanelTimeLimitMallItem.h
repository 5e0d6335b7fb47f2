#pragma once

#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/PanelBaseMallItem.h"

namespace qf {

/// A cell of the secret shop, shown as the time-limited shop.
class PanelTimeLimitMallItem final : public PanelBaseMallItem {
public:
    QF_RTTI(PanelTimeLimitMallItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override {
        return HandlerMall::getInstance()->getSecretShop().cells;
    }
    void buyItemWithIndex(int index) override { HandlerMall::buySecretShopItem(index); }
};

} // namespace qf
