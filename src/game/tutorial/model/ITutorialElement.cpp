#include "game/tutorial/model/ITutorialElement.h"

namespace qf {

bool ITutorialElement::play(EndHandler onEnd) {
    m_onEnd = std::move(onEnd);
    m_hasPlayed = true;
    return internalPlay();
}

void ITutorialElement::notifyEnd() {
    if (!m_onEnd)
        return;
    TutorialElementEvent event;
    event.setOrigin(TutorialElementEvent::PLAYING_END, getDispatcherId());
    // A copy, because the receiver may drop this element.
    const EndHandler onEnd = m_onEnd;
    onEnd(event);
}

} // namespace qf
