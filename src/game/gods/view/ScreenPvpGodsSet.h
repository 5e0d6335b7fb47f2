#pragma once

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
class PanelSelectHeroItem final : public Panel {
public:
    QF_RTTI(PanelSelectHeroItem, Panel);

    bool postAttachedFromXml() override;
    void resetWindowState(uint32_t state) override { Panel::resetWindowState(state | WINDOW_STATE_KEEP_XML); }
};

/// The resource cards of the next growth: the server's recommended cards first, then the player's own that may be
/// planted, each bought into the next free slot; the three slots; the paid refresh of the recommendations; and the
/// beginning of the growth.
class PanelPvpGodsSet final : public ScreenPanel {
public:
    QF_RTTI(PanelPvpGodsSet, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/gods_training_cards.ui";

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override { setupUi(); }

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
    void onBtnLeftAndRightClick(int step);
    void onRoleInfoUpdate();

    Button* m_BtnReturn = nullptr;
    RichLabel* m_LblCash = nullptr;
    RichLabel* m_LblAction = nullptr;
    RichLabel* m_LbNum = nullptr;
    Button* m_BtnRefresh = nullptr;
    List* m_Card_List = nullptr;
    Button* m_BtnSetDef = nullptr;
    RichLabel* m_RLSpeed = nullptr;
    std::array<Slot, kGodRuinsSlots> m_slots;
    RowList<PanelSelectCardItem> m_cards;
    CardListRules::TS_SORTPARAM_tag m_filter;
    PvpGodsValues m_config;
};

class ScreenPvpGodsSet final : public PanelScreen<PanelPvpGodsSet, ScreenId::PvpGodsSet> {
public:
    QF_RTTI(ScreenPvpGodsSet, VykScreen);

protected:
    void onPostEnterScreen() override;
};

} // namespace qf
