/*
 * Replays a window's layout action from the same starting place each time, using a single action
 * id so that a new run, hide or the destructor can stop the run before it.
 */
#include "game/legionwar/view/NewWarIntroduction.h"

#include "gui/actions/ActionMgr.h"
#include "gui/actions/ActionParser.h"
#include "gui/core/IWindow.h"

namespace qf {

NewWarIntroduction::NewWarIntroduction() : m_actionId(ActionMgr::genId()) {}

NewWarIntroduction::~NewWarIntroduction() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
}

void NewWarIntroduction::bind(IWindow* picture) {
    m_picture = picture;
    // The place is noted before the first play, because the action moves the window away from it.
    m_place.addWindow(picture);
    picture->setVisible(false);
}

void NewWarIntroduction::play() {
    // A second entry starts it again from where the layout put it.
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_picture->setVisible(true);
    m_place.restoreProps(m_picture);
    // If the layout yields no action, the window simply stays visible at its place.
    if (ActionPtr action = ActionParser::getInstance()->loadFromWindow(m_picture, m_actionId))
        ActionMgr::getInstance()->runAction(std::move(action));
}

void NewWarIntroduction::hide() {
    ActionMgr::getInstance()->removeActionById(m_actionId);
    m_picture->setVisible(false);
}

} // namespace qf
