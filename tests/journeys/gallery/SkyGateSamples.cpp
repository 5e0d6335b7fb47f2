/*
 * Adds the sky gate's screen and message boxes to the gallery, pairing a sample name with a
 * function that brings the game to that view. The screen samples write a climb into the sandbox
 * player's state and only then push the screen, so the view opens on that climb. The sweep samples
 * ask the sandbox for nothing: they fill an awards message by hand and give it straight to the
 * box.
 */
#include "game/tower/view/MsgBoxSkyGateExchange.h"
#include "game/tower/view/MsgBoxSkyGateReport.h"
#include "game/tower/view/MsgboxSkyGateClear.h"
#include "game/tower/view/RewardBoxButton.h"
#include "game/tower/view/ScreenSkyGate.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/SkyGate.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openSkyGate(JourneyTest& game, const SkyGateClimb& climb, std::string_view tab = "main") {
    // The whole climb is replaced, not merged, so a field that a sample leaves out falls back to
    // its default. This has to come before the push, or the screen could open on the player's
    // earlier climb.
    playersOf(game.sandbox()).current().state<SkyGateClimb>() = climb;
    ScreenMgr::getInstance()->pushScreen(ScreenId::SkyGate, true, DynamicAttribute().setString("tab", tab));
    game.awaitScreen(ScreenId::SkyGate);
    game.wait(kRestSeconds);
}

/// A sweep of ten gates that paid in every currency, with a card and hero pieces: three pages.
MsgZetaTauriAwardsInfo richSweep() {
    MsgZetaTauriAwardsInfo awards;
    awards.gold = 1000;
    awards.goldDoubled = 1;
    awards.exp = 200;
    awards.expDoubled = 1;
    awards.expBonusPercent = 20;
    awards.score = 100;
    awards.cash = 60;
    awards.honour = 40;
    awards.scrolls = 2;
    awards.limitedCardPieces = 3;
    awards.cards = {{.key = 1101, .value = 1}};
    awards.heroPieces = {{.key = 701, .value = 10}};
    return awards;
}

void showSweep(JourneyTest& game, const MsgZetaTauriAwardsInfo& awards) {
    MsgboxSkyGateClear* box = MsgboxSkyGateClear::getInstance();
    // The box comes from getInstance and takes its content from setupUi, so the awards go in
    // before it is shown.
    box->setupUi(awards);
    box->showModal();
    game.wait(kRestSeconds);
}

} // namespace

void addSkyGateSamples(Gallery& gallery) {
    // An old hand's first visit of the day: the sweep is offered, and the gates bear no numbers.
    gallery.add("ScreenSkyGate", [](JourneyTest& game) { openSkyGate(game, {.bestGate = 12}); });
    // Halfway up: the next gate is the fifth, whose chest waits.
    gallery.add("ScreenSkyGate.climb",
                [](JourneyTest& game) { openSkyGate(game, {.curGate = 4, .bestGate = 4, .relives = 2}); });
    gallery.add("ScreenSkyGate.ranking", [](JourneyTest& game) {
        openSkyGate(game, {.bestGate = 12}, "rank");
        // openSkyGate waits for the screen and a fixed rest, but not for rows; the ranking needs
        // this further wait.
        settle(game, "PanelSkyGateRankingItem");
    });
    gallery.add("MsgboxSkyGateClear", [](JourneyTest& game) { showSweep(game, richSweep()); });
    gallery.add("MsgboxSkyGateClear.gold", [](JourneyTest& game) {
        MsgZetaTauriAwardsInfo awards;
        awards.gold = 100;
        awards.goldDoubled = 1;
        showSweep(game, awards);
    });
    gallery.add("MsgBoxSkyGateExchange",
                [](JourneyTest& game) { showBox<MsgBoxSkyGateExchange>(game, "PanelSkyGateExItem"); });
    gallery.add("MsgBoxSkyGateReport", [](JourneyTest& game) {
        // showBox is told only the type and what to wait for, so the box's argument has to be set
        // beforehand.
        MsgBoxSkyGateReport::getInstance()->setupUi(5);
        showBox<MsgBoxSkyGateReport>(game, "PanelFightItem");
    });
    gallery.add("MsgSkyGateRewardBox", [](JourneyTest& game) { showBox<MsgSkyGateRewardBox>(game, "m_BtnClose"); });
}

} // namespace qf
