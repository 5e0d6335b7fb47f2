#pragma once

#include "game/common/view/PanelModal.h"

namespace qf {

/// A box that reaches to every edge of the screen, however wide that is. Its frame is a child, and a touch that ends
/// beside the frame closes it.
class PanelOverlay : public PanelModal {
public:
    QF_RTTI(PanelOverlay, PanelModal);

    bool isOnMe(const Vector3& /*point*/) const override { return true; }

protected:
    void onTouchEnd(const Vector3& /*point*/) override { closeModal(); }
};

} // namespace qf
