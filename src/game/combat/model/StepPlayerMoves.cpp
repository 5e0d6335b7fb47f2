// The steps that move cards.

#include "base/Log.h"
#include "game/cards/model/CardData.h"
#include "game/combat/model/StepPlayer.h"
#include "gui/actions/Actions.h"

#include <algorithm>

namespace qf {

using enum CardContainer;

// Finds the owner by the card and not by the step's side, because the cards of one step may belong
// to both players. On null the callers queue nothing for that card.
CombatCard* StepPlayer::move(int32_t cardId, CardContainer from, CardContainer to) {
    CombatPlayer& owner = m_data.getPlayer(m_data.getPlayerIndexByCardId(cardId));
    if (!(to == All ? owner.removeCard(cardId, from) : owner.moveCard(cardId, from, to))) {
        logError("battle operation %d: card %d is not in container %d", static_cast<int>(m_step.op), cardId,
                 static_cast<int>(from));
        return nullptr;
    }
    CombatCard* card = owner.getCardById(cardId);
    // A card that enters the bag or the hand, or leaves the graveyard, loses what the battle did
    // to it. One that falls from the field keeps its numbers while it lies in the graveyard.
    if (to == Bag || to == Hand || from == Dead)
        card->resetAll();
    return card;
}

// The numbers are read when the phase runs, but the model has moved the card by then. Where a
// handler queues this, before or after the flight, decides only when the piles change on the
// screen.
void StepPlayer::showPiles() {
    then([this] {
        row().setNumCardsInBag(player().getNumCards(Bag));
        row().updateDeadCard(player().getLastDeadCard());
    });
}

// Into the hand

void StepPlayer::draw() {
    // All cards move in the model before the phase runs, so its counts include them. A card that
    // is not in the bag is left out of the flights.
    std::vector<const CombatCard*> cards;
    for (const int32_t id : m_step.cardIds) {
        if (const CombatCard* card = move(id, Bag, Hand))
            cards.push_back(card);
    }

    show([this, cards] {
        const auto count = static_cast<int32_t>(cards.size());
        const int32_t handCount = player().getNumCards(Hand);
        ActionPtr all;
        for (int32_t order = 0; order < count; ++order) {
            // The drawn cards take the last places of the hand. With 2 cards held and 3 drawn,
            // handCount is 5: the places are 2, 3 and 4, the orders 0, 1 and 2, and the numbers
            // still to come 3, 2 and 1.
            if (ActionPtr flight = row().createCardFromBagToCandidateAct(
                    *cards[order], m_step.side, handCount - count + order, order, count - order, m_id, handCount))
                all = act::combine(std::move(all), std::move(flight));
        }
        row().setNumCardsInBag(player().getNumCards(Bag));
        return all;
    });
    // Pinned only when the combined flight has ended.
    for (const CombatCard* card : cards)
        then([this, card] { row().pinToCandidate(card->id); });
}

void StepPlayer::deadToHand() {
    const CombatCard* card = move(Dead, Hand);
    if (!card)
        return;
    // Before the flight, so that the graveyard already shows its next card while this one leaves.
    showPiles();
    show([this, card] {
        return row().createCardFromDeadToCandidateAct(*card, player().getCardIndex(Hand, card->id), m_id);
    });
}

void StepPlayer::fieldToHand() {
    const CombatCard* card = move(Field, Hand);
    if (!card)
        return;
    // The place in the hand comes from the model, which holds the card there already. The view
    // still has it on the field, so `showCard` can find its page.
    const int32_t position = player().getCardIndex(Hand, card->id);
    showCard(card->id);
    show([=, this] { return m_view->createCardFromBattleToCandidateAct(card->id, m_step.side, position, m_id); });
    // The card leaves the field and joins the hand only after the flight, in one phase, so it is
    // not seen missing in between.
    then([=, this] {
        m_view->removeCard(card->id);
        row().addCardCandidate(card->getCardData(), position);
    });
}

// Onto the field

void StepPlayer::play() {
    // The player's own choice is there already.
    if (player().getCardById(m_step.cardId, Field))
        return then([this] { row().removeCardCandidate(m_step.cardId); });

    const CombatCard* card = move(Hand, Field);
    if (!card)
        return;
    // The view does not know the new card yet, so its next free index is the place this card will
    // take.
    const int32_t place = showFreePlace();
    show([=, this] {
        // Read before the card is taken out of the row, which would lose its place. A row that
        // does not hold the card gives a negative index, and the flight then starts from place 0.
        const int32_t handPosition = std::max(row().getCardHeadIndex(card->id), 0);
        row().removeCardCandidate(card->id);
        return m_view->createCardFromCandidateToBattleAct(*card, m_step.side, handPosition, m_step.side, place, m_id);
    });
    then([this, card] { m_view->pinToBattle(card->id); });
}

void StepPlayer::bindArtifact() {
    const CombatCard* artifact = move(Hand, Field);
    if (!artifact)
        return;
    // For this operation the step's value is the id of the card to bind to.
    const int32_t targetId = m_step.value;
    showCard(targetId);
    show([=, this] {
        const int32_t targetPlace = m_view->getBattleCardIndex(targetId);
        // Looked up when the phase runs. A target that is not on the field leaves the artifact the
        // next free place of the step's side.
        const int32_t place = targetPlace < 0 ? m_view->getNextCardIndex(m_step.side) : targetPlace;
        row().removeCardCandidate(artifact->id);
        return m_view->createArtifactBindCardAct(*artifact, m_step.side, place, targetId, m_id);
    });
    then([this, artifact] { m_view->pinToBattle(artifact->id); });
}

// The new card comes with the step itself. The phases read it from m_step, which lasts until the
// next `start`.
void StepPlayer::summon() {
    player().addCard(m_step.summoned, Field);
    const int32_t place = showFreePlace();
    show([=, this] { return m_view->createSummonCardAct(m_step.summoned, m_step.side, place, m_step.cardId, m_id); });
    then([this] { m_view->pinToBattle(m_step.summoned.id); });
}

void StepPlayer::revive() {
    const CombatCard* card = move(Dead, Field);
    if (!card)
        return;
    // Asked for while the view still lacks the revived card, as in `play`.
    const int32_t place = showFreePlace();
    showPiles();
    show([=, this] { return m_view->createCardFromDeadToBattleAct(*card, m_step.side, place, m_id); });
    then([this, card] { m_view->pinToBattle(card->id); });
}

// Into the graveyard

void StepPlayer::die(const std::vector<int32_t>& cardIds) {
    // Groups the fallen by page, so that those on one page fall together and the pages follow in
    // ascending order. The page is found through the view, which still has the card after the
    // model has moved it.
    std::map<int32_t, std::vector<const CombatCard*>> pages;
    for (const int32_t id : cardIds) {
        if (const CombatCard* card = move(id, Field, Dead))
            pages[getPage(id)].push_back(card);
    }

    for (const auto& [page, cards] : pages) {
        showPage(page);
        show([this, cards] {
            ActionPtr all;
            for (const CombatCard* card : cards) {
                // Asked for each card, since a common death can take cards of both players.
                const CombatSide side = m_data.getPlayerIndexByCardId(card->id);
                // Done before its action is made, so that the falling card is drawn above the
                // others.
                m_view->pinToTop(card->id);
                // The graveyards take their heads from the model once all have fallen.
                if (ActionPtr death = m_view->createCardFromBattleToDeadAct(*card, side, card == cards.back(), m_id))
                    all = act::combine(std::move(all), std::move(death));
            }
            return all;
        });
        // These phases run once the page's action has ended and before the scroll to the next
        // page.
        for (const CombatCard* card : cards)
            then([this, card] { m_view->removeCard(card->id); });
    }

    // Both graveyards, for the same reason that the side is looked up card by card.
    for (const CombatSide side : kCombatSides)
        then([this, side] { m_view->getRowView(side).updateDeadCard(m_data.getPlayer(side).getLastDeadCard()); });
    // Told once however many have died, and not at all if no card was moved.
    if (!pages.empty())
        announce(CombatMoment::CardDied);
}

void StepPlayer::handToDead() {
    const CombatCard* card = move(Hand, Dead);
    if (!card)
        return;
    show([this, card] { return row().createCardFromCandidateToDeadAct(*card, m_id); });
    // The card stays in the row during its flight, and the graveyard takes it as its head only
    // afterwards.
    then([this, card] { row().removeCardCandidate(card->id); });
    showPiles();
}

// Into the bag

void StepPlayer::deadToBag() {
    const CombatCard* card = move(Dead, Bag);
    if (!card)
        return;
    show([this, card] {
        // The next head must show at once, as the old one is leaving. The bag's number waits for
        // `showPiles` after the flight.
        row().updateDeadCard(player().getLastDeadCard());
        return row().createCardFromDeadToBagAct(*card, m_id);
    });
    then([this, card] { row().removeCardDead(card->id); });
    showPiles();
}

void StepPlayer::fieldToBag() {
    // The card pointer is not kept: the phases need only the id, which is in m_step.
    if (!move(Field, Bag))
        return;
    showCard(m_step.cardId);
    show([this] {
        m_view->pinToTop(m_step.cardId);
        return m_view->createCardFromBattleToBagAct(m_step.cardId, m_step.side, m_id);
    });
    then([this] { m_view->removeCard(m_step.cardId); });
    showPiles();
}

// Out of the battle

void StepPlayer::removeFromField() {
    // With All as the goal the model drops the card from the field at once, while the view keeps
    // it until its action has ended.
    if (!move(Field, All))
        return;
    showCard(m_step.cardId);
    show([this] { return m_view->createRemoveBattleCardAct(m_step.cardId, m_id); });
    then([this] { m_view->removeCard(m_step.cardId); });
}

void StepPlayer::removeFromHand() {
    if (!move(Hand, All))
        return;
    show([this] { return row().createRemoveCandidateCardAct(m_step.cardId, m_id); });
    then([this] { row().removeCardCandidate(m_step.cardId); });
}

void StepPlayer::removeFromBag() {
    const CombatCard* card = move(Bag, All);
    if (!card)
        return;
    // Queued first, so the bag's number has already gone down when the removal is shown.
    showPiles();
    show([this, card] { return row().createRemoveBagCardAct(*card, m_id); });
    then([this, card] { row().removeCardBag(card->id); });
}

void StepPlayer::removeFromDead() {
    const CombatCard* card = move(Dead, All);
    if (!card)
        return;
    // The graveyard gets its new head before the removed card is shown going.
    showPiles();
    show([this, card] { return m_view->createRemoveDeadCardAct(*card, m_step.side, m_id); });
    then([this, card] { m_view->removeCard(card->id); });
}

} // namespace qf
