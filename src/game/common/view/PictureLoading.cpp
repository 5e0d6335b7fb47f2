/*
 * Queues the delay, the showing and the circle's action under one action id. That id makes a
 * repeated start do nothing, and lets a stop within the delay cancel the indicator before it
 * appears.
 */
#include "game/common/view/PictureLoading.h"

#include "gui/actions/Actions.h"

namespace qf {

bool PictureLoading::postAttachedFromXml() {
    m_PicCircle = bind<Picture>("m_PicCircle");
    return true;
}

void PictureLoading::start(float delaySeconds) {
    if (ActionMgr::getInstance()->isActionRunning(m_spinId))
        return;
    setVisible(false);
    act::run(act::sequence(act::delay(delaySeconds), act::combine(act::show(this), act::load(m_PicCircle))), m_spinId);
}

void PictureLoading::stop() {
    ActionMgr::getInstance()->removeActionById(m_spinId);
    setAlpha(1);
    setVisible(false);
}

} // namespace qf
