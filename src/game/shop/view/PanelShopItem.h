#pragma once

#include "base/events/IEvent.h"
#include "game/shop/model/HandlerMall.h"
#include "gui/core/Panel.h"

#include <cstdint>
#include <vector>

namespace qf {

class Button;
class Picture;
class PictureActivityFlag;
class PictureRandomEvent;
class RichLabel;

struct PanelShopItemEvent : Event<PanelShopItemEvent> {
    /// The sender is the cell whose purchase button was pressed.
    QF_EVENT(BTN_CLICKED);
};

/// One shop menu of the card recruit page: its offer, what it is paid in, and the button that leads to the draw.
/// The list asks it the prices and chooses the entry that is bought.
class PanelShopItem final : public Panel {
public:
    QF_RTTI(PanelShopItem, Panel);
    QF_COPIED_FROM_LAYOUT_STATE(PanelShopItem);

    bool postAttachedFromXml() override;

    void initWithMenuItem(const HandlerMall::ShopMenu& menu);
    /// Shows the tag of the first draw of five, which is sure to hold a five-star card.
    void show5Tag(bool shown);
    /// The purchase button is off while a purchase runs.
    void setItemBuyState(bool buying);

    int32_t getMenuId() const { return m_nMenuId; }
    /// The money of the cell as the money check knows it: gold, cash and scrolls as they are, every other kind
    /// kUnheldMoney.
    EShopMoney getItemMoneyType() const;
    int32_t getItemPrice1() const;
    int32_t getItemPrice5() const;
    int32_t getCurItemPrice(int count) const { return count == 1 ? getItemPrice1() : getItemPrice5(); }
    /// Chooses the single draw for a count of 1, else the draw of five if the menu has one.
    void setItemCurNum(int count);
    /// The entry chosen for the purchase, or kNoItem.
    int32_t getCurItemId() const { return m_nCurItemId; }

    static constexpr int32_t kNoItem = -1;
    /// A money that no balance of the player's holds: a draw in it is never paid.
    static constexpr EShopMoney kUnheldMoney = static_cast<EShopMoney>(24);

private:
    void setItemVec(const std::vector<HandlerMall::ShopMenu::MenuItem>& items);
    void setItemMoney(EShopMoney money);
    void setMenuItemMoney(EShopMoney money);
    void setContent(std::string_view numbers, std::string_view textKey);
    void onBtnView();

    EShopMoney m_eMoney = EShopMoney::None;
    int32_t m_nMenuId = 0;
    std::vector<int32_t> m_vecItemIds;
    int32_t m_nCurItemId = kNoItem;
    std::vector<int32_t> m_vecPrices;

    Picture* m_PicItemBg = nullptr;
    Picture* m_PicItemBg1 = nullptr;
    Picture* m_PicTitleBg = nullptr;
    RichLabel* m_LbTitle = nullptr;
    Picture* m_ItemIconBg = nullptr;
    Button* m_BtnPurchase0 = nullptr;
    Picture* m_MoneyIcon = nullptr;
    RichLabel* m_LbPrice = nullptr;
    Picture* m_tag = nullptr;
    RichLabel* m_LblTag = nullptr;
    Button* m_BtnTowerAddition = nullptr;
    PictureActivityFlag* m_Picture1 = nullptr;
    PictureRandomEvent* m_Picture2 = nullptr;
};

} // namespace qf
