/*
 * Registers the ore map and its boxes with the gallery. Each entry goes through openMap with the
 * index of an entrance, then taps a button or shows a box and waits for one of its rows.
 */
#include "game/common/view/MsgboxMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/mining/model/HandlerOre.h"
#include "game/mining/view/MsgBoxOreReward.h"
#include "game/mining/view/MsgBoxOreStore.h"
#include "game/mining/view/MsgboxOrePreView.h"
#include "game/mining/view/ScreenOreMap.h"
#include "gui/core/UiSystem.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

// The entrance counts from zero and becomes part of the tapped path: 2 gives
// "m_List/m_Item2/m_BtnCost".
void openMap(JourneyTest& game, int entrance) {
    game.open(ScreenId::OreEnter);
    game.wait(kRestSeconds);
    // Whatever an earlier face left to be shown on the way in (a reward box, say) is not this face's.
    MsgboxMgr::getInstance()->reset();
    // Has to come before the tap, which an open modal window would keep from the entrance's
    // button.
    UiSystem::getInstance()->closeAllModalWindows();
    game.tap("m_List/m_Item" + std::to_string(entrance) + "/m_BtnCost");
    game.awaitScreen(ScreenId::OreMap);
    game.wait(kRestSeconds);
}

} // namespace

void addMineSamples(Gallery& gallery) {
    gallery.add("ScreenOreMap", [](JourneyTest& game) { openMap(game, 0); });
    gallery.add("ScreenOreMap.cash", [](JourneyTest& game) { openMap(game, 2); });
    gallery.add("MsgboxOrePreView", [](JourneyTest& game) {
        openMap(game, 0);
        game.tap("m_BtnPreView");
        settle(game, "MsgboxOrePreView/m_GridAdwards/PanelRebateAdwardItem[1]");
    });
    gallery.add("MsgBoxOreReward", [](JourneyTest& game) {
        openMap(game, 0);
        game.tap("m_BtnActionPick");
        settle(game, "MsgBoxOreReward/m_PanelReward/m_List/ButtonReward[1]");
    });
    gallery.add("MsgBoxOreStore", [](JourneyTest& game) {
        openMap(game, 0);
        showBox<MsgBoxOreStore>(game, "MsgBoxOreStore/m_GridList/PanelOreStoreItem[3]");
    });
}

} // namespace qf
