#pragma once

namespace qf {

/// The application, as the engine sees it.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    /// Called once, with a GL context and the frame size in place. Gives the engine its layer.
    virtual bool onLaunched() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace qf
