#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/mining/model/HandlerOre.h"
#include "game/shop/view/PanelBaseMallItem.h"
#include "gui/layout/RowList.h"

namespace qf {

/// A good of the ore store.
class PanelOreStoreItem final : public PanelBaseMallItem {
public:
    QF_RTTI(PanelOreStoreItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override {
        return HandlerOre::getInstance()->getOreStore();
    }
    void buyItemWithIndex(int index) override { HandlerOre::getInstance()->requestOreStoreBuy(index); }
};

/// The ore store, whose goods cost the ore score that selling the mine's rewards brings.
class MsgBoxOreStore final : public MsgBox<MsgBoxOreStore> {
public:
    QF_RTTI(MsgBoxOreStore, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/ore_store.ui";

    bool postAttachedFromXml() override;

protected:
    void onShow() override;

private:
    void onStoreUpdate();

    RowList<PanelOreStoreItem> m_goods;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
