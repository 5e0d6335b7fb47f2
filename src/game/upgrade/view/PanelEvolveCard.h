#pragma once

#include "base/events/Subscriptions.h"
#include "game/upgrade/model/EvolveRules.h"
#include "gui/actions/ActionMgr.h"
#include "gui/core/Panel.h"
#include "gui/core/WindowPropCache.h"

#include <array>

namespace qf {

class Button;
class ButtonCard;
class CardData;
class PanelDungeonMaterItem;
class RichLabel;
struct PanelCardSelectEvent;

/// The evolution tab: a card that can evolve, how it will be, what it takes, and the button that evolves it.
class PanelEvolveCard final : public Panel {
public:
    QF_RTTI(PanelEvolveCard, Panel);

    static constexpr int kNoCard = -1;
    static constexpr int kMaterialCells = 4;

    bool postAttachedFromXml() override;

    /// kNoCard empties the tab. A card that cannot evolve empties it too.
    void updateEvolveCardId(int card);
    void reset();
    void onEnter();
    void onExit();

    int getCardId() const { return m_cardInsId; }

private:
    void setAutoUpdateMater(bool follows);
    void updateEvolveMaterials();
    void updateCoins();
    bool checkEvolveMeterialsEnough() const;
    bool checkEvolveCardCostEnough(int cost, int evolvedCost);
    void showEvolveMsgBox(EvolveRefusal refusal);
    void playEvolveAct();
    void stopEvolveAct();

    void onBtnEvolveSelectCardClicked();
    void onEvolveSelectedCard(const PanelCardSelectEvent& event);
    void onBtnEvolveCardClicked();
    void onEvolvedResult(const struct HandlerCardEvolveEvent& event);
    void onEvolveResetPanel();

    int m_cardInsId = kNoCard;
    int m_cardTypeId = 0;
    int m_cost = 0;
    int m_materialCount = 0;
    std::string m_deckText;
    const ActionId m_evolveActionId = ActionMgr::genId();
    WindowPropCache m_props;

    std::array<PanelDungeonMaterItem*, kMaterialCells> m_materials{};
    IWindow* m_PanelUnSelect = nullptr;
    Button* m_BtnEvolve = nullptr;
    IWindow* m_PanelSelected = nullptr;
    IWindow* m_PanelEvolveInfo = nullptr;
    RichLabel* m_LblLevelFrom = nullptr;
    RichLabel* m_LblDonanceFrom = nullptr;
    RichLabel* m_LblLevelTo = nullptr;
    RichLabel* m_LblDominanceTo = nullptr;
    ButtonCard* m_BtnCardEvolveBefore = nullptr;
    ButtonCard* m_BtnCardEvolveAfter = nullptr;

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
