#include "tests/journeys/gallery/Gallery.h"

#include "sandbox/server/Sandbox.h"
#include "tests/journeys/ActivityHubTabs.h"

namespace qf {

void settle(JourneyTest& game, std::string_view ready, float seconds) {
    game.await(ready);
    game.wait(seconds);
}

void showPushed(JourneyTest& game, const IMsg& message, std::string_view ready, float seconds) {
    game.sandbox().messages().push(message);
    settle(game, ready, seconds);
}

void showHubTab(JourneyTest& game, ActivityHubRules::TAB_ID tab, std::string_view ready) {
    goToHubTab(game, tab, ready);
    game.wait(kRestSeconds);
}

Gallery::Opener hubTab(ActivityHubRules::TAB_ID tab, std::string_view ready) {
    return [tab, ready](JourneyTest& game) { showHubTab(game, tab, ready); };
}

} // namespace qf
