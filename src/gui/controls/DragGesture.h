#pragma once

#include "base/math/Vector3.h"

#include <cstdint>

namespace qf {

class IWindow;

/// Tells a drag from a tap, and holds the touch capture for its window while the drag lasts.
class DragGesture {
public:
    /// How far a finger may wander and still tap.
    static constexpr float kThreshold = 20;

    explicit DragGesture(IWindow& window) : m_window(window) {}

    /// While the tutorial locks dragging, moves count for nothing.
    static bool isLocked();

    /// At the touch-down.
    void track();
    /// At a move: true if the drag starts now. A finger that came down somewhere else starts none.
    bool tryStart(bool alongX, bool alongY);
    /// Lets go of the capture, and tells whether there was a drag.
    bool finish();

    bool isDragging() const { return m_dragging; }
    /// From the touch-down to where the finger is.
    Vector3 getOffset() const;

private:
    IWindow& m_window;
    Vector3 m_touchStart;
    uint32_t m_touchNumber = 0;
    bool m_dragging = false;
};

} // namespace qf
