#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarBattleJion.h"
#include "protocol/messages/FactionWar.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/War.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// The player joins the union as the server's overview tells it, so that the hall has a force to show.
void joinUnion(JourneyTest& game) {
    WarState& war = warOf(game.sandbox());
    war.camp = BATTLE_CAMP_UNION;
    MsgBattleOverViewRes overview;
    overview.open = true;
    overview.startTime = war.start;
    overview.endTime = war.end;
    overview.forceId = BATTLE_CAMP_UNION;
    overview.zone = war.zone;
    game.sandbox().messages().push(overview);
    game.wait(1);
}

} // namespace

void addWarSamples(Gallery& gallery) {
    gallery.add("ScreenWarBattleJoin", [](JourneyTest& game) {
        game.open(ScreenId::WarBattleJoin);
        settle(game, "m_PanelEast/m_LblState", 2);
    });
    gallery.add("MsgBoxWarBattleJion", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestBattleJoinInfo();
        game.wait(1);
        MsgBoxWarBattleJion& box = *MsgBoxWarBattleJion::getInstance();
        box.setupUi(BATTLE_ZONE_NORTH);
        showBox<MsgBoxWarBattleJion>(game, "m_Panel1/m_PanelScoreNum/m_LblScoreRight");
    });
    gallery.add("MsgBoxWarChooseForce", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestForceJoinInfo(BATTLE_CAMP_UNION);
        settle(game, "MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLCash");
    });
    gallery.add("MsgBoxWarChooseForce.empire", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestForceJoinInfo(BATTLE_CAMP_EMPIRE);
        settle(game, "MsgBoxWarChooseForce/m_Panel1/m_PanelReward/m_RLJoin");
    });
    gallery.add(
        "ScreenWarHall",
        [](JourneyTest& game) {
            joinUnion(game);
            game.open(ScreenId::WarHall);
            settle(game, "m_RLNorth", 2);
        },
        // The client keeps its force; the server forgets it, so that other entries find the player without one.
        [](JourneyTest& game) { warOf(game.sandbox()).camp = WarState::kNoCamp; });
}

} // namespace qf
