/*
 * Turns elapsed seconds into eased progress; the step that reaches the duration applies the
 * curve's end value and stops.
 */
#include "gui/actions/TimedAction.h"

namespace qf {

void TimedAction::update(float dt) {
    m_elapsed += dt;
    if (!isLastStep()) {
        apply(tweenUpdate(m_elapsed / m_duration));
        return;
    }
    setLeftOverTime(m_elapsed - m_duration);
    m_elapsed = m_duration;
    apply(tweenUpdate(1));
    stop();
}

} // namespace qf
