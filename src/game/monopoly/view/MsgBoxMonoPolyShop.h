#pragma once

#include "game/common/model/AskedAbout.h"
#include "game/common/view/MsgBox.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/BoardGameRewards.h"

namespace qf {

class Button;
class RichLabel;

/// A gift pack that the travelling merchant offers, with its price or "SOLD".
class PanelMonoPolyShopItem final : public Panel {
public:
    QF_RTTI(PanelMonoPolyShopItem, Panel);

    bool postAttachedFromXml() override;
    void setupUi(const RICHMAN_SHOP_ITEM& item);

private:
    void onBtnBuy();
    void askToBuy();
    void buy();
    void onBtnPreViewClicked();

    RICHMAN_SHOP_ITEM m_item;
    AskedAbout<RICHMAN_SHOP_ITEM> m_asked;
    RichLabel* m_LblName = nullptr;
    Button* m_BtnBuy = nullptr;
};

/// The travelling merchant of the board game: gift packs for sale during a game, renewed at a time or for cash.
class MsgBoxMonoPolyShop final : public MsgBox<MsgBoxMonoPolyShop> {
public:
    QF_RTTI(MsgBoxMonoPolyShop, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/monopoly_businessman.ui";

    bool postAttachedFromXml() override;
    void setupUi(const std::vector<RICHMAN_SHOP_ITEM>& goods);
    /// Fills the box with the merchant's answer and shows it.
    void showGoods(const std::vector<RICHMAN_SHOP_ITEM>& goods);

protected:
    void onShow() override;
    void onClose() override;

private:
    void onDataUpdate();
    void onCountDown();
    void onBtnHelpClicked();
    void onBtnRefreshClicked();
    void askToRefresh();
    void refresh();
    /// The goods' renewal, armed when a new goods list of the event arrives.
    void onRefresh();

    RowList<PanelMonoPolyShopItem> m_rows;
    RichLabel* m_LblTime = nullptr;
};

} // namespace qf
