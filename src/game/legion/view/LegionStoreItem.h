/*
 * Supplies the shared mall cell with the guild store's goods and passes a purchase on by its
 * index, both through the guild handler, so the cell keeps no goods itself.
 */
#pragma once

#include "game/legion/model/HandlerLegion.h"
#include "game/shop/view/PanelBaseMallItem.h"

namespace qf {

/// One goods of the guild store.
class LegionStoreItem final : public PanelBaseMallItem {
public:
    QF_RTTI(LegionStoreItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override {
        return HandlerLegion::getInstance()->getStoreItemList();
    }
    void buyItemWithIndex(int index) override { HandlerLegion::getInstance()->buyLegionStoreItem(index); }
};

} // namespace qf
