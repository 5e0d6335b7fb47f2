/*
 * Chooses the screens and the ordered steps that take the game from launch to its first entered
 * screen. Config flags decide which launch screens are listed and which matching steps join the
 * TimeLine, so a flag tested in one function needs its counterpart in the other. The start-game
 * steps are then appended without conditions.
 */
#include "app/lists/Lists.h"
#include "app/startup/EnterSteps.h"
#include "app/startup/TeamOfServicesATL.h"
#include "game/loading/view/LaunchScreens.h"
#include "game/loading/view/LaunchSteps.h"
#include "game/loading/view/ScreenLaunchLicense.h"
#include "game/loading/view/ScreenLoading.h"
#include "game/login/view/HandlerLoginATL.h"
#include "game/login/view/HandlerPlatformLoginATL.h"
#include "game/login/view/LoadServerListATL.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "game/role/view/HandlerRoleInitializeATL.h"
#include "game/tutorial/view/HandlerTutorialInitializeATL.h"
#include "platform/edition/Config.h"

namespace qf {

std::vector<ScreenFactory> listStartupScreens() {
    const Config& config = *Config::getInstance();
    std::vector<ScreenFactory> screens;
    if (config.isNeedLaunchLicense())
        screens.push_back(makeScreen<ScreenLaunchLicense>);
    if (config.isNeedLaunchPublish())
        screens.push_back(makeScreen<ScreenLaunchPublisher>);
    if (config.isNeedLaunchMinor())
        screens.push_back(makeScreen<ScreenLaunchMinor>);
    if (config.isNeedLaunchProvision())
        screens.push_back(makeScreen<ScreenLaunchProvision>);
    // Listed whatever the flags say, although addLaunchSteps may leave its step out. With just the
    // license flag set, the result is license, image, loading.
    screens.push_back(makeScreen<ScreenLaunchImage>);
    screens.push_back(makeScreen<ScreenLoading>);
    return screens;
}

void addLaunchSteps(TimeLine& chain, bool serverChooser) {
    const Config& config = *Config::getInstance();
    if (config.isNeedLaunchLicense())
        chain.then(std::make_unique<ScreenLaunchLicenseATL>());
    // Publisher and image steps exclude each other: with the publish flag set the image step is
    // skipped, and on iOS without that flag neither is added.
    if (config.isNeedLaunchPublish())
        chain.then(std::make_unique<ScreenLaunchPublisherATL>());
    else if (!config.isCurrDevicePlatform(DEVICE_PLATFORM::Ios))
        chain.then(std::make_unique<ScreenLaunchImageATL>());
    if (config.isNeedLaunchMinor())
        chain.then(std::make_unique<ScreenLaunchMinorATL>());
    if (config.isNeedLaunchProvision())
        chain.then(std::make_unique<ScreenLaunchProvisionATL>());
    // The && short-circuits, so initialize runs only when the caller asks for the chooser, and a
    // false result adds no step.
    if (serverChooser && MsgBoxServerListChooser::initialize())
        chain.then(std::make_unique<MsgBoxServerListChooserATL>());
}

void addStartGameSteps(TimeLine& chain, bool relogin) {
    chain.then(std::make_unique<LoadServerListATL>());
    // Both cases use the last used platform; relogin changes just the flags, from 0u to
    // LOGIN_FLAG_FRESH.
    chain.then(std::make_unique<HandlerPlatformLoginATL>(LOGIN_PLATFORM_LAST_USED, relogin ? LOGIN_FLAG_FRESH : 0u));
    chain.then(std::make_unique<HandlerLoginATL>());
    chain.then(std::make_unique<HandlerRoleInitializeATL>());
    chain.then(std::make_unique<HandlerTutorialInitializeATL>());
    chain.then(std::make_unique<PreEnterScreenATL>());
    chain.then(std::make_unique<TeamOfServicesATL>());
    chain.then(std::make_unique<EnterScreenATL>());
    chain.then(std::make_unique<PostEnterScreenATL>());
}

} // namespace qf
