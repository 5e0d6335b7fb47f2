#pragma once

#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/activity/view/ActivityTabView.h"
#include "gui/core/Panel.h"
#include "gui/layout/RowList.h"

namespace qf {

class Button;
class ButtonReward;
class List;
class Picture;
class RichLabel;
class Sprite;
struct RichLabelEvent;

/// Shows the cards that a draw of the fund can give, or first asks the server for them.
void previewFundDraw(int32_t drawId);

/// One fund product: its price and return, its bonus, and the purchase or claim it allows now. It holds the
/// product's id, never the record, which each answer of the server replaces.
class PanelFinancialItem final : public Panel {
public:
    QF_RTTI(PanelFinancialItem, Panel);

    bool postAttachedFromXml() override;

    void setData(const HandlerFinancial::Product& product);
    /// Rewrites the countdown of a waiting product.
    void onTimer();
    int32_t getProductId() const { return m_productId; }

private:
    void onBtnClaim();
    void onBtnPurchase();
    /// The money check has passed for this product.
    static void onPurchaseConfirm(int32_t productId);

    RichLabel* m_RLName = nullptr;
    RichLabel* m_RLPrice = nullptr;
    RichLabel* m_RLAccumulativeRevenue = nullptr;
    RichLabel* m_RLRebateRate = nullptr;
    RichLabel* m_RLSingleRebate = nullptr;
    RichLabel* m_RLExtraBonus = nullptr;
    ButtonReward* m_PanelReward = nullptr;
    RichLabel* m_RLProgress = nullptr;
    Button* m_BtnClaim = nullptr;
    Sprite* m_Sprite = nullptr;
    Button* m_BtnPurchase = nullptr;
    Picture* m_PicDone = nullptr;
    Picture* m_Pic5Star = nullptr;
    Picture* m_Pic4Star = nullptr;
    int32_t m_productId = 0;
};

/// The hub's fund tab: the time left to buy, the top product's bonus card, and a row a product. It turns the fund's
/// purchases and claims into notices.
class PanelFinancial final : public Panel, public ActivityTabView {
public:
    QF_RTTI(PanelFinancial, Panel);

    bool postAttachedFromXml() override;

    bool isOffered() const override;
    int32_t getMarking() const override;
    void enterTab(TAB_ID /*tab*/) override { enterView(); }
    bool tick() override;

    void enterView();
    void updateUi();
    void updatePurchaseTime();

private:
    void onFinancialStateUpdate();
    void onPurchaseSucceed(const HandlerFinancialEvent& event);
    void onFirstClaim(const HandlerFinancialEvent& event);
    void onMiddleClaim(const HandlerFinancialEvent& event);
    void onLastClaim(const HandlerFinancialEvent& event);
    void onBonusCardsPreview(const HandlerFinancialEvent& event);
    void onLinkClicked(const RichLabelEvent& event);
    void onBtnHelp();

    RichLabel* m_RLPurchaseTime = nullptr;
    RichLabel* m_RLReward = nullptr;
    List* m_List = nullptr;
    RowList<PanelFinancialItem> m_rows;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
