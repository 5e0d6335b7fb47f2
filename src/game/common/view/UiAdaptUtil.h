#pragma once

#include "base/math/Vector3.h"

namespace qf {

class IWindow;

namespace UiAdaptUtil {

/// The design point under a touch of the engine, which is in device pixels.
Vector3 touchPointToUiVector(float x, float y);
/// Shows or hides the direct children of the window, if there is one.
void setAllChildrenVisible(IWindow* window, bool visible);

} // namespace UiAdaptUtil
} // namespace qf
