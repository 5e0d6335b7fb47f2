#pragma once

#include "base/events/Subscriptions.h"
#include "game/cards/model/CardData.h"
#include "game/common/model/Guard.h"
#include "gui/core/Panel.h"

#include <array>

namespace qf {

class ButtonCard;
class CardFastList;
class MoneyButton;
class PanelSkillUpgradeItem;
class Particle;
class Sprite;
class ToggleButton;
struct FastListEvent;
struct PanelCardSelectEvent;

/// The skill tab: one of a card's skills gains the experience of the skill cards that it consumes, and may rise. The
/// result plays in two stages, and the tab takes no input until the card's animation has ended.
class PanelSkillUpgrade final : public Panel {
public:
    QF_RTTI(PanelSkillUpgrade, Panel);

    static constexpr int kSlots = 4;
    static constexpr int kNoCard = 0;

    bool postAttachedFromXml() override;

    /// Nothing changes for the card that it shows; another one empties the materials and selects a slot afresh.
    void setUpgradeCardId(int cardId);
    void reset();
    void refresh();
    const CardData& getCardData() const { return m_card; }
    void setSelectSkillIdx(int slot);

    int getCardId() const { return m_cardId; }
    int getSelectedSlot() const { return m_selected; }
    bool isBusy() const { return static_cast<bool>(m_busy); }

private:
    bool takesInput() const { return !m_busy; }
    std::vector<int> materialIds() const;
    int selectedSkillId() const { return m_card.getSkillId(m_selected); }

    void updateSlots(bool choosesSlot);
    bool showSlot(int slot);
    void updateMaterials();
    void clearMaterials();

    void onSelectCard();
    void onSelectMaterials();
    void onCardSelected(const PanelCardSelectEvent& event);
    void onMaterialsSelected(const PanelCardSelectEvent& event);
    void onMaterialClicked(const FastListEvent& event);
    void onBtnUpgradeClicked();
    void sendRequest();
    void onSkillUpgrade();
    void playSecondStage();
    void onCardSpriteStop();

    int m_cardId = kNoCard;
    CardData m_card;
    int m_selected = 0;
    int m_skillBeforeRequest = CardData::kNoSkill;
    bool m_reduced = false;
    Guard m_busy;

    ButtonCard* m_BtnCardUpgrade = nullptr;
    MoneyButton* m_BtnUpgrade = nullptr;
    Particle* m_Particle2 = nullptr;
    ToggleButton* m_BtnSelectMatera = nullptr;
    ToggleButton* m_BtnSelectUpgradeCard = nullptr;
    IWindow* m_PanelMat = nullptr;
    CardFastList* m_ListMateria = nullptr;
    Sprite* m_SpriteCard = nullptr;
    std::array<PanelSkillUpgradeItem*, kSlots> m_slots{};

    /// Its registrations with other senders, which end with it.
    Subscriptions m_handlerEvents{*this};
};

} // namespace qf
