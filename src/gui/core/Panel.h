#pragma once

#include "gui/core/IWindow.h"

namespace qf {

/// The plain container, and the base of the game's panels, rows and boxes.
class Panel : public IWindow {
public:
    QF_RTTI(Panel, IWindow);
    QF_COPIED_FROM_LAYOUT_STATE(Panel);
};

} // namespace qf
