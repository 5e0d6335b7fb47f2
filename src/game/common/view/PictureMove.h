#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/controls/Picture.h"

namespace qf {

struct PictureMoveEvent : Event<PictureMoveEvent> {
    QF_EVENT(PICTURE_INSIDE_TARGET);
    QF_EVENT(PICTURE_OUTSIDE_TARGET);
    /// Named for a tap that does not drag; the picture tells only where a drag ended, so nothing raises it.
    QF_EVENT(PICTURE_CLICK);
};

/// A picture that the player drags onto a target. It slides into the target or back home, and reports which.
/// The targets are its siblings.
class PictureMove final : public Picture {
public:
    QF_RTTI(PictureMove, Picture);

    /// Where it stands now is its home. A drop on `second` is led into the target too. A null target disables it.
    void setPictureMoveInit(IWindow* target, IWindow* second, bool enabled);
    void reSetData();

private:
    void onPostTouchBegin(const Vector3& point, IWindow* handler) override;
    void onPostTouchMove(const Vector3& point, IWindow* handler) override;
    void onPostTouchEnd(const Vector3& point, IWindow* handler) override;
    void onPostTouchCancelled(const Vector3& point, IWindow* handler) override;

    bool endDrag();
    bool hasFingerMoved() const;
    void resolveDrop();
    void slideIn(ActionPtr moves);
    void returnHome();
    void comeHome();

    const ActionId m_slideId = ActionMgr::genId();
    Vector3 m_home;
    Handle<IWindow> m_target;
    Handle<IWindow> m_secondTarget;
    Vector3 m_touchBegin;
    bool m_isMovable = false;
    bool m_isDragging = false;
};

} // namespace qf
