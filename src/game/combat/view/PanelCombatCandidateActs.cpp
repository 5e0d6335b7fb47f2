// The animations of a side's hand, bag and graveyard.

#include "game/combat/model/CombatPlayer.h"
#include "game/combat/view/PanelCombatCandidate.h"
#include "gui/controls/List.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"

namespace qf {
namespace {

// Drawn cards leave the bag one by one, are shown beside their places, and drop into the hand together.
constexpr float kDrawInterval = 0.1f;
constexpr float kDrawRiseSeconds = 0.17f;
constexpr float kDrawShowSeconds = 0.24f;
constexpr float kDrawDropSeconds = 0.048f;
// Subtracted from y for the own side and added for the other.
constexpr float kDrawShowDistance = 107;
constexpr float kDrawShowDepth = 10;

constexpr float kBanishedPause = 0.5f;
constexpr float kCdCountSeconds = 0.18f;
/// A draw scrolls the list on to the hand's last place only once that place lies this far into the list.
constexpr float kScrollFromX = 450;

// The caller picks the sprite, but the sound is the banishing one in either case. The closing
// pause belongs to the sequence, so whatever follows this action waits 0.5 s longer.
ActionPtr createBanishAct(IWindow* head, std::string_view sprite) {
    return act::sequence(act::combine(fx::sprite(head, sprite), fx::skillSound(fx::kBanish)),
                         act::delay(kBanishedPause));
}

} // namespace

// Cards of one draw land together when order plus remaining is the same for each. With three
// cards, the first (order 0, remaining 2) rises by 0.17 s and then waits 0.44 s; the last (order
// 2, remaining 0) starts at 0.2 s, rises by 0.37 s and waits 0.24 s. Both start to drop at 0.61 s,
// counting only the rise in the first step.
ActionPtr PanelCombatCandidate::createCardFromBagToCandidateAct(const CombatCard& card, CombatSide side,
                                                                int32_t position, int32_t order, int32_t remaining,
                                                                ActionId id, int32_t handCount) {
    PanelCardCandidateItem* head = checkOutCardHead(card.getCardData(), position, getBagTop(), Facing::Down);
    if (!head)
        return nullptr;
    pinToTopPanel(head);

    // The cast to size_t would turn a negative count into a huge one, hence the floor of zero.
    // Fitting and scrolling come before the flight is worked out, because the target is read from
    // where the place stands on the screen at this moment.
    fitHand(static_cast<size_t>(std::max(handCount, 0)));
    // A longer hand shows its far end once its last place lies past the list's first places; the layout keeps the
    // scroll within the hand.
    const Picture* last = handCount > 0 ? getPicAdore(handCount - 1) : nullptr;
    if (m_PanelCandidateCard->getWidth() > m_ListCardCandidate->getWidth() && last &&
        last->getPosition().x > kScrollFromX) {
        m_ListCardCandidate->setScrollPosition(last->getPosition().x, 0, 0);
        m_ListCardCandidate->getContentSize();
    }

    const Vector3 start = head->getPosition();
    // Head and place need not share a parent, so the gap between their screen centres is added to
    // the head's own position. A head at (10, 20) centred at (100, 50) on the screen, with its
    // place centred at (300, 450), has to go to (210, 420).
    const Vector3 place = start + CoordinateUtil::getScreenPositionCenter(getPicAdore(position)) -
                          CoordinateUtil::getScreenPositionCenter(head);
    const Vector3 shown =
        place + Vector3{0, side == CombatSide::Own ? -kDrawShowDistance : kDrawShowDistance, kDrawShowDepth};
    // The card with order 0 passes null instead of a delay and starts at once.
    return fx::withId(
        id, act::sequence(
                order > 0 ? act::delay(static_cast<float>(order) * kDrawInterval) : nullptr,
                act::combine(act::load(head, "animation_chuka"), act::moveTo(head, start, shown, kDrawRiseSeconds),
                             act::sound("sound/effect/draw_card.mp3")),
                act::delay(static_cast<float>(remaining) * kDrawInterval + kDrawShowSeconds),
                act::combine(act::moveTo(head, shown, place, kDrawDropSeconds), act::sound(fx::kAddToHandSound))));
}

// Returns null, with nothing to play, when no head can be checked out for the card.
ActionPtr PanelCombatCandidate::createCardFromDeadToCandidateAct(const CombatCard& card, int32_t position,
                                                                 ActionId id) {
    PanelCardCandidateItem* head = checkOutCardHead(card.getCardData(), position, m_BtnCardDead);
    if (!head)
        return nullptr;
    // It flies within the row, face up, and stays there after its flight: it does not scroll with the hand.
    fx::raiseInto(head, this);
    fx::setDepth(head, fx::kRisenDepth);
    return fx::withId(
        id, act::sequence(fx::sprite(head, fx::kRevive), fx::moveOnto(head, getPicAdore(position), fx::kSlideSeconds)));
}

// The hand's own head makes the flight and is then hidden, and the graveyard's head takes over in
// the same spot. That second head is given the card while this action is being built, not on
// landing, and stays invisible until the flight is over.
ActionPtr PanelCombatCandidate::createCardFromCandidateToDeadAct(const CombatCard& card, ActionId id) {
    PanelCardCandidateItem* head = findCardHead(card.id);
    if (!head)
        return nullptr;
    pinToTopPanel(head);
    return fx::withId(id, act::sequence(fx::moveOnto(head, m_BtnCardDead, fx::kBurySeconds), act::show(head, false),
                                        createDeadShowingAct(card, id)));
}

// The head is filled and hidden right away; only the returned action shows it again.
ActionPtr PanelCombatCandidate::createDeadShowingAct(const CombatCard& card, ActionId id) {
    ButtonCardHead* head = m_DeadCardHead.get();
    present(*head, card, m_BtnCardDead);
    head->setVisible(false);
    return fx::withId(id, act::combine(act::show(head), act::load(head, "animation_death2")));
}

// Borrows the single head that createDeadShowingAct also uses, so building either action replaces
// the card shown by the other.
ActionPtr PanelCombatCandidate::createCardFromDeadToBagAct(const CombatCard& card, ActionId id) {
    ButtonCardHead* head = m_DeadCardHead.get();
    present(*head, card, m_BtnCardDead);
    fx::setDepth(head, fx::kRisenDepth);
    return fx::withId(id,
                      act::sequence(fx::sprite(head, fx::kRevive), fx::moveOnto(head, getBagTop(), fx::kToBagSeconds)));
}

ActionPtr PanelCombatCandidate::createRemoveBagCardAct(const CombatCard& card, ActionId id) {
    present(*m_BagCardHead, card, getBagTop());
    // A card leaving from the bag looks as the hand's cards do.
    fx::copyPose(m_BagCardHead.get(), m_headPool.getSample());
    // Centred only after the pose is copied, so that the head is measured in its final pose.
    CoordinateUtil::centerToTarget(m_BagCardHead.get(), getBagTop());
    return fx::withId(id, createBanishAct(m_BagCardHead.get(), fx::kBanish));
}

// An artifact gets the consuming sprite, any other card the banishing one.
ActionPtr PanelCombatCandidate::createRemoveCandidateCardAct(int32_t cardId, ActionId id) {
    PanelCardCandidateItem* head = findCardHead(cardId);
    if (!head)
        return nullptr;
    return fx::withId(id, createBanishAct(head, head->getCard().isArtifact() ? fx::kConsume : fx::kBanish));
}

// A change from 3 to 2 plays the falling effect and counts in green, one from 2 to 3 the rising
// effect in red. Equal values count as falling.
ActionPtr PanelCombatCandidate::createCdChangeAct(int32_t position, int32_t oldCd, int32_t newCd, ActionId id) {
    PanelCardCandidateItem* head = findCardHeadByIndex(position);
    if (!head)
        return nullptr;
    const bool rises = newCd > oldCd;
    const std::string_view effect = rises ? fx::kCoolDownUp : fx::kCoolDownDown;
    auto* label = head->getButton().find<RichLabel>("m_LblCd");
    fx::resetPulse(label);
    // Kept in a variable first because the colour has to be set before the action is moved into
    // the sequence.
    auto count = std::make_unique<ActionNumberChange>(label, oldCd, newCd, kCdCountSeconds);
    count->look.countingColor = rises ? "cs_redTxt01" : "cs_GreenTxt02";
    return fx::withId(id, act::sequence(act::combine(fx::skillSound(effect), fx::sprite(head, effect)),
                                        act::combine(std::move(count), act::load(label, "animation_costchange"))));
}

// Compares the index kept for each head with the card's present index in the player's hand, so the
// hand must have been updated before this call. If the card at 1 has left a hand of four, the
// heads at 2 and 3 slide to 1 and 2, and the head at 0 gets no action. A card no longer in the
// hand has no place to go to and stays where it is.
ActionPtr PanelCombatCandidate::createLeftPaddingAct(const CombatPlayer& player, ActionId id) {
    auto slides = act::combine();
    PanelCardCandidateItem* top = m_TopCardItem.get();
    for (const auto& [cardId, head] : m_CardHeads) {
        const int32_t position = player.getCardIndex(CardContainer::Hand, cardId);
        // The raised artifact rides on its head while the hand closes up.
        if (top->getParent() && top->getCard().m_llInsId == cardId) {
            fx::raiseInto(top, head.item);
            top->setPosition(0, -top->getHeight(), 0);
        }
        if (position != head.index && position != kNoPlace)
            slides->addAction(fx::moveOnto(head.item, getPicAdore(position), fx::kSlideSeconds));
    }
    // Registered before the slides are moved into the returned action, as the pointer is empty
    // afterwards.
    slides->registerEvent(ActionEvent::ACTION_STOPPED, this, &PanelCombatCandidate::onLeftPaddingStop);
    return fx::withId(id, std::move(slides));
}

// Takes the artifact off the head it rode on, so that it no longer depends on that head. The
// parent is checked again because the artifact may have been detached during the slide.
void PanelCombatCandidate::onLeftPaddingStop() {
    if (m_TopCardItem->getParent())
        fx::raiseInto(m_TopCardItem.get(), getParent() ? getParent() : this);
}

} // namespace qf
