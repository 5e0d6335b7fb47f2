#pragma once

#include "game/common/view/MsgBox.h"
#include "game/shop/view/RefreshShopBox.h"

#include <array>

namespace qf {

class GridList;
struct HandlerCommonEvent;

/// A cell of the crusade's store.
class CrusadeStoreItem final : public PanelBaseMallItem {
public:
    QF_RTTI(CrusadeStoreItem, PanelBaseMallItem);

protected:
    const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const override;
    void buyItemWithIndex(int index) override;
    uint32_t getCardViewDisplayMode() const override;
    uint32_t getHeroViewDiaplayMode() const override;
};

/// The crusade's store: up to eight goods for crusade points, the time until the server replaces them, and a refresh
/// bought by the day.
class MsgBoxCrusadeStore final : public MsgBox<MsgBoxCrusadeStore, RefreshShopBox> {
public:
    QF_RTTI(MsgBoxCrusadeStore, RefreshShopBox);
    static constexpr std::string_view kLayout = "ui/huds/crusade_store.ui";

    /// Nothing: the box shows the handler's latest list.
    struct Data {};

    bool postAttachedFromXml() override;
    void setupUi(const Data& /*data*/) {}

private:
    void onShow() override;
    void onStoreUpdate();
    void resetTimeLabel();
    void onBtnRefresh() override;
    void onPurchase(const HandlerCommonEvent& purchase);

    static constexpr size_t kNumCells = 8;

    GridList* m_GridList = nullptr;
    /// The layout's cells, in order: cell i shows row i of the store while the list has one.
    std::array<CrusadeStoreItem*, kNumCells> m_cells{};
};

} // namespace qf
