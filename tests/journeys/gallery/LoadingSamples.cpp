#include "game/loading/view/LaunchScreens.h"
#include "game/loading/view/LoadingMgr.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addLoadingSamples(Gallery& gallery) {
    gallery.add("ScreenLoading", [](JourneyTest&) {
        LoadingMgr::getInstance()->showLoadingScreen();
        LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::StartLoginServer);
    });
    gallery.add("ScreenLoading.complete", [](JourneyTest&) {
        LoadingMgr::getInstance()->showLoadingScreen();
        LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::Complete);
    });
    gallery.add("PanelProgress",
                [](JourneyTest&) { LoadingMgr::getInstance()->showProgressDialog({.dimBackground = true}); });
    gallery.add("ScreenLaunchPublisher", openForeign<ScreenLaunchPublisher>);
    gallery.add("ScreenLaunchMinor", openForeign<ScreenLaunchMinor>);
    gallery.add("ScreenLaunchProvision", openForeign<ScreenLaunchProvision>);
    gallery.add("ScreenLaunchProvision.declined", [](JourneyTest& game) {
        openForeign<ScreenLaunchProvision>(game);
        game.tap("m_BtnNo");
    });
}

} // namespace qf
