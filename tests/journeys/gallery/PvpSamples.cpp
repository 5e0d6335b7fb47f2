/*
 * Samples the arena's screens, logs and ranking boxes. Openers open a screen, settle on a widget
 * that belongs to it, and go on by taps where a later state is wanted. The sample with new
 * functions changes the shared function locks, so it has a closer that marks them as visited.
 */
#include "game/common/view/ScreenMgr.h"
#include "game/pvp/view/MsgBoxRankAward.h"
#include "game/pvp/view/MsgBoxRankList.h"
#include "gui/core/DynamicAttribute.h"
#include "tests/journeys/gallery/Gallery.h"
#include "tests/journeys/gallery/NewFunctions.h"

namespace qf {
namespace {

// Pushes the log screen with the wanted tab as an attribute, so it opens there without a tap. row
// should name an entry of that tab, since the opener settles on it.
void openLog(JourneyTest& game, std::string_view tab, std::string_view row) {
    ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, false, DynamicAttribute().setString("tab", tab));
    settle(game, row, 2);
}

} // namespace

void addPvpSamples(Gallery& gallery) {
    gallery.add("ScreenPvpMain", [](JourneyTest& game) {
        game.open(ScreenId::PvpMain);
        settle(game, "m_BtnRank", 1);
    });
    // Each of the arena's ways points at its new function.
    static const std::vector kWays{E_FUNCTION_ID::Ladder, E_FUNCTION_ID::Rob, E_FUNCTION_ID::PeakArena};
    gallery.add(
        "ScreenPvpMain.newFunctions",
        [](JourneyTest& game) {
            // The locks are written before the screen opens, so that it comes up with the pointers
            // in place. kWays is static, which lets both lambdas use it without capturing it and
            // keeps it alive after this function returns.
            openNewly(kWays);
            game.open(ScreenId::PvpMain);
            settle(game, "m_BtnRank", 1);
        },
        [](JourneyTest&) { visit(kWays); });
    gallery.add("ScreenPvpRank", [](JourneyTest& game) {
        game.open(ScreenId::PvpRank);
        settle(game, "RankPlayerItem[3]", 2);
    });
    gallery.add("ScreenPvpRob", [](JourneyTest& game) {
        game.open(ScreenId::PvpRob);
        settle(game, "m_BtnSearch", 1);
    });
    gallery.add("ScreenPvpRob.searching", [](JourneyTest& game) {
        game.open(ScreenId::PvpRob);
        settle(game, "m_BtnSearch", 1);
        // Stops one second after the tap to picture the search itself; the target sample below
        // waits for the next screen instead.
        game.tap("m_BtnSearch");
        game.wait(1);
    });
    gallery.add("ScreenPvpRobTarget", [](JourneyTest& game) {
        game.open(ScreenId::PvpRob);
        settle(game, "m_BtnSearch", 1);
        game.tap("m_BtnSearch");
        game.awaitScreen(ScreenId::PvpRobTarget);
        settle(game, "m_PanelContent/m_BtnFight", 1);
    });
    gallery.add("ScreenPvpLog", [](JourneyTest& game) { openLog(game, "classic", "PanelPvpClassicLogItem[0]"); });
    gallery.add("ScreenPvpLog.rob", [](JourneyTest& game) { openLog(game, "rob", "PanelPvpRobLogItem[1]"); });
    gallery.add("ScreenPvpLog.arena", [](JourneyTest& game) {
        game.open(ScreenId::PvpLog);
        // Reaches its tab by a tap on the open screen, not through the attribute that openLog
        // passes.
        game.tap("m_TabPvP");
        settle(game, "PanelPvpLogItem[2]", 2);
    });
    gallery.add("MsgBoxRankAward",
                [](JourneyTest& game) { showBox<MsgBoxRankAward>(game, "m_ListAward/RankAwardItem[6]"); });
    gallery.add("MsgBoxRankList",
                [](JourneyTest& game) { showBox<MsgBoxRankList>(game, "m_RankFastList/PanelRankItem[3]"); });
}

} // namespace qf
