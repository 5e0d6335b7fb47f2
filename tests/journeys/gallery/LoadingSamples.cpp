/*
 * Registers the loading screen, the progress dialog and the launch screens with the gallery. The
 * loading entries drive the LoadingMgr singleton through its statuses, while the launch screens
 * open through openForeign.
 */
#include "game/loading/view/LaunchScreens.h"
#include "game/loading/view/LoadingMgr.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addLoadingSamples(Gallery& gallery) {
    gallery.add("ScreenLoading", [](JourneyTest&) {
        LoadingMgr::getInstance()->showLoadingScreen();
        LoadingMgr::getInstance()->setupLoadingStatus(LoadingStatus::StartLoginServer);
    });
    // The bar slides to its end from wherever an earlier face left it; the face is the one it comes to rest on.
    gallery.add("ScreenLoading.complete", [](JourneyTest& game) {
        LoadingMgr& loading = *LoadingMgr::getInstance();
        loading.showLoadingScreen();
        loading.setupLoadingStatus(LoadingStatus::Launched);
        loading.setupLoadingStatus(LoadingStatus::Complete);
        // Waits on the animation itself, since the length of the slide depends on where the bar
        // started. Capturing by reference works because the wait ends before the lambda returns.
        game.driver().awaitThat("the bar's slide to its end", [&loading] { return !loading.isProgressAnimating(); });
    });
    gallery.add("PanelProgress",
                [](JourneyTest&) { LoadingMgr::getInstance()->showProgressDialog({.dimBackground = true}); });
    gallery.add("ScreenLaunchPublisher", openForeign<ScreenLaunchPublisher>);
    gallery.add("ScreenLaunchMinor", openForeign<ScreenLaunchMinor>);
    gallery.add("ScreenLaunchProvision", openForeign<ScreenLaunchProvision>);
    // Opens the same screen as the plain entry and then answers no, resting on what follows the
    // refusal.
    gallery.add("ScreenLaunchProvision.declined", [](JourneyTest& game) {
        openForeign<ScreenLaunchProvision>(game);
        game.tap("m_BtnNo");
    });
}

} // namespace qf
