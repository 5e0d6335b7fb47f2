#include "game/activity/model/HandlerActivity.h"
#include "game/common/view/ScreenMgr.h"
#include "game/monopoly/view/PanelMonoPoly.h"
#include "game/monopoly/view/PanelMonoPolyMap.h"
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

/// The same board later in the game: three on the start and a rival beside them, houses of each colour and several
/// levels along the bottom row, the boss hurt, the own token marked and a rival speaking.
void openCrowdedBoard(JourneyTest& game) {
    constexpr int32_t kSampleMap = 1;
    activity().requestMonoPolyEnterMap(kSampleMap);
    game.driver().awaitThat("the board's map", [] { return activity().getMonoPolyMap().mapReady; });
    MONOPOLY_MAP_tag& map = activity().editMonoPolyMap();
    constexpr int64_t kRival = 3;
    for (RichmanUserInfo& player : map.players)
        player.cellIndex = player.playerId == kRival ? 2 : 1;
    for (auto& [index, cell] : map.cells) {
        if (cell.cellType == MonoPolyCellType::kHousePlot && index <= MonoPolyCellType::kShop) {
            cell.ownerUser = 1 + index % MonoPolyConfig::kLastPlayer;
            cell.houseLevel = 1 + index % MonoPolyConfig::kHouseLevels;
        }
    }
    map.bossHp = map.bossMaxHp / 3;
    game.open(ScreenId::MonoPoly);
    settle(game, "m_ListUser/PanelMonoPolyUserItem[2]");
    PanelMonoPolyMap& shown = *ScreenMgr::getInstance()->getScreen<ScreenMonoPoly>()->panel().getMap();
    shown.updateChar(kOwnMonoPolyUser);
    shown.updateChar(kRival, "Bandit Chief paid 400 gold for the plot.", 0);
    game.wait(kRestSeconds);
}

} // namespace

void addMonoPolyBoardSamples(Gallery& gallery) {
    gallery.add("ScreenMonoPoly", openBoard, leaveBoard);
    gallery.add("ScreenMonoPoly.crowded", openCrowdedBoard, leaveBoard);
}

} // namespace qf
