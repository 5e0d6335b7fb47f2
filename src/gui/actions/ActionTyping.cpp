#include "gui/actions/ActionTyping.h"

#include "gui/controls/RichLabel.h"

#include <algorithm>

namespace qf {

ActionTyping::ActionTyping(RichLabel* label, float secondsPerCharacter, ActionId id)
    : IAction(nullptr, id), m_label(label) {
    if (!label)
        return;
    label->setNumCharToRender(0);
    // Counts what is drawn: no markup, but the hyphens that wrapping adds. Counting the text instead would leave the
    // last characters of a broken word hidden, and the typing would never end.
    const int characters = label->getNumElements();
    for (int count = 1; count <= characters; ++count)
        m_revealTimes.push_back(static_cast<float>(count) * secondsPerCharacter);
}

void ActionTyping::setPause(const std::map<int, float>& pauses) {
    float delay = 0;
    for (int index = 0; index < std::ssize(m_revealTimes); ++index) {
        if (const auto pause = pauses.find(index); pause != pauses.end())
            delay += pause->second;
        m_revealTimes[index] += delay;
    }
}

bool ActionTyping::isSteady() const {
    return m_shown >= std::ssize(m_revealTimes);
}

void ActionTyping::reset() {
    m_shown = 0;
    m_elapsed = 0;
}

void ActionTyping::update(float dt) {
    m_elapsed += dt;
    const auto due = static_cast<int>(std::ranges::lower_bound(m_revealTimes, m_elapsed) - m_revealTimes.begin());
    const bool grew = due > std::exchange(m_shown, due);
    // Only the label tells when all is drawn, so a label with no text types on until it is stopped.
    if (!m_label || (grew && !m_label->setNumCharToRender(due)))
        stop();
}

} // namespace qf
