/*
 * Adds the tower's screens, ranking, rewards and buff box to the gallery. The countdown and award
 * samples first shift the sandbox's season against the present time and make the client ask again,
 * then open the same screen as the plain sample. The boxes with a second tab are opened on the
 * first, and the tab is tapped once that list has come.
 */
#include "base/TimeUtil.h"
#include "game/tower/model/HandlerTower.h"
#include "game/tower/view/MsgBoxEventPVEBuff.h"
#include "game/tower/view/MsgBoxTowerRank.h"
#include "game/tower/view/MsgBoxTowerReward.h"
#include "sandbox/server/answers/Tower.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

/// Moves the season so that it starts `startsIn` seconds from now, and has the tower ask again.
void moveSeason(JourneyTest& game, int64_t startsIn) {
    SandboxTower& tower = towerOf(game.sandbox());
    const int64_t now = TimeUtil::getNowTimeStamp();
    // The three times hang together, so moving the start moves the ends too. With startsIn at -100
    // and a battle of 60 seconds, the battle ended 40 seconds ago and the award time runs from
    // there.
    tower.start = now + startsIn;
    tower.battleEnd = tower.start + tower.battleLasts;
    tower.awardEnd = tower.battleEnd + tower.awardLasts;
    // Asked only after the sandbox has its new times; asked earlier, the client would be told the
    // old season.
    HandlerTower::getInstance()->requestTower();
    game.wait(2);
}

void openTower(JourneyTest& game) {
    game.open(ScreenId::Tower);
    settle(game, "m_Panel/m_GridCards/m_PanelHead0/m_BtnHead", 2);
}

} // namespace

void addTowerSamples(Gallery& gallery) {
    gallery.add("ScreenTower", openTower);
    gallery.add("ScreenTower.countdown", [](JourneyTest& game) {
        moveSeason(game, SandboxTower::kHour);
        openTower(game);
    });
    gallery.add("ScreenTower.award", [](JourneyTest& game) {
        // Two days and an hour back falls in the award time only while the battle lasts no longer
        // than that and the award time reaches past it. Check this sample when either length
        // changes.
        moveSeason(game, -(SandboxTower::kDay * 2 + SandboxTower::kHour));
        openTower(game);
    });
    gallery.add("ScreenTowerEntry", [](JourneyTest& game) {
        game.open(ScreenId::TowerEntry);
        settle(game, "m_Panel/m_Panel2/m_Button", 2);
    });
    gallery.add("MsgBoxTowerRank",
                [](JourneyTest& game) { showBox<MsgBoxTowerRank>(game, "m_ListRank0/TowerRankItem[5]"); });
    gallery.add("MsgBoxTowerRank.other", [](JourneyTest& game) {
        showBox<MsgBoxTowerRank>(game, "m_ListRank0/TowerRankItem[5]");
        // Tabs count from 0, so this is the second one; its rows stand in a list of their own,
        // m_ListRank1.
        game.tap("m_TbrGroup/TabButton[1]");
        settle(game, "m_ListRank1/TowerRankItem[3]");
    });
    gallery.add("MsgBoxTowerReward", [](JourneyTest& game) {
        showBox<MsgBoxTowerReward>(game, "m_Panel0/m_ListRank/TowerRankRewardItem[3]");
    });
    gallery.add("MsgBoxTowerReward.score", [](JourneyTest& game) {
        showBox<MsgBoxTowerReward>(game, "m_Panel0/m_ListRank/TowerRankRewardItem[3]");
        game.tap("m_TbrGroup/TabButton[1]");
        settle(game, "m_Panel1/m_ListRank/TowerScoreRewardItem[3]");
    });
    gallery.add("MsgBoxEventPVEBuff", [](JourneyTest& game) {
        showBox<MsgBoxEventPVEBuff>(game, "m_ListPVEBuffItem/PanelEventPVEBuffItem[3]");
    });
}

} // namespace qf
