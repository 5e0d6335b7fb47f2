/*
 * Plays a dialog step by handing its data to the shared PanelTutorial and passing the panel's end
 * on as its own.
 */
#include "game/tutorial/view/TutorialElementConversation.h"

#include "game/tutorial/view/PanelTutorial.h"

namespace qf {

std::unique_ptr<ITutorialElement> TutorialElementConversation::clone() const {
    return std::make_unique<TutorialElementConversation>(*this);
}

bool TutorialElementConversation::internalPlay() {
    PanelTutorial& panel = *PanelTutorial::getInstance();
    // Must precede show(), which reads the step and target stored here.
    panel.setupUi(this);
    panel.show({this, &TutorialElementConversation::onPanelTutorialClicked});
    return true;
}

void TutorialElementConversation::onPanelTutorialClicked(PanelTutorialEvent& /*event*/) {
    notifyEnd();
}

} // namespace qf
