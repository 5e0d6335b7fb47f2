/*
 * Registers gallery samples of a fight's screens: the loading box, the fight itself and the video
 * list. Each sample is a lambda that puts its screen up, and the first two then pause so that the
 * picture can settle.
 */
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/MsgBoxCombatLoading.h"
#include "game/combat/view/ScreenCommonVideo.h"
#include "sandbox/server/answers/Combat.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {

void addBattleFlowSamples(Gallery& gallery) {
    gallery.add("MsgBoxCombatLoading", [](JourneyTest& game) {
        MsgBoxCombatLoading::getInstance()->loadingBegin();
        MsgBoxCombatLoading::getInstance()->loadingProgress(6);
        game.wait(0.5f);
    });
    gallery.add("ScreenCombat", [](JourneyTest& game) {
        HandlerCombat::getInstance()->requestCustomCombat(kFullFieldFight);
        game.await("RichLabelFloating");
        game.wait(0.2f);
    });
    gallery.add("ScreenCommonVideo", [](JourneyTest& game) {
        const PanelCommonVideo::Video::Player first{1, 1, "Maribel", 30};
        const PanelCommonVideo::Video::Player second{2, 6, "Oswin the Pale", 34};
        // The panel is filled before its screen opens. Each winnerId matches a player's first
        // field, so the three fights read as won by Maribel, Oswin and Maribel.
        ScreenMgr::getInstance()->getScreen<ScreenCommonVideo>()->panel().setupUi(
            {{.players = {first, second}, .winnerId = 1},
             {.players = {first, second}, .winnerId = 2},
             {.players = {first, second}, .winnerId = 1}},
            {});
        game.open(ScreenId::CommonVideo);
    });
}

} // namespace qf
