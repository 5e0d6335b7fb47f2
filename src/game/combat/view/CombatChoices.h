#pragma once

#include "base/events/IEventDispatcher.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/records/Common.h"

#include <vector>

namespace qf {

class CardData;
class CombatPlayer;
class CombatStage;
class HeroData;

/// What the player has chosen for the coming round. A card goes onto the field at once, in the model too, and can be
/// taken back until the choices are sent. An artifact stays in the hand, and waits for its target.
class CombatChoices {
public:
    explicit CombatChoices(CombatStage& stage) : m_stage(stage) {}

    /// Forgets them; the cards stay where they are.
    void reset();
    /// Takes every chosen card back.
    void cleanTargetList();
    bool isEmpty() const { return m_TargetList.empty(); }
    /// Whether the battle waits for the player.
    static bool mayChoose();

    // A tap that chooses nothing shows the details.
    void onHandCardClicked(const CardData& card);
    void onFieldCardClicked(const CardData& card);
    void onHeroClicked(const HeroData& hero);

    /// Chooses one card or target in the player's stead. False when there is none left.
    bool chooseAny();
    /// Sends them, and closes the gaps in the hand. False if the request was refused.
    bool onContinueCombat(bool isAuto);
    void deselect() { m_SelectedCardId = kNoCard; }

    /// Marks the hand, the field and the heroes.
    void updateUi();

private:
    /// CardData::m_iTarget
    enum class TargetKind { None, OwnCard, EnemyCard, OwnHero, EnemyHero };

    static CombatPlayer& getOwnPlayer();
    static TargetKind getKindOf(int32_t targetId);
    /// Whether the selected card is an artifact in the hand.
    bool isArtifactModel() const;
    /// What the selected artifact may be aimed at; None unless one is selected.
    TargetKind getWantedKind() const;
    /// What an own artifact may be aimed at; None for any other card.
    static TargetKind getTargetKindOf(int32_t cardId);
    /// Whether the card stands on the field of the side that the kind names.
    static bool liesOnNamedSide(int32_t cardId, TargetKind kind);

    bool isReady(int32_t cardId) const;
    bool isInFront(int32_t cardId) const;
    bool isInTarget(int32_t id) const;

    void rememberHandOrder();
    void playCard(int32_t cardId);
    void selectArtifact(int32_t cardId);
    bool insertTarget(int32_t targetId);
    /// A tapped card's box shows its values as the card has them at full strength.
    static void showAtFullStrength(CardData card);
    bool aimAtRandom();
    void takeBack(int32_t cardId);
    void closeFieldGaps();
    void updateBattleCheck();

    CombatStage& m_stage;
    /// Each is a card and its target, or kNoCard.
    std::vector<KEY_VAL> m_TargetList;
    /// The hand before the round's first choice.
    std::vector<int32_t> m_HandOrder;
    /// The card played last, or the artifact that waits for its target.
    int32_t m_SelectedCardId = kNoCard;
};

} // namespace qf
