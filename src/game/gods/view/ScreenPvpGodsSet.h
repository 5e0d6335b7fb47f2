#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardListRules.h"
#include "game/common/view/PanelScreen.h"
#include "game/gods/model/HandlerPvpGods.h"
#include "gui/core/WindowState.h"
#include "gui/layout/RowList.h"

#include <array>

namespace qf {

class Button;
class CardData;
class ButtonCardHeadPiece;
class ButtonHeroHeadPiece;
class List;
class MoneyButton;
class Picture;
class RichLabel;
class TabBar;
struct MsgBoxFilterMenuEvent;
struct MsgBoxSelectPvpGodsCardEvent;

/// What planting a card costs: the price of its pieces, less the discount of a recommended card.
struct PlantingPrice {
    EShopMoney money = EShopMoney::Energy;
    int32_t price = 0;
};
PlantingPrice plantingPriceOf(int32_t cardDefId);

/// One card that may be planted, with its price.
class PanelSelectCardItem final : public Panel {
public:
    QF_RTTI(PanelSelectCardItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

    void setupUi(const TS_PVP_GODS_CARD_Tag& candidate);

private:
    CardData cardOf() const;
    void onBtnBuyClicked();

    TS_PVP_GODS_CARD_Tag m_candidate{.id = -1, .defId = -1};
    RichLabel* m_RLName = nullptr;
    ButtonCardHeadPiece* m_BtnCardPiece = nullptr;
    MoneyButton* m_BtnBuy = nullptr;
    Picture* m_PicPieceActivify = nullptr;
};

/// One hero that may be planted. The set-up offers cards only, so none is ever shown.
/// A hero candidate of the set-up's hero tab. The set-up plants cards only, so its hero list stays empty.
class PanelSelectHeroItem final : public Panel {
public:
    QF_RTTI(PanelSelectHeroItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }

private:
    ButtonHeroHeadPiece* m_BtnHeroPiece = nullptr;
};

/// The resource cards of the next growth: the server's recommended cards first, then the player's own that may be
/// planted, each bought into the next free slot; the three slots; the paid refresh of the recommendations; and the
/// beginning of the growth.
class PanelPvpGodsSet final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpGodsSet, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gods_training_cards.ui";

    bool postAttachedFromXml() override;

    void setupUi();
    void upDateSelectView();

private:
    struct Slot {
        ButtonCardHeadPiece* card = nullptr;
        IWindow* picture = nullptr;
        IWindow* stars = nullptr;
        RichLabel* name = nullptr;
    };

    void onBuyConfirm(const MsgBoxSelectPvpGodsCardEvent& event);
    void onBtnReturnClicked();
    void growAndLeave();
    void onBtnSetDefenClicked();
    void beginGrowth();
    void onBtnSetRefreshClick();
    void onBtnFilterClicked();
    void onCardMenuSelected(const MsgBoxFilterMenuEvent& event);
    /// `button` is 1 for the page to the left and 2 for the one to the right, on the tab shown.
    void onBtnLeftAndRightClick(int button);
    void onRoleInfoUpdate();

    Button* m_BtnReturn = nullptr;
    RichLabel* m_LblCash = nullptr;
    RichLabel* m_LblAction = nullptr;
    RichLabel* m_LbNum = nullptr;
    Button* m_BtnRefresh = nullptr;
    TabBar* m_TbrEdit = nullptr;
    List* m_Card_List = nullptr;
    List* m_Hero_List = nullptr;
    Button* m_BtnSetDef = nullptr;
    RichLabel* m_RLSpeed = nullptr;
    std::array<Slot, kGodRuinsSlots> m_slots;
    RowList<PanelSelectCardItem> m_cards;
    RowList<PanelSelectHeroItem> m_heroes;
    /// 0 the cards, 1 the heroes.
    int m_currentTab = 0;
    CardListRules::TS_SORTPARAM_tag m_filter;
    PvpGodsValues m_config;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

class ScreenPvpGodsSet final : public PanelScreen<PanelPvpGodsSet, ScreenId::PvpGodsSet> {
public:
    QF_RTTI(ScreenPvpGodsSet, VykScreen);

protected:
    void onPostEnterScreen() override;
};

} // namespace qf
