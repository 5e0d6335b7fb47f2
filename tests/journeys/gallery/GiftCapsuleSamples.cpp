#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/view/MsgBoxExchange.h"
#include "game/activity/view/ScreenActivity.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openCapsules(JourneyTest& game) {
    PanelActivityAll::open(ActivityHubRules::TAB_ID::TAB_CAPSULE);
    game.awaitScreen(ScreenId::Activity);
    game.await("m_PanelCapsule/m_BtnOpen");
    game.wait(1);
}

} // namespace

void addGiftCapsuleSamples(Gallery& gallery) {
    gallery.add("ScreenActivity.capsule", openCapsules);
    gallery.add("MsgBoxExchange.buy", [](JourneyTest& game) {
        openCapsules(game);
        game.tap("m_PanelCapsule/m_BtnCapGet");
        game.await("MsgBoxExchange/m_BtnBuy");
        game.tap("MsgBoxExchange/m_BtnAdd");
        game.wait(0.5f);
    });
    gallery.add("MsgBoxExchange.points", [](JourneyTest& game) {
        openCapsules(game);
        game.tap("m_PanelCapsule/m_BtnCapChange");
        game.await("MsgBoxExchange/m_BtnExchange");
        game.wait(0.5f);
    });
}

} // namespace qf
