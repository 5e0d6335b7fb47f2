#pragma once

#include "game/activity/model/CardEventRecords.h"
#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"
#include "gui/core/Panel.h"

namespace qf {

class Button;
class ButtonCardHead;
class ButtonHeroHead;
class RichLabel;
class Sprite;
struct PanelCardSelectEvent;

/// Raised by a head of the collection row on itself when the player picks its collection.
struct CollectionHeadItemEvent : Event<CollectionHeadItemEvent> {
    QF_EVENT(CARD_SELECTED);
};

/// One card or hero of a collection: its target in the row of collections, or a requirement with its count and the
/// button that chooses cards for its plan.
class CollectionHeadItem final : public Panel {
public:
    QF_RTTI(CollectionHeadItem, Panel);

    bool postAttachedFromXml() override;

    void setCollectItemInfo(const FORMULA_INFO_tag& formula);
    void setCountText();
    void shine(bool shown);
    void setCardGrayMode(bool gray);
    /// The cards that the player would pick by default for what remains, in ascending order.
    std::vector<int32_t> getSelectedInsIds() const;

    int32_t getCollectionId() const { return m_collectionId; }
    int32_t getSlot() const { return m_slot; }
    int32_t getPicked() const { return m_picked; }
    int32_t getRemaining() const { return m_remaining; }

private:
    std::set<int> defaultPick() const;
    /// A requirement, or a head with a count, opens the details; a head of the row picks its collection.
    bool showsDetails() const;
    void onBtnCardClicked();
    void onBtnHeroClicked();
    void onBtnSelectClicked();
    void openPicker();
    void onSelectedCard(const PanelCardSelectEvent& event);
    void onCollectionUpdate();

    ButtonCardHead* m_BtnCardHead = nullptr;
    ButtonHeroHead* m_BtnHeroHead = nullptr;
    Sprite* m_SpriteLiuGuang = nullptr;
    RichLabel* m_LblCount = nullptr;
    Button* m_BtnSelect = nullptr;

    int32_t m_plan = 0;
    int32_t m_remaining = 0;
    int32_t m_picked = 0;
    int32_t m_needed = 0;
    int32_t m_typeId = 0;
    int32_t m_collectionId = 0;
    int32_t m_slot = 0;
    CardData m_card;
    HeroData m_hero;
};

} // namespace qf
