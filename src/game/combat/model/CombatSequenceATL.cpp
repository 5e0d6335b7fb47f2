/*
 * Drives a battle on the screen: it takes one step at a time from the model, lets the player turn
 * it into actions, and runs these in turn under a single action id. Moments collect in a queue and
 * reach the listener once the step has no action left. When the steps run out, updates go on
 * waiting for more until the model is over.
 */
#include "game/combat/model/CombatSequenceATL.h"

#include "gui/actions/Actions.h"

namespace qf {

CombatSequenceATL::CombatSequenceATL(CombatData& data, ICombatView& view, StepPlayer::MomentListener onMoment)
    : TimeLine("CombatSequenceATL"),
      m_data(data),
      m_view(view),
      m_onMoment(std::move(onMoment)),
      m_actionId(ActionMgr::genId()),
      m_player(data, view, m_actionId, [this](CombatMoment moment) { m_moments.push_back(moment); }) {}

bool CombatSequenceATL::onInternalUpdate(float) {
    while (mayGoOn() && !ActionMgr::getInstance()->isActionRunning(m_actionId)) {
        if (ActionPtr action = m_player.nextAction()) {
            act::run(std::move(action), m_actionId);
        } else if (!m_moments.empty()) {
            // Taken off the queue before the call, because the listener may skip the battle, and
            // skip() clears the queue.
            const CombatMoment moment = m_moments.front();
            m_moments.pop_front();
            if (m_onMoment)
                m_onMoment(moment);
        } else if (m_data.hasSteps()) {
            startStep();
        } else if (m_data.checkCombatState(CombatData::Playing)) {
            onSequencePlayed();
        } else {
            // Nothing is left to play: true waits for more steps, false reports that the battle is
            // over.
            return !m_data.checkCombatState(CombatData::Over);
        }
    }
    return true;
}

void CombatSequenceATL::onInternalAbort() {
    // Stops an update that is under way, since mayGoOn() is asked again on each pass.
    m_isAborted = true;
    ActionMgr::getInstance()->removeActionById(m_actionId);
}

void CombatSequenceATL::startStep() {
    m_data.setCombatState(CombatData::Playing | CombatData::Busy, true);
    m_view.cleanTargetList();
    m_view.updateUi();
    m_player.start(m_data.takeStep());
    m_moments.push_back(CombatMoment::StepPlayed);
}

void CombatSequenceATL::onSequencePlayed() {
    m_data.setCombatState(CombatData::Playing, false);
    // In the arena the battle stays busy unless the round is the player's own.
    m_data.setCombatState(CombatData::Busy, m_data.isArena() && m_data.getRoundSide() != CombatSide::Own);
    m_view.enableBattleScrolling(true);
    m_view.enableBattleCliping(true, -1);
    m_view.updateUi();
    m_moments.push_back(CombatMoment::SequencePlayed);
}

void CombatSequenceATL::skip() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_view.cleanTargetList();

    // The model must still take every step received, so they are played to a view that shows
    // nothing.
    m_player.setView(ICombatView::none());
    m_player.nextAction();
    while (m_data.hasSteps()) {
        m_player.start(m_data.takeStep());
        m_player.nextAction();
    }
    m_player.setView(m_view);
    m_moments.clear();

    // Makes the next update find a sequence without steps, so that onSequencePlayed() still runs.
    m_data.setCombatState(CombatData::Playing, true);
    m_view.reset(m_data);
}

} // namespace qf
