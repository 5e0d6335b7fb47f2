#pragma once

#include "game/cards/view/ButtonCards.h"
#include "game/combat/model/ICombatView.h"
#include "game/combat/view/ClonePool.h"
#include "game/combat/view/PanelCardCandidateItem.h"

namespace qf {

class List;

struct PanelCombatCandidateEvent : Event<PanelCombatCandidateEvent> {
    /// Of a card in the hand, or the one on top of the graveyard.
    QF_EVENT(CARD_HEAD_CLICKED);

    CardData card;
};

/// One side's hand, bag and graveyard. Its animations are in PanelCombatCandidateActs.cpp.
class PanelCombatCandidate : public Panel, public ICombatRowView {
public:
    QF_RTTI(PanelCombatCandidate, Panel);

    static constexpr int32_t kHandSize = 8;

    bool postAttachedFromXml() override;
    /// Shows the player's cards where the model has them.
    void reset(const CombatPlayer& player);

    // The hand

    /// The place of a position, or null.
    Picture* getPicAdore(int32_t position) const;
    PanelCardCandidateItem* findCardHead(int32_t cardId) const;
    int32_t getCardHeadIndex(int32_t cardId) const override;
    bool addCardCandidate(const CardData& card, int32_t position) override;
    bool removeCardCandidate(int32_t cardId) override;
    bool pinToCandidate(int32_t cardId) override;
    void leftPadding(const CombatPlayer& player) override;
    void updateCardsPos() override;
    void updateCardsCd(const CombatPlayer& player) override;
    void updateCardCd(int32_t position, int32_t cd) override;

    // The player's choices

    void showActiveEffects(bool show);
    /// Only that card's head takes touches; with kNoCard all do.
    void enableCardCandidates(int32_t cardId);
    /// An artifact in focus is shown raised, and no other card can be tapped meanwhile.
    void grayCardCandidates(const std::vector<int32_t>& cardIds, int32_t focusId);
    /// Shows the hint over that card for a while; kNoCard hides it.
    void paddingToCard(int32_t cardId);

    // The piles

    void setNumCardsInBag(int32_t count) override;
    Picture* getBagTop() const { return m_cardBacks[m_BagTopIndex]; }
    bool removeCardBag(int32_t cardId) override { return withdraw(*m_BagCardHead, cardId); }
    ButtonCardHead* getDeadButton() const { return m_BtnCardDead; }
    void updateDeadCard(const CombatCard* card) override;
    bool removeCardDead(int32_t cardId) override { return withdraw(*m_DeadCardHead, cardId); }
    void lockDead(bool isLocked) override;

    ActionPtr createCardFromBagToCandidateAct(const CombatCard& card, CombatSide side, int32_t position, int32_t order,
                                              int32_t remaining, ActionId id, int32_t handCount) override;
    ActionPtr createCardFromDeadToCandidateAct(const CombatCard& card, int32_t position, ActionId id) override;
    ActionPtr createCardFromCandidateToDeadAct(const CombatCard& card, ActionId id) override;
    ActionPtr createDeadShowingAct(const CombatCard& card, ActionId id);
    ActionPtr createCardFromDeadToBagAct(const CombatCard& card, ActionId id) override;
    ActionPtr createRemoveBagCardAct(const CombatCard& card, ActionId id) override;
    ActionPtr createRemoveCandidateCardAct(int32_t cardId, ActionId id) override;
    ActionPtr createCdChangeAct(int32_t position, int32_t oldCd, int32_t newCd, ActionId id) override;
    ActionPtr createLeftPaddingAct(const CombatPlayer& player, ActionId id) override;

private:
    struct BUTTON_CARD_HEAD_INFO_tag {
        int32_t index = 0;
        PanelCardCandidateItem* item = nullptr;
    };

    PanelCardCandidateItem* findCardHeadByIndex(int32_t position) const;
    /// Exchanges a position that is taken for the first free one.
    void checkCandidateIndex(int32_t& position) const;
    enum class Facing { Up, Down };
    /// The head starts on the anchor, or else on its place, turned as asked: face-down is a half turn about y, which
    /// nothing of the row undoes. A card that has a head keeps it. Null for a bad position.
    PanelCardCandidateItem* checkOutCardHead(const CardData& card, int32_t& position, const IWindow* anchor = nullptr,
                                             Facing facing = Facing::Up);
    void pinToTopPanel(PanelCardCandidateItem* head);
    /// Makes the list as long as that many heads; a list no longer than its window scrolls back to its start.
    void fitHand(size_t count);
    void raiseArtifact(const PanelCardCandidateItem& head);
    void lowerArtifact();

    /// Lays a pile's own head, showing the card, on that pile.
    void present(ButtonCardHead& head, const CombatCard& card, const IWindow* pile);
    static bool withdraw(ButtonCardHead& head, int32_t cardId);

    void onBtnCardHeadClicked(const ButtonEvent& event);
    /// The raised artifact leaves its head again when the hand has closed up.
    void onLeftPaddingStop();

    /// The backs that stack up into the bag, the lowest first.
    static constexpr size_t kCardBacks = 3;
    std::array<Picture*, kCardBacks> m_cardBacks{};
    size_t m_BagTopIndex = kCardBacks - 1;
    ButtonCardHead* m_BtnCardDead = nullptr;
    Sprite* m_SpriteLock = nullptr;
    List* m_ListCardCandidate = nullptr;
    IWindow* m_PanelCandidateCard = nullptr;
    IWindow* m_PanelContainer = nullptr;
    IWindow* m_ScrollBg = nullptr;
    IWindow* m_PanelArtifactTip = nullptr;

    ClonePool<PanelCardCandidateItem> m_headPool;
    std::map<int32_t, BUTTON_CARD_HEAD_INFO_tag> m_CardHeads;
    std::unique_ptr<ButtonCardHead> m_DeadCardHead;
    std::unique_ptr<ButtonCardHead> m_BagCardHead;
    std::unique_ptr<PanelCardCandidateItem> m_TopCardItem;

    const ActionId m_LockActionId = ActionMgr::genId();
    const ActionId m_TipActionId = ActionMgr::genId();
};

} // namespace qf
