#pragma once

#include "base/events/Subscriptions.h"
#include "game/deck/view/DeckTotalsRow.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class Button;
class ButtonCard;
class ButtonHero;
class Picture;
class RichLabel;
class Sprite;
struct HandlerRoleEvent;

/// One of the player's saved decks, as it stands: its hero, its cards or its artifacts, and their totals.
class PanelDeckView final : public Panel {
public:
    QF_RTTI(PanelDeckView, Panel);
    using DECK_MODE_TYPE = GameDefine::DECK_MODE_TYPE;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    bool postAttachedFromXml() override;
    /// Listens to the player only while it is shown, and shows the deck afresh each time.
    bool setVisible(bool visible) override;

    void updateUi(int groupId);
    /// Plays the effect of a place that has opened since the last deck was shown.
    void onSoltUnLockEff();

    DECK_MODE_TYPE getMode() const { return m_mode; }
    void setMode(DECK_MODE_TYPE mode) { m_mode = mode; }
    INSTANCE_SRC getSource() const { return m_source; }
    void setSource(INSTANCE_SRC source) { m_source = source; }

    int getTotalPower() const { return getTotals().power; }
    int getTotalAtk() const { return getTotals().attack; }
    int getTotalHp() const { return getTotals().hp; }
    int getTotalCost() const;

private:
    struct Slot {
        IWindow* panel = nullptr;
        ButtonCard* m_BtnCard = nullptr;
        Picture* m_PicLock = nullptr;
        RichLabel* m_LblLevel = nullptr;
        Button* m_BtnEditDeck = nullptr;
        Sprite* m_Sprite = nullptr;
    };

    bool showsArtifacts() const { return m_mode == DECK_MODE_TYPE::ViewArtifacts; }
    DeckRules::Ids getIds(bool ofArtifacts, INSTANCE_SRC source) const;
    DeckTotals getTotals() const;
    void refresh() { updateUi(m_groupId); }
    void updateSlots();
    void updateHero();
    void updateButtons();

    void onRoleUpdate(const HandlerRoleEvent& event);
    void onBtnCardClicked(const ButtonCard& button);
    void onBtnHeroClicked();
    void onCardCallBackClicked() { refresh(); }
    void onHeroCallBackclicked() { refresh(); }
    void onBtnEditClicked();
    void onBtnViewClicked();
    void onBtnEquipViewClicked();

    int m_groupId = 1;
    DECK_MODE_TYPE m_mode = DECK_MODE_TYPE::ViewCards;
    INSTANCE_SRC m_source = GameDefine::INSTANCE_SRC_ROLE;
    int m_unlockedSlots = 0;

    std::array<Slot, DeckRules::kMaxSlots> m_slots{};
    DeckTotalsRow m_totals;
    ButtonHero* m_BtnHero = nullptr;
    Button* m_BtnEdit = nullptr;
    Button* m_BtnView = nullptr;
    Button* m_BtnEquipView = nullptr;
    Subscriptions m_modelListeners{*this};
};

} // namespace qf
