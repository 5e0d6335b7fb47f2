#include "app/lists/Lists.h"
#include "app/startup/EnterSteps.h"
#include "app/startup/TeamOfServicesATL.h"
#include "game/loading/view/LaunchScreens.h"
#include "game/loading/view/LaunchSteps.h"
#include "game/loading/view/ScreenLoading.h"
#include "platform/edition/Config.h"

namespace qf {

std::vector<ScreenFactory> listStartupScreens() {
    const Config& config = *Config::getInstance();
    std::vector<ScreenFactory> screens;
    // TODO(login): ScreenLaunchLicense, if isNeedLaunchLicense
    if (config.isNeedLaunchPublish())
        screens.push_back(makeScreen<ScreenLaunchPublisher>);
    if (config.isNeedLaunchMinor())
        screens.push_back(makeScreen<ScreenLaunchMinor>);
    if (config.isNeedLaunchProvision())
        screens.push_back(makeScreen<ScreenLaunchProvision>);
    screens.push_back(makeScreen<ScreenLaunchImage>);
    screens.push_back(makeScreen<ScreenLoading>);
    return screens;
}

void addLaunchSteps(TimeLine& chain, [[maybe_unused]] bool serverChooser) {
    const Config& config = *Config::getInstance();
    // TODO(login): ScreenLaunchLicenseATL, if isNeedLaunchLicense
    if (config.isNeedLaunchPublish())
        chain.then(std::make_unique<ScreenLaunchPublisherATL>());
    else if (!config.isCurrDevicePlatform(DEVICE_PLATFORM::Ios))
        chain.then(std::make_unique<ScreenLaunchImageATL>());
    if (config.isNeedLaunchMinor())
        chain.then(std::make_unique<ScreenLaunchMinorATL>());
    if (config.isNeedLaunchProvision())
        chain.then(std::make_unique<ScreenLaunchProvisionATL>());
    // TODO(login): if serverChooser, MsgBoxServerListChooser::initialize and MsgBoxServerListChooserATL
}

void addStartGameSteps(TimeLine& chain, [[maybe_unused]] bool relogin) {
    // TODO(login): LoadServerListATL
    // TODO(login): HandlerPlatformLoginATL, for the last platform, with flags 3 if relogin
    // TODO(login): HandlerLoginATL
    // TODO(role): HandlerRoleInitializeATL
    // TODO(tutorial): HandlerTutorialInitializeATL
    chain.then(std::make_unique<PreEnterScreenATL>());
    chain.then(std::make_unique<TeamOfServicesATL>());
    chain.then(std::make_unique<EnterScreenATL>());
    chain.then(std::make_unique<PostEnterScreenATL>());
}

} // namespace qf
