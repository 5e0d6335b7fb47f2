#pragma once

#include "base/math/Vector3.h"

#include <string>

namespace qf {

class IWindow;

/// Relates the design space, in which every layout is written, to the device's pixels, and a window's position to
/// the screen. The design space fills the device's height and is centred in its width.
class CoordinateUtil {
public:
    CoordinateUtil() = delete;

    /// Sizes without a height, as a minimised window has, change nothing.
    static void reset(const Vector3& deviceSize, const Vector3& designSize) {
        if (deviceSize.y <= 0 || designSize.y <= 0)
            return;
        m_fScale = deviceSize.y / designSize.y;
        m_Offset = (designSize * m_fScale - deviceSize) / 2;
        m_DeviceSizeInDesignSpace = deviceSize / m_fScale;
    }

    /// Device pixels to a design unit.
    static float getScale() { return m_fScale; }
    static const Vector3& getDeviceSizeInDesignSpace() { return m_DeviceSizeInDesignSpace; }
    static Vector3 toDevicePos(const Vector3& designPos) { return designPos * m_fScale - m_Offset; }
    static Vector3 toDesignPos(const Vector3& devicePos) { return (devicePos + m_Offset) / m_fScale; }

    /// Adds up positions and scroll positions only. IWindow::toScreen also follows scale and rotation.
    static Vector3 getScreenPosition(const IWindow* window);
    static Vector3 getScreenPositionCenter(const IWindow* window);
    /// A window without a parent stays where it is.
    static void setScreenPosition(IWindow* window, const Vector3& position);

    /// Centres the window in its parent, or in the design area if it has none.
    static bool centerWindow(IWindow* window, bool x = true, bool y = true, bool z = true);
    static void centerToTarget(IWindow* window, const IWindow* target);
    /// Gives the window another parent without moving it on the screen. An index of -1 appends.
    static void shiftLayer(IWindow* window, IWindow* newParent, int index = -1);

    static IWindow* getTopWindow(IWindow* window);
    /// The ids from the root down, as in "screen.main.btn".
    static std::string getWindowPath(const IWindow* window);

private:
    static inline float m_fScale = 1;
    static inline Vector3 m_Offset;
    static inline Vector3 m_DeviceSizeInDesignSpace;
};

} // namespace qf
