#pragma once

#include "base/events/Handle.h"
#include "base/math/Vector3.h"
#include "base/math/Vector4.h"

#include <vector>

namespace qf {

class IWindow;

/// Remembers the position, rotation, scale and colour of windows, to put them back after an animation.
class WindowPropCache {
public:
    /// The first state remembered for a window stays: false if there is one already.
    bool addWindow(IWindow* window);
    /// Restores one window, or with null all that still exist, to what was remembered of it. They stay remembered.
    void restoreProps(const IWindow* window = nullptr) const;

private:
    struct Props {
        Handle<IWindow> window;
        Vector3 position;
        Vector3 rotation;
        Vector3 scale;
        Vector4 color;
    };

    std::vector<Props> m_props;
};

} // namespace qf
