#pragma once

#include "gui/actions/ActionMgr.h"
#include "gui/core/IWindow.h"

namespace qf {

class Picture;

/// Two pictures that frame the design area on a wide device, above every screen.
class ForegroundWindow final : public IWindow {
public:
    QF_RTTI(ForegroundWindow, IWindow);

    bool postAttachedFromXml() override;
    /// Slides them from where they are to their places, or outwards by their own width.
    void show(bool show);

private:
    const ActionId m_slideId = ActionMgr::genId();
    Picture* m_PicLeft = nullptr;
    Picture* m_PicRight = nullptr;
    Vector3 m_leftPlace;
    Vector3 m_rightPlace;
};

} // namespace qf
