#pragma once

#include "base/events/Hook.h"
#include "base/events/Subscriptions.h"
#include "game/common/model/ScreenId.h"
#include "game/common/view/MoneyButton.h"
#include "game/common/view/PanelScreen.h"
#include "game/equip/view/MateriaHead.h"
#include "gui/actions/ActionMgr.h"
#include "gui/layout/RowList.h"
#include "protocol/messages/Materia.h"

#include <array>

namespace qf {

class Button;
class PanelMaterFlopItem;
class Picture;
class PictureMarking;
class RichLabel;
struct MsgBoxEvent;

struct PanelEquipMateriaEvent : Event<PanelEquipMateriaEvent> {
    QF_EVENT(FILTER_FLOP_CARD);
};

/// The materia pool: nine face-down cards over nine prizes, bought one at a time, some for free and the rest at a
/// price that doubles; a new deal, some of them free; and the list of what the nine hold.
class PanelEquipMateriaFlop final : public ScreenPanel {
public:
    QF_RTTI(PanelEquipMateriaFlop, ScreenPanel);
    static constexpr char kLayout[] = "ui/huds/material_flop.ui";

    static constexpr size_t kCards = MsgEquipmentMaterialRPool::kCells;
    /// The card that the others gather on when they are shuffled.
    static constexpr size_t kCentreCard = 4;

    ~PanelEquipMateriaFlop() override;

    struct Hooks {
        /// The percent of the pool's price that the player pays, which the random events lower.
        Hook<int()> getPricePercent{"PanelEquipMateriaFlop.getPricePercent", [] { return PriceOptions::kFullPrice; }};
    };
    static Hooks& hooks();

    bool postAttachedFromXml() override;
    void onPreEnterScreen() override;

    /// Draws the pool as the handler holds it.
    void setupUi();
    /// The position of the buy that is under way, from 1.
    int getChosenPosition() const { return m_chosenPosition; }

private:
    struct Card {
        Button* button = nullptr;
        Picture* cover = nullptr;
        MateriaHead head;
        RichLabel* multi = nullptr;
        Picture* effect = nullptr;
        Vector3 home;
        ActionId shuffle = ActionMgr::genId();
    };

    void onCardClicked(int position);
    void onFullBagConfirmed();
    void askPrice();
    void onPriceAnswer(const MsgBoxEvent& answer);
    void payForBuy();
    void sendBuy();
    void onBtnGet();
    void sendRefresh();
    void onBtnShuffle();
    void onBtnStorageBox();

    std::array<Card, kCards> m_cards;
    RowList<PanelMaterFlopItem> m_items;
    Button* m_BtnShuffle = nullptr;
    Button* m_BtnGet = nullptr;
    RichLabel* m_RLCost = nullptr;
    Picture* m_PictureHint = nullptr;
    Picture* m_PictureMulte = nullptr;
    MateriaHead m_multHead;
    RichLabel* m_multText = nullptr;
    PictureMarking* m_PicEquipBox = nullptr;
    IWindow* m_ListItem = nullptr;
    int m_chosenPosition = 0;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

struct ScreenEquipMateriaFlop final : PanelScreen<PanelEquipMateriaFlop, ScreenId::EquipMateriaFlop> {
    QF_RTTI(ScreenEquipMateriaFlop, VykScreen);
};

} // namespace qf
