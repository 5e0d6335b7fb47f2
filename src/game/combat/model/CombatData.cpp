/*
 * Holds the state of a battle and the queue of steps still to be played. addScript() takes in a
 * decoded script, and takeStep() hands its steps out from the front.
 */
#include "game/combat/model/CombatData.h"

namespace qf {
namespace {

float estimateSeconds(const BattleStep& step) {
    constexpr float kMove = 0.7f;
    constexpr float kCast = 1.2f;
    constexpr float kHeroCast = 3;

    switch (step.op) {
    case BattleOp::Begin:
    case BattleOp::CoolDown:
    case BattleOp::RemoveBuff:
    case BattleOp::ResetHpAtk:
    case BattleOp::Rage:
    case BattleOp::InnateState:
    case BattleOp::UnlockDead: return 0;
    case BattleOp::Cast: return step.castKind == CastKind::Plain ? kCast : kHeroCast;
    default: return kMove;
    }
}

} // namespace

CombatData::CombatData(CombatType type) {
    m_setup.type = type;
}

void CombatData::addScript(BattleScript script) {
    if (script.setup) {
        m_setup = std::move(*script.setup);
        m_hasPlayers = true;
        setCombatState(MaySkip, m_setup.maySkip);
    }
    if (script.hasEnd()) {
        setCombatState(EndReceived, true);
        // The side of an end is the loser, so the enemy there means a win.
        setCombatState(Won, script.steps.back().side == CombatSide::Enemy);
    }
    setCombatState(Busy, true);

    for (BattleStep& step : script.steps)
        m_steps.push_back(std::move(step));
    // Summed afresh over the whole queue, including steps left from earlier scripts, because
    // takeStep() does not lower it.
    m_estimatedTime = 0;
    for (const BattleStep& step : m_steps)
        m_estimatedTime += estimateSeconds(step);
}

// Call only while hasSteps() holds; front() of an empty deque is undefined.
BattleStep CombatData::takeStep() {
    BattleStep step = std::move(m_steps.front());
    m_steps.pop_front();
    return step;
}

CombatSide CombatData::getPlayerIndexByCardId(int32_t id) const {
    for (const CombatSide side : kCombatSides) {
        if (id == heroIdOf(side) || getPlayer(side).getCardById(id))
            return side;
    }
    return CombatSide::None;
}

void CombatData::setRound(int32_t round, CombatSide side) {
    m_round = round;
    m_roundSide = side;
}

} // namespace qf
