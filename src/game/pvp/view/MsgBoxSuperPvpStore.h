#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "game/shop/view/RefreshShopBox.h"

namespace qf {

/// A goods cell of the peak arena's store.
class PanelSuperPvpStoreItem final : public PanelBaseMallItem {
public:
    QF_RTTI(PanelSuperPvpStoreItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override;
    void buyItemWithIndex(int index) override;
};

/// The peak arena's own store: six goods for arena coins, the time until the server replaces them, and a paid
/// refresh.
class MsgBoxSuperPvpStore final : public MsgBox<MsgBoxSuperPvpStore, RefreshShopBox> {
public:
    QF_RTTI(MsgBoxSuperPvpStore, RefreshShopBox);
    static constexpr std::string_view kLayout = "ui/huds/super_pvp_store.ui";
    static constexpr size_t kCells = 6;

    bool postAttachedFromXml() override;

private:
    void onShow() override;
    void onSuperPvpStoreUpdate();
    void resetTimeLabel();
    void onBtnRefresh() override;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

/// Asks for the store's goods and shows the box.
void openSuperPvpStore();

} // namespace qf
