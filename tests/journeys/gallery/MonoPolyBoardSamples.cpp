#include "game/activity/model/HandlerActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "sandbox/server/answers/MonoPoly.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

HandlerActivity& activity() {
    return *HandlerActivity::getInstance();
}

/// The sample board as the player enters it: four players with their gold, two rivals' houses, the boss at full health.
void openBoard(JourneyTest& game) {
    constexpr int32_t kSampleMap = 1;
    activity().requestMonoPolyEnterMap(kSampleMap);
    game.driver().awaitThat("the board's map", [] { return activity().getMonoPolyMap().mapReady; });
    game.open(ScreenId::MonoPoly);
    settle(game, "m_ListUser/PanelMonoPolyUserItem[2]");
}

/// The ticket comes back and the board is left, on the server and in the game.
void leaveBoard(JourneyTest& game) {
    MonoPolyVault& vault = monoPolyOf(game.sandbox());
    vault.mapId = 0;
    vault.planId = 0;
    ++vault.tickets;
    activity().editMonoPolyMap() = {};
    activity().gotoMonoPolyState(0);
}

} // namespace

void addMonoPolyBoardSamples(Gallery& gallery) {
    gallery.add("ScreenMonoPoly", openBoard, leaveBoard);
}

} // namespace qf
