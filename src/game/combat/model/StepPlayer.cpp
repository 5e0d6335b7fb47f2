/*
 * Turns a battle step into a queue of phases, small functions that update the view and may return
 * an action to wait for. `start` picks the handler for the step's operation, which queues them;
 * `nextAction` runs them in order. The phases read m_step and ask m_view only when they run, so a
 * view set in the middle of a step serves the phases that are left. For the same reason a step
 * must be played until `nextAction` gives null before the next `start`, or the old phases would
 * read the new step.
 */
#include "game/combat/model/StepPlayer.h"

#include "base/Translate.h"
#include "gui/actions/Actions.h"

#include <utility>

namespace qf {

StepPlayer::StepPlayer(CombatData& data, ICombatView& view, ActionId actionId, MomentListener onMoment)
    : m_data(data), m_view(&view), m_id(actionId), m_onMoment(std::move(onMoment)) {}

void StepPlayer::start(BattleStep step) {
    m_step = std::move(step);

    using enum BattleOp;
    switch (m_step.op) {
        // clang-format off
    case Begin:           return begin();
    case Round:           return round();
    case CoolDown:        return coolDown();
    case LeftPadding:     return leftPadding();
    case Draw:            return draw();
    case DeadToHand:      return deadToHand();
    case Play:            return play();
    case Revive:          return revive();
    case Die:             return die({m_step.cardId});
    case HandToDead:      return handToDead();
    case DeadToBag:       return deadToBag();
    case FieldToBag:      return fieldToBag();
    case Cast:            return cast();
    case Hp:              return change();
    case Atk:             return change();
    case End:             return end();
    case AddBuff:         return addBuff();
    case RemoveBuff:      return removeBuff();
    case ResetHpAtk:      return resetHpAtk();
    case Rage:            return rage();
    case RemoveFromField: return removeFromField();
    case RemoveFromHand:  return removeFromHand();
    case RemoveFromBag:   return removeFromBag();
    case RemoveFromDead:  return removeFromDead();
    case Summon:          return summon();
    case ReOrder:         return reOrder();
    case InnateState:     return innateState();
    case DieTogether:     return die(m_step.cardIds);
    case LockDead:        return lockDead();
    case UnlockDead:      return then([this] { row().lockDead(false); });
    case CdChange:        return changeCd();
    case FieldToHand:     return fieldToHand();
    case CasterEffect:    return casterEffect();
    case BindArtifact:    return bindArtifact();
        // clang-format on
    }
}

// Runs phases until one yields an action; those that yield none pass within the same call. Each is
// moved out before it is popped, since the function must outlive its place in the queue.
ActionPtr StepPlayer::nextAction() {
    while (!m_phases.empty()) {
        const auto phase = std::move(m_phases.front());
        m_phases.pop_front();
        if (ActionPtr action = phase())
            return action;
    }
    return nullptr;
}

// The script of a step

void StepPlayer::then(std::function<void()> call) {
    // Wrapped as a phase without an action, so it runs as soon as the action before it has ended
    // and holds up nothing after it.
    show([call = std::move(call)] {
        call();
        return ActionPtr();
    });
}

void StepPlayer::announce(CombatMoment moment) {
    if (m_onMoment)
        then([this, moment] { m_onMoment(moment); });
}

/// Heroes and cards in the hand are on every page.
int32_t StepPlayer::getPage(int32_t cardId) const {
    // A negative index means that the card is not on the field. The current page then stands in
    // for it, so no scrolling is asked for.
    const int32_t index = m_view->getBattleCardIndex(cardId);
    return index < 0 ? m_view->getScreenIndex() : index / ICombatView::kCardsPerPage;
}

void StepPlayer::showPage(int32_t page) {
    show([this, page] {
        // Compared when the phase runs, because an earlier phase of the step may have scrolled.
        return page == m_view->getScreenIndex() ? nullptr : m_view->createScrollScreenAct(page, m_id);
    });
}

// The place is asked for at once, while the step starts, but the scrolling is queued. Callers keep
// the number for their own phases.
int32_t StepPlayer::showFreePlace() {
    const int32_t place = m_view->getNextCardIndex(m_step.side);
    showPage(place / ICombatView::kCardsPerPage);
    return place;
}

// The course of the battle

void StepPlayer::begin() {
    if (!m_data.getSplashText().empty())
        then([this] { m_view->showSplash(true, m_data.getSplashText()); });
}

void StepPlayer::round() {
    m_data.setRound(m_step.value, m_step.side);
    show([this] {
        m_view->playerRound(m_step.side);
        return m_view->createRoundAct(m_step.side, m_step.value, m_id);
    });
    then([this] { m_view->updateUi(); });
    announce(CombatMoment::RoundBegan);
}

void StepPlayer::coolDown() {
    bool hasReadied = false;
    for (const CombatSide side : kCombatSides) {
        CombatPlayer& holder = m_data.getPlayer(side);
        for (const int32_t id : holder.getCardIds(CardContainer::Hand)) {
            int32_t& cd = holder.getCardById(id)->cd;
            // The order of the tests matters: a cooldown of 0 stays 0, one of 1 drops to 0 and
            // counts as readied, and the side comes last so that the opponent's cards count down
            // too.
            if (cd > 0 && --cd == 0 && side == CombatSide::Own)
                hasReadied = true;
        }
        then([this, side, &holder] { m_view->getRowView(side).updateCardsCd(holder); });
    }
    if (hasReadied)
        announce(CombatMoment::CardReady);
}

void StepPlayer::changeCd() {
    // The model takes the new value now; the old one is kept for the action, which shows the way
    // from one to the other.
    const int32_t oldCd = std::exchange(player().getCardById(m_step.cardId)->cd, m_step.value);
    show([this, oldCd] {
        const int32_t position = row().getCardHeadIndex(m_step.cardId);
        row().updateCardCd(position, m_step.value);
        return row().createCdChangeAct(position, oldCd, m_step.value, m_id);
    });
}

// For the field and then the hand, the action is created before the matching leftPadding call. The
// positions are settled in a later phase, once the combined action has ended. With neither action,
// null lets that phase follow directly.
void StepPlayer::leftPadding() {
    show([this]() -> ActionPtr {
        m_view->enableBattleCliping(true, m_view->getScreenIndex());
        ActionPtr field = m_view->createLeftPaddingAct(m_step.side, player(), m_id);
        m_view->leftPaddingBattle(m_step.side, player());
        ActionPtr hand = row().createLeftPaddingAct(player(), m_id);
        row().leftPadding(player());
        return field || hand ? act::combine(std::move(field), std::move(hand)) : nullptr;
    });
    then([this] {
        m_view->updateBattleCardsPos(m_step.side);
        row().updateCardsPos();
    });
}

void StepPlayer::reOrder() {
    player().sortCards(CardContainer::Field, m_step.cardIds);
    show([this] {
        // Stays on while the cards move; the phase after the action turns it off again.
        m_view->enableBattleCliping(true, 0);
        return m_view->createReOrderCardAct(player(), m_step.side, m_id);
    });
    then([this] {
        m_view->updateBattleCardsIndex(player(), m_step.side);
        m_view->updateBattleCardsPos(m_step.side);
        m_view->enableBattleCliping(false, 0);
    });
}

void StepPlayer::end() {
    show([this] {
        // A step can end the battle with the hero's hp at 0 or with hp left, and the words differ:
        // 0 picks the HERO key, 5 the CARDS key.
        const std::string_view key = player().hp < 1 ? "HERO_BEATEN_WORDS_#0" : "CARDS_BEATEN_WORDS_#0";
        return hero().createHeroDeadAct(trMarkup(key, player().name), m_id);
    });
    // Set in the last phase, not in `start`, so that the battle counts as over only after the
    // hero's action has ended.
    then([this] { m_data.setCombatState(CombatData::Over, true); });
}

} // namespace qf
