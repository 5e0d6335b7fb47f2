/*
 * Adds the super PvP arena, its ranking, store, fight log and video list to the gallery. The arena
 * and the ranking ask the sandbox for their data before their screen opens. The log and the video
 * list are fed by fightLog instead, a message made up here and pushed as the server would send it,
 * so both show the same fight.
 */
#include "game/pvp/model/HandlerSuperPvp.h"
#include "game/pvp/view/MsgBoxSuperPvpBattleVideoList.h"
#include "game/pvp/view/MsgBoxSuperPvpStore.h"
#include "gui/core/DynamicAttribute.h"
#include "sandbox/server/Sandbox.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

HandlerSuperPvp& superPvp() {
    return *HandlerSuperPvp::getInstance();
}

void openArena(JourneyTest& game) {
    superPvp().requestSuperPvpInfo();
    game.open(ScreenId::SuperPvp);
    settle(game, "SuperPvpPlayerItem[2]");
}

/// A fight of three rounds, the second lost, as the log brings it.
MsgPeakArenaVideoListRes fightLog() {
    PeakArenaVideoInfo fight;
    fight.logId = 7004;
    fight.opponentHeroId = 7;
    fight.opponentName = "Tobin <Fox>";
    fight.opponentLevel = 41;
    fight.won = true;
    fight.rankChanges = {3};
    // Wins and videos run side by side, one entry a round: the false in second place belongs to
    // video 91002. A round added to one list needs its partner in the other.
    fight.roundWins = {true, false, true};
    fight.roundVideos = {91001, 91002, 91003};
    MsgPeakArenaVideoListRes logs;
    logs.records = {fight};
    return logs;
}

} // namespace

void addSuperPvpSamples(Gallery& gallery) {
    gallery.add("ScreenSuperPvp", openArena);
    gallery.add("ScreenSuperPvpRankList", [](JourneyTest& game) {
        superPvp().requestSuperPvpInfo();
        superPvp().requestRankList();
        game.open(ScreenId::SuperPvpRankList);
        settle(game, "PanelSuperPvpRankItem[4]");
    });
    gallery.add("MsgBoxSuperPvpStore", [](JourneyTest& game) {
        openSuperPvpStore();
        settle(game, "MsgBoxSuperPvpStore/PanelSuperPvpStoreItem[5]");
    });
    gallery.add("ScreenPvpLog.super_pvp", [](JourneyTest& game) {
        game.sandbox().messages().push(fightLog());
        game.wait(kRestSeconds);
        ScreenMgr::getInstance()->pushScreen(ScreenId::PvpLog, false, DynamicAttribute().setString("tab", "super_pvp"));
        settle(game, "m_ListSuperPvp/PanelSuperPvpLogItem[0]", 2);
    });
    gallery.add("MsgBoxSuperPvpBattleVideoList", [](JourneyTest& game) {
        game.sandbox().messages().push(fightLog());
        // The log must have arrived by now, since the box below is given only a number and not the
        // fight itself.
        game.wait(kRestSeconds);
        MsgBoxSuperPvpBattleVideoList& box = *MsgBoxSuperPvpBattleVideoList::getInstance();
        box.setupUI(0);
        box.showModal();
        // Row 2 is the third and last round of fightLog; with fewer rounds there it would not
        // appear.
        settle(game, "PanelSuperPvpVideoItem[2]");
    });
}

} // namespace qf
