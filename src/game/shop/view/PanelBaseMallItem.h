#pragma once

#include "game/common/model/AskedAbout.h"
#include "game/shop/model/RefreshShops.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonReward;
class Picture;
class RichLabel;
struct MsgBoxBuyPieceEvent;

/// The cell of a shop that sells single goods from the server's list: the goods, their amount, the price with its
/// currency, a discount or sold-out tag, and the purchase. A subclass says where its list is and how to buy a cell.
class PanelBaseMallItem : public Panel {
public:
    QF_RTTI(PanelBaseMallItem, Panel);

    /// Shared by every such shop.
    static constexpr std::string_view kLayout = "ui/huds/shop_item.ui";
    static constexpr int kStrongDiscount = 80;

    bool postAttachedFromXml() override;
    /// Shows entry `index` of the list; past its end the cell keeps its empty look and its button does nothing.
    void setItemIndex(int index);
    int getItemIndex() const { return m_nItemIndex; }

protected:
    /// A cell of no shop (a spare that stands in for a missing one) has nothing to show or sell.
    virtual const std::vector<SECRET_SHOP_SLOT_EX_tag>& getMallItemList() const;
    virtual void buyItemWithIndex(int /*index*/) {}
    /// What the card and hero views that a tap on the goods opens offer: CardViewMode and MsgBoxHeroView::MODE_ bits.
    virtual uint32_t getCardViewDisplayMode() const;
    virtual uint32_t getHeroViewDiaplayMode() const;

private:
    const SECRET_SHOP_SLOT_EX_tag* entry() const;
    void resetLook();
    void showGoods(const SECRET_SHOP_SLOT_EX_tag& goods);
    void onBtnBuy();
    void onGoodsClicked();
    void onPieceConfirmed(const MsgBoxBuyPieceEvent& answer);
    void buyItem();
    /// The yes or no question, naming `price`.
    void askToBuy(int64_t price);
    void onMsgBoxConfirm();
    /// Whether the cell still offers, for sale, what the purchase under way asked about; the player is told if not.
    bool isStillOffered() const;

    int m_nItemIndex = -1;
    /// The goods that the purchase under way is about, as they were when it began.
    AskedAbout<SECRET_SHOP_SLOT_EX_tag> m_asked;
    Button* m_Btn = nullptr;
    Picture* m_Picture = nullptr;
    Picture* m_PicItem = nullptr;
    Button* m_BtnItem = nullptr;
    RichLabel* m_RichLabel = nullptr;
    ButtonReward* m_BtnCardHead = nullptr;
    RichLabel* m_LblItemNum = nullptr;
    RichLabel* m_LblGoldNum = nullptr;
    Picture* m_PicBg = nullptr;
    IWindow* m_panelDiscountHot = nullptr;
    Picture* m_PicDiscount = nullptr;
    RichLabel* m_LblDiscount = nullptr;
};

} // namespace qf
