/*
 * Remembers where the layout put two side pictures and slides them between those places and
 * positions one picture width further out.
 */
#include "game/common/view/ForegroundWindow.h"

#include "gui/actions/Actions.h"
#include "gui/controls/Picture.h"

namespace qf {
namespace {

constexpr float kSlideSeconds = 0.2f;

ActionPtr slide(IWindow* picture, const Vector3& place, float offset) {
    return act::moveTo(picture, picture->getPosition(), place + Vector3{offset, 0, 0}, kSlideSeconds);
}

} // namespace

bool ForegroundWindow::postAttachedFromXml() {
    m_PicLeft = bind<Picture>("m_PicLeft");
    m_PicRight = bind<Picture>("m_PicRight");
    m_leftPlace = m_PicLeft->getPosition();
    m_rightPlace = m_PicRight->getPosition();
    return true;
}

void ForegroundWindow::show(bool show) {
    // A slide still running would pull the pictures against the new one. The new one starts from
    // their current positions, so a change of direction midway does not jump.
    ActionMgr::getInstance()->removeActionById(m_slideId);
    act::run(act::combine(slide(m_PicLeft, m_leftPlace, show ? 0 : -m_PicLeft->getWidth()),
                          slide(m_PicRight, m_rightPlace, show ? 0 : m_PicRight->getWidth())),
             m_slideId);
}

} // namespace qf
