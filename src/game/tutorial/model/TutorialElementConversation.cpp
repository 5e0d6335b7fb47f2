/*
 * Copies a conversation step without its end handler or played mark, and reports the step's end
 * when the tutorial panel is clicked.
 */
#include "game/tutorial/model/TutorialElementConversation.h"

namespace qf {

std::unique_ptr<ITutorialElement> TutorialElementConversation::clone() const {
    return std::make_unique<TutorialElementConversation>(*this);
}

bool TutorialElementConversation::internalPlay() {
    // TODO(tutorial): PanelTutorial::setupUi(this), then show(this,
    // &TutorialElementConversation::onPanelTutorialClicked)
    return false;
}

void TutorialElementConversation::onPanelTutorialClicked(PanelTutorialEvent& /*event*/) {
    notifyEnd();
}

} // namespace qf
