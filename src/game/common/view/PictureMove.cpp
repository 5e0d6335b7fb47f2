#include "game/common/view/PictureMove.h"

#include "gui/actions/Actions.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/UiSystem.h"

#include <cmath>

namespace qf {
namespace {

/// Up to this many whole units on both axes, a drag is a tap.
constexpr int kTapReach = 20;
constexpr float kSlideSeconds = 0.3f;
constexpr float kReturnSeconds = 0.6f;

const Vector3& finger() {
    return UiSystem::getInstance()->getTouchPoint();
}

Vector3 scaledSize(const IWindow& window) {
    const Vector3& scale = window.getScale();
    return {window.getWidth() * scale.x, window.getHeight() * scale.y, window.getSize().z * scale.z};
}

// The finger is a point of the screen, so the windows are judged, and the picture placed, where they stand on the
// screen, whatever panel they lie in.
bool isUnderFinger(const IWindow* window) {
    if (!window)
        return false;
    const Vector3 inside = finger() - CoordinateUtil::getScreenPosition(window);
    const Vector3 size = scaledSize(*window);
    return inside.x > 0 && inside.x < size.x && inside.y > 0 && inside.y < size.y;
}

} // namespace

void PictureMove::setPictureMoveInit(IWindow* target, IWindow* second, bool enabled) {
    m_isMovable = target && enabled;
    if (!target)
        return;
    m_target = target;
    m_secondTarget = second;
    m_home = getPosition();
}

void PictureMove::reSetData() {
    endDrag();
    m_touchBegin = {};
}

void PictureMove::onPostTouchBegin(const Vector3&, IWindow*) {
    // Caught in mid-slide, its new drop would run beside the slide under the same id, and whichever ended first would
    // take the other away before it reported.
    if (!m_isMovable || ActionMgr::getInstance()->isActionRunning(m_slideId))
        return;
    m_isDragging = true;
    m_touchBegin = finger();
    UiSystem::getInstance()->captureMouseEvent(this);
}

void PictureMove::onPostTouchMove(const Vector3&, IWindow*) {
    if (m_isMovable && m_isDragging && hasFingerMoved())
        CoordinateUtil::setScreenPosition(this, finger() - scaledSize(*this) / 2);
}

void PictureMove::onPostTouchEnd(const Vector3&, IWindow*) {
    if (!endDrag() || !m_isMovable)
        return;
    if (hasFingerMoved())
        hideTip();
    else
        alignTip(true);
    resolveDrop();
}

// A touch taken away ends as a drop outside: the picture lets the touch go and comes home.
void PictureMove::onPostTouchCancelled(const Vector3&, IWindow*) {
    if (endDrag())
        returnHome();
}

bool PictureMove::endDrag() {
    if (!std::exchange(m_isDragging, false))
        return false;
    UiSystem::getInstance()->releaseMouseEvent(this);
    return true;
}

bool PictureMove::hasFingerMoved() const {
    const Vector3 way = finger() - m_touchBegin;
    return std::abs(static_cast<int>(way.x)) > kTapReach || std::abs(static_cast<int>(way.y)) > kTapReach;
}

void PictureMove::resolveDrop() {
    if (!m_target)
        return returnHome();
    const Vector3 here = getPosition();
    const Vector3 size = scaledSize(*this);
    const float aboveTarget = m_target->getPosition().y - size.y;
    if (isUnderFinger(m_target.get()))
        return slideIn(act::moveTo(this, here, {here.x, aboveTarget, here.z}, kSlideSeconds));
    if (!isUnderFinger(m_secondTarget.get()))
        return returnHome();

    const float centred = m_target->getPosition().x + (scaledSize(*m_target.get()).x - size.x) / 2;
    const Vector3 inLine{centred, std::max(here.y, aboveTarget), here.z};
    slideIn(act::sequence(act::moveTo(this, here, inLine, kSlideSeconds),
                          act::moveTo(this, inLine, {centred, aboveTarget, here.z}, kSlideSeconds)));
}

void PictureMove::slideIn(ActionPtr moves) {
    const auto report = [this] {
        setVisible(false);
        dispatchEvent(PictureMoveEvent::PICTURE_INSIDE_TARGET, {});
    };
    act::run(act::sequence(std::move(moves), act::call(this, report), act::call(this, &PictureMove::comeHome)),
             m_slideId);
}

void PictureMove::returnHome() {
    const auto report = [this] {
        comeHome();
        dispatchEvent(PictureMoveEvent::PICTURE_OUTSIDE_TARGET, {});
    };
    act::run(act::sequence(act::moveTo(this, getPosition(), m_home, kReturnSeconds), act::call(this, report)),
             m_slideId);
}

void PictureMove::comeHome() {
    setPosition(m_home);
    setVisible(true);
    ActionMgr::getInstance()->removeActionById(m_slideId);
}

} // namespace qf
