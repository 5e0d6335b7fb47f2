#pragma once

#include "base/math/Vector3.h"
#include "gui/core/IWindow.h"

namespace qf::UiAdaptUtil {

/// How `lineUpShown` places the shown children of a box.
struct LineUp {
    IWindow::WINDOW_LAYOUT direction = IWindow::WINDOW_LAYOUT::Horizontal;
    /// The line is centred in the box, or else starts at its left or top.
    bool centred = true;
    /// Room between two neighbours, in design units.
    float spacing = 0;
};

/// The design point under a touch of the engine, which is in device pixels.
Vector3 touchPointToUiVector(float x, float y);
/// Shows or hides the direct children of the window, if there is one.
void setAllChildrenVisible(IWindow* window, bool visible);
/// Lines up the shown children of a box in a row or a column, each centred across it, so that the hidden ones leave
/// no hole: for a box whose code shows only some of its buttons.
void lineUpShown(IWindow& box, const LineUp& how);

} // namespace qf::UiAdaptUtil
