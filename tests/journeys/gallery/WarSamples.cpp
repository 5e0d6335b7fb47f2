#include "game/war/model/HandlerWar.h"
#include "game/war/view/MsgBoxWarAward.h"
#include "game/war/view/MsgBoxWarBattleInfo.h"
#include "game/war/view/MsgBoxWarBattleJion.h"
#include "game/war/view/MsgBoxWarRank.h"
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
    const std::string awards = "m_PanelMgr/m_PanelHonorAward/m_ListHonorAward/PanelWarGetAwardItem[2]";
    gallery.add("MsgBoxWarAward", [](JourneyTest& game) {
        HandlerWar::getInstance()->requestBattleRewardCfg();
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
    });
    gallery.add("MsgBoxWarAward.scores", [awards](JourneyTest& game) {
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
        MsgBoxWarAward::getInstance()->showTab(MsgBoxWarAward::TAB_HONOR_AWARD);
        settle(game, awards);
    });
    gallery.add("MsgBoxWarAward.quests", [awards](JourneyTest& game) {
        showBox<MsgBoxWarAward>(game, "m_PanelMgr/m_PanelHonorRank/m_ListHonorRank/PanelWarAwardRankItem[2]");
        MsgBoxWarAward::getInstance()->showTab(MsgBoxWarAward::TAB_TASK_AWARD);
        settle(game, awards);
    });
    gallery.add("ScreenWarBattleVedio", [](JourneyTest& game) {
        game.open(ScreenId::WarBattleVedio);
        settle(game, "m_List/PanelWarBattleVedioItem[3]/m_LblTime", 2);
    });
    gallery.add("MsgBoxWarRank", [](JourneyTest& game) {
        showBox<MsgBoxWarRank>(game, "m_RankFastList/PanelWarRankItem[4]/m_RLHighest");
    });
    gallery.add(
        "MsgBoxWarRank.construction",
        [](JourneyTest& game) {
            showBox<MsgBoxWarRank>(game, "m_RankFastList/PanelWarRankItem[4]/m_RLHighest");
            game.tap("MsgBoxWarRank/m_TabBar/m_TB_Constru");
            settle(game, "m_RankFastList/PanelWarRankItem[4]/m_RLBuilder");
        },
        [](JourneyTest&) { MsgBoxWarRank::getInstance()->showTab(BATTLE::RANK_TYPE_EXPLOIT); });
    gallery.add(
        "MsgBoxWarBattleInfo",
        [](JourneyTest& game) {
            joinUnion(game);
            showBox<MsgBoxWarBattleInfo>(game, "m_BattleZoneList/BattleZoneInfoPanel[2]");
        },
        [](JourneyTest& game) { warOf(game.sandbox()).camp = WarState::kNoCamp; });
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
