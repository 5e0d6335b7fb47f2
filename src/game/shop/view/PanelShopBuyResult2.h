#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Guard.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/PanelScreen.h"
#include "game/shop/model/DrawRules.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/CardReveal.h"
#include "protocol/records/Kinds.h"

#include <array>
#include <vector>

namespace qf {

class Button;
class DataSourceLabel;
class MoneyButton;
class Picture;
class PictureActivityFlag;
class RichLabel;
struct MsgShopBuyResult;
struct PanelCardViewEvent;

/// The page that reveals the cards of a draw and offers to draw one or five again at their prices. The card recruit
/// page buys its draws through the game-mall list; the skill draws are bought here.
class PanelShopBuyResult2 final : public ScreenPanel {
public:
    QF_RTTI(PanelShopBuyResult2, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/shop_result2.ui";

    /// What the page draws and what that costs, set before it is pushed.
    struct Setup {
        EShopMoney money = EShopMoney::None;
        int32_t price1 = 0;
        int32_t price5 = 0;
        /// A skill-draw menu, or 0 for the card draws of the game-mall list.
        int32_t menu = 0;
        /// The shop items whose discounts apply to the single draw and the draw of five.
        int32_t offItem1 = 0;
        int32_t offItem5 = 0;
    };

    /// Opens the page on a skill draw, priced by the menu's single draw and draw of five; false before the menus
    /// have come.
    static bool openSkillDraw(EShopMenu menu);
    /// The same, with the prices shown in the given money.
    static bool openSkillDraw(EShopMenu menu, EShopMoney money);
    /// Pushes the page, unless it is showing, and reveals the answer's cards.
    static void showResult(const MsgShopBuyResult& answer);

    bool postAttachedFromXml() override;
    void reset() override;
    void onPreEnterScreen() override;
    void onPostExitScreen() override;

    void setupUi(const Setup& setup);
    /// The balances and both price buttons.
    void updateUi(EShopMoney money, int32_t price1, int32_t price5);
    /// Shows the cards of a granted purchase and reveals them.
    void refresh(const MsgShopBuyResult& answer);

    bool isAnimating() const { return m_reveal.isRunning(); }
    /// The page shows a skill draw (menus 5 and 6), which it prices and buys itself.
    bool isSkillDraw() const;
    /// The back key and the return button wait for the end of a reveal.
    bool canGoBack() const { return m_bCanBack; }

private:
    struct PriceButton {
        IWindow* panel = nullptr;
        MoneyButton* button = nullptr;
        RichLabel* caption = nullptr;
        PictureActivityFlag* activity = nullptr;
        Picture* offBadge = nullptr;
        RichLabel* offLabel = nullptr;
        Button* towerMark = nullptr;
    };

    void resetMoney();
    /// Gives both price buttons their price, money, discount and random-event share.
    void showPrice(PriceButton& price, int32_t amount, int32_t offItem, int basePercent, bool keepsWindow);
    /// Brings the buy buttons back, allows leaving and reopens the queue of boxes.
    void resetButtons();
    void showMarks();
    void onRoleInfoUpdate();
    void set5StarCount();
    void showCounterOrFirstBuy();
    void onTimer();
    void drawAgain(int count);
    void buyCardSkill(size_t entry);
    void onRevealEnd();
    void onBuyEnd();
    void onCardClicked(size_t index);
    void onCardViewEvent(const PanelCardViewEvent& event);
    void refreshCards();
    CardData makeRecord(size_t index) const;

    CardReveal m_reveal;
    std::array<PriceButton, 2> m_prices{};
    RichLabel* m_LblTItle = nullptr;
    RichLabel* m_Lbl5StarCount = nullptr;
    Picture* m_PicFirstBuy = nullptr;
    Button* m_BtnReturn = nullptr;
    IWindow* m_PicGold = nullptr;
    IWindow* m_PicCoupon = nullptr;
    IWindow* m_PicCash = nullptr;
    RichLabel* m_LbGold = nullptr;
    RichLabel* m_LbCoupon = nullptr;
    RichLabel* m_LblCash = nullptr;
    DataSourceLabel* m_LblSkillScroe = nullptr;

    std::vector<int32_t> m_vecCardInsIds;
    std::vector<int32_t> m_vecCardTypeIds;
    bool m_bByInsId = true;
    bool m_bCanBack = true;
    bool m_bShowFirstBuy = false;
    EShopMoney m_eMoney = EShopMoney::None;
    int32_t m_eMenu = 0;
    int32_t m_nSkillItemId = 0;
    int32_t m_nOffItem1 = 0;
    int32_t m_nOffItem5 = 0;
    int32_t m_nPrice1 = 0;
    int32_t m_nPrice5 = 0;
    /// The random event's percent that the prices show.
    int m_shownEventPercent = DrawRules::kWholePercent;
    int64_t m_nOffStart = 0;
    int64_t m_nOffEnd = 0;
    /// While a draw is asked for and revealed, only tutorials may open boxes.
    Guard m_queueClosed;
    Guard m_timer;

    /// What it hears from senders that outlive it, for as long as it lives.
    Subscriptions m_handlerEvents{*this};
};

/// The card draw result.
class ScreenShopBuyResult final : public PanelScreen<PanelShopBuyResult2, ScreenId::ShopBuyResult> {
public:
    QF_RTTI(ScreenShopBuyResult, VykScreen);

protected:
    bool onKeyPressed(KEY_CODE key) override;
};

} // namespace qf
