#include "game/activity/model/HandlerActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The lobby as the sandbox's player finds it: three tickets, a deck of a hero and three cards, a bag of five cards.
void openLobby(JourneyTest& game) {
    game.open(ScreenId::MonoPolyLobby);
    settle(game, "m_PanelBottom/m_GridCards/m_PanelHead2/m_BtnHead");
}

} // namespace

void addMonoPolyLobbySamples(Gallery& gallery) {
    gallery.add("ScreenMonoPolyLobby", openLobby);
}

} // namespace qf
