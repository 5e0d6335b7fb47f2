/*
 * Registers the pictures of the dungeon screen, its chest and material boxes and the result of a
 * dungeon fight. The openers that need the screen go through openDungeon and tap on from there,
 * awaiting a box before touching its parts. The material box gets its counts from a pushed message
 * instead, and the fight result comes from fields set straight on the handler, so no fight is
 * played.
 */
#include "game/combat/model/HandlerCombat.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "game/dungeon/view/MsgBoxDungeonMaterial.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "protocol/messages/RaceDungeon.h"
#include "sandbox/server/MessageServer.h"
#include "tests/journeys/gallery/Gallery.h"

namespace qf {
namespace {

void openDungeon(JourneyTest& game) {
    game.open(ScreenId::Dungeon);
    // On the first race, whichever an earlier face left chosen.
    game.tap("m_BtnTab0");
    // Callers tap inside item 0 or change the tab straight after this, so the list has to be built
    // before the function returns.
    game.await("PanelDungeonItem[3]");
}

} // namespace

void addDungeonSamples(Gallery& gallery) {
    gallery.add("ScreenDungeon", [](JourneyTest& game) {
        openDungeon(game);
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenDungeon.closed", [](JourneyTest& game) {
        openDungeon(game);
        game.tap("m_BtnTab1");
        game.wait(kRestSeconds);
    });
    gallery.add("ScreenDungeon.lockNote", [](JourneyTest& game) {
        openDungeon(game);
        game.tap("m_BtnTab1");
        game.wait(kRestSeconds);
        game.tap("PanelDungeonItem[0]/m_BtnLock");
        game.await("MsgBoxCommon/m_BtnYes");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxDungeonChest", [](JourneyTest& game) {
        openDungeon(game);
        game.tap("PanelDungeonItem[0]/m_BtnFight");
        game.await("MsgBoxDungeonChest/m_PanelCondition2");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxDungeonChest.preview", [](JourneyTest& game) {
        openDungeon(game);
        game.tap("PanelDungeonItem[0]/m_BtnFight");
        // The hero button belongs to the box, so the tap has to wait until the box has come.
        game.await("MsgBoxDungeonChest/m_PanelCondition2");
        game.tap("MsgBoxDungeonChest/m_BtnHero1");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxDungeonMaterial", [](JourneyTest& game) {
        MsgRaceMaterialResult held;
        held.materials = {{.materialId = 1, .count = 12}, {.materialId = 2, .count = 3}, {.materialId = 7, .count = 1}};
        game.server().push(held);
        // Gives the client time to take in the counts before the box is shown.
        game.wait(0.5f);
        MsgBoxDungeonMaterial::getInstance()->showModal();
        game.await("MsgBoxDungeonMaterial/PanelDungeonMaterial[3]");
        game.wait(kRestSeconds);
    });
    gallery.add("MsgBoxCombatResult.dungeon", [](JourneyTest& game) {
        openDungeon(game);
        HandlerDungeon& dungeon = *HandlerDungeon::getInstance();
        // The race, area and results are put in place before settleFight ends the fight. The mixed
        // values 1, 0, 1 let one picture show both outcomes.
        dungeon.m_iFightRace = 0;
        dungeon.m_iFightArea = 2;
        dungeon.m_vecFightResults = {1, 0, 1};
        HandlerCombat::getInstance()->beginFight();
        HandlerCombat::getInstance()->settleFight(CombatType::Dungeon, true);
        game.await("MsgBoxCombatResult/m_PanelResultDungeon/m_PanelCondition2");
        game.wait(2);
    });
}

} // namespace qf
