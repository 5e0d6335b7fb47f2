#pragma once

#include "game/cards/view/ButtonCards.h"
#include "game/combat/model/CombatTypes.h"
#include "game/combat/view/BuffIcons.h"
#include "game/combat/view/ClonePool.h"
#include "gui/controls/Picture.h"

namespace qf {

class CombatPlayer;
class ScrollContainer;
struct CombatCard;

/// A place on the field. It cracks when a summoned card lands on it.
class PictureCardSlot : public Picture {
public:
    QF_RTTI(PictureCardSlot, Picture);

    bool postAttachedFromXml() override;
    void reset();
    ActionPtr createCardCrackerAct();

private:
    Picture* m_PicCracker = nullptr;
    const ActionId m_CrackerActionId = ActionMgr::genId();
};

/// The scrolling field: its places, and the buttons of the cards that stand on them. A button rests in the field, and
/// flies in the top layer, which is the whole battle panel.
class BattleField {
public:
    static constexpr int32_t kPlacesPerSide = 15;
    static constexpr std::string_view MOVING_OFFSET_Z_KEY = "moving_offset_z";

    struct BUTTON_CARD_INFO_tag {
        ButtonCard* button = nullptr;
        CombatSide player{};
        /// Its place, which lags behind the model until the next left padding.
        int32_t index = 0;
        BuffIcons buffs;
    };
    using Cards = std::map<int32_t, BUTTON_CARD_INFO_tag>;

    void bind(IWindow& panel, const Callback<ButtonEvent&>& onCardClicked);
    /// Empties it, and goes back to the first page.
    void reset();

    ScrollContainer& getLayer() const { return *m_ScrollBattle; }
    /// Null for a place that there is not.
    PictureCardSlot* getSlot(CombatSide side, int32_t index) const;
    /// How far a card rises on its way from the hand.
    float getFlightDepth() const;

    // Cards

    /// The button starts in the top layer, on the anchor. A card that has one keeps it. Null for a bad place.
    ButtonCard* checkOutCard(const CombatCard& card, CombatSide side, const IWindow* anchor, int32_t index);
    /// Puts the card to rest on the next free place.
    void addCard(CombatSide side, const CombatCard& card);
    void removeCard(int32_t cardId);
    void updateBattleCard(const CombatCard& card);
    bool pinToBattle(int32_t cardId);
    bool pinToTop(int32_t cardId);

    const Cards& getCards() const { return m_BattleCards; }
    BUTTON_CARD_INFO_tag* findCardInfoInBattle(int32_t cardId);
    ButtonCard* findButton(int32_t cardId) const;
    int32_t getBattleCardIndex(int32_t cardId) const;
    int32_t getNextCardIndex(CombatSide side) const;

    // Closing gaps and changing the order

    /// Slides each card whose place in the model is another.
    ActionPtr createSlideAct(CombatSide side, const CombatPlayer& player) const;
    /// Takes the places from the model; `updateBattleCardsPos` then puts the buttons there.
    void leftPaddingBattle(CombatSide side, const CombatPlayer& player);
    /// Gives each card of the model's field its place there; a card that has left it keeps its old place.
    void updateBattleCardsIndex(const CombatPlayer& player, CombatSide side);
    void updateBattleCardsPos(CombatSide side);

    // Pages

    int32_t getScreenIndex() const;
    void scrollToCard(int32_t cardId);
    void scrollToStart();
    void enableBattleScrolling(bool isEnabled);
    void enableBattleCliping();
    ActionPtr createScrollScreenAct(int32_t page);

private:
    const IWindow* getFirstSlot(int32_t page) const;
    bool pinTo(int32_t cardId, IWindow* layer);

    IWindow* m_topLayer = nullptr;
    ScrollContainer* m_ScrollBattle = nullptr;
    std::array<PictureCardSlot*, 2 * kPlacesPerSide> m_slots{};
    ClonePool<ButtonCard> m_buttons;
    Cards m_BattleCards;
};

} // namespace qf
