#pragma once

#include "base/events/Subscriptions.h"
#include "game/common/view/MsgBox.h"
#include "protocol/messages/SkyGate.h"

#include <array>

namespace qf {

class Button;
class ButtonHeroHeadPiece;
class Picture;
class RichLabel;
struct HandlerSkyGateEvent;
struct MsgBoxBuyPieceEvent;

/// A cell's touch: the number of the goods that it stands for.
struct PanelSkyGateBuffEvent : Event<PanelSkyGateBuffEvent> {
    static constexpr Name BTN_CLICK{"BTN_CLICKED"};

    int index = 0;
};

/// A ladder buff on sale, for a shop that no screen shows yet.
class PanelSkyGateBuff final : public Panel {
public:
    QF_RTTI(PanelSkyGateBuff, Panel);

    bool postAttachedFromXml() override;
    void setDes(std::string_view text);
    void setIcon(std::string_view pieceId);
    void setScore(int score);
    void setBtnEnable(bool enabled);

private:
    int m_index = 0;
    RichLabel* m_LblMoney = nullptr;
    Picture* m_PicItem = nullptr;
    RichLabel* m_LblCurPrice1 = nullptr;
    Button* m_Button = nullptr;
};

/// Hero pieces for sale in the piece shop, with their price and a discount or sold-out badge. Buying asks first.
class PanelSkyGateExItem final : public Panel {
public:
    QF_RTTI(PanelSkyGateExItem, Panel);

    bool postAttachedFromXml() override;
    void setIndex(int index) { m_index = index; }
    void setPieceId(int heroId, int count);
    /// The rate is the share of the price, in percent; from 1 to 99 it shows as a discount.
    void setBuyCost(int price, int rate, bool soldOut);

private:
    void onExBtn();
    void onHeroBtnClick();
    void onBuyConfirm(const MsgBoxBuyPieceEvent& event);

    int m_index = 0;
    int m_heroId = 0;
    int m_count = 0;
    int m_price = 0;
    /// The purchase box's answer, while it is open for this cell.
    Subscriptions m_confirm{*this};

    RichLabel* m_LblCost = nullptr;
    Button* m_BtnExchange = nullptr;
    RichLabel* m_LblVipTitle = nullptr;
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
    Picture* m_PicDiscount = nullptr;
    RichLabel* m_LblDiscount = nullptr;
    RichLabel* m_LblCount = nullptr;
};

/// The sky gate's piece shop, paid in sky-gate score.
class MsgBoxSkyGateExchange final : public MsgBox<MsgBoxSkyGateExchange> {
public:
    QF_RTTI(MsgBoxSkyGateExchange, PanelModal);
    static constexpr std::string_view kLayout = "ui/huds/tianguan_jifen.ui";
    static constexpr int kNumCells = 4;

    struct ItemPlace {
        int groupSize = 0;
        int place = -1; ///< Negative for no goods.
    };
    /// Goods 0 to 2 are the first group, 3 to 9 the second.
    static ItemPlace getRealItemIndex(int goods);
    /// The share of the price that the goods are sold at: the discount is kept by the place inside the group, so the
    /// first goods of each group share one; 0 beyond the list.
    static int rateOf(const MsgZetaPieceShopStatRes& shop, int place);

    bool postAttachedFromXml() override;
    void refreshSkyGateScore(int /*score*/) {}
    int getBuyIndex() const { return m_buyIndex; }

protected:
    void onShow() override;

private:
    void onExchange(const PanelSkyGateBuffEvent& event);
    void onPieceShopInfo(const HandlerSkyGateEvent& event);
    void onPieceShopBuy(const HandlerSkyGateEvent& event);

    MsgZetaPieceShopStatRes m_shopState;
    int m_shownScore = 0;
    int m_buyIndex = -1;
    std::array<PanelSkyGateExItem*, kNumCells> m_items{};
    RichLabel* m_LblScore = nullptr;
    RichLabel* m_TimeLbl1 = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
