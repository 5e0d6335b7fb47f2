/*
 * Registers the account chooser, the server list and the launch license screen with the gallery,
 * each opened directly.
 */
#include "game/loading/view/ScreenLaunchLicense.h"
#include "game/login/view/MsgBoxAccountChooseing.h"
#include "game/login/view/MsgBoxServerListChooser.h"
#include "platform/system/DeviceFacts.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addLoginSamples(Gallery& gallery) {
    gallery.add("MsgBoxAccountChooseing", [](JourneyTest&) {
        // The bar separates two accounts. They are cleared right after ask, which must have read
        // them by then, so none remain for later entries.
        DeviceFacts::getInstance()->setAccounts("rowan.ashdown@example.com|the.ember.queen@example.com");
        MsgBoxAccountChooseing::ask({.showGuest = true});
        DeviceFacts::getInstance()->clearAccounts();
    });
    gallery.add("MsgBoxServerListChooser", [](JourneyTest&) { MsgBoxServerListChooser::getInstance()->showModal(); });
    gallery.add("ScreenLaunchLicense", openForeign<ScreenLaunchLicense>);
}

} // namespace qf
