#pragma once

#include "game/common/model/ScreenId.h"
#include "timeline/TimeLine.h"

namespace qf {

/// Shows a launch screen until its PanelLaunch is done. Without that screen it ends at once.
class LaunchScreenATL : public TimeLine {
public:
    LaunchScreenATL(ScreenId screen, std::string name) : TimeLine(std::move(name)), m_screen(screen) {}

protected:
    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override { leave(); }
    void onInternalAbort() override { leave(); }

private:
    void leave();

    ScreenId m_screen;
};

struct ScreenLaunchPublisherATL final : LaunchScreenATL {
    ScreenLaunchPublisherATL() : LaunchScreenATL(ScreenId::LaunchPublisher, "ScreenLaunchPublisherATL") {}
};

struct ScreenLaunchMinorATL final : LaunchScreenATL {
    ScreenLaunchMinorATL() : LaunchScreenATL(ScreenId::LaunchMinor, "ScreenLaunchMinorATL") {}
};

struct ScreenLaunchProvisionATL final : LaunchScreenATL {
    ScreenLaunchProvisionATL() : LaunchScreenATL(ScreenId::LaunchProvision, "ScreenLaunchProvisionATL") {}
};

/// Shows the launch image for a fixed time, over the device's whole width.
class ScreenLaunchImageATL final : public LaunchScreenATL {
public:
    static constexpr float kSeconds = 2;

    ScreenLaunchImageATL() : LaunchScreenATL(ScreenId::LaunchImage, "ScreenLaunchImageATL") {}

private:
    void onStart() override;
    bool onInternalUpdate(float dt) override { return (m_elapsed += dt) < kSeconds; }

    float m_elapsed = 0;
};

} // namespace qf
