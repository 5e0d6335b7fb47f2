#include "game/tutorial/view/TutorialTyping.h"

#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionTyping.h"
#include "gui/controls/RichLabel.h"

namespace qf {

TutorialTyping::TutorialTyping() : m_actionId(ActionMgr::genId()) {}

TutorialTyping::~TutorialTyping() {
    stop();
}

void TutorialTyping::typeOut(RichLabel& label) {
    stop();
    m_label = &label;
    ActionMgr::getInstance()->runAction(std::make_unique<ActionTyping>(&label, kSecondsPerCharacter, m_actionId));
}

void TutorialTyping::stop() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
}

bool TutorialTyping::finish() {
    if (!ActionMgr::getInstance()->isActionRunning(m_actionId))
        return false;
    stop();
    RichLabel* label = m_label.get();
    if (!label)
        return true;
    // Words with nothing to type hold no tap: it goes on to the skip button, or ends the step.
    if (label->getNumElements() == 0)
        return false;
    label->setNumCharToRender(RichLabel::kAllCharacters);
    return true;
}

} // namespace qf
