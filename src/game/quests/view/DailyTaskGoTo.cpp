/*
 * Leads from a daily task to the screen where it is done. goToDailyTask first looks the task up in
 * a table, which serves those that need no more than an optional pop and a push; the rest go
 * through a switch with their own steps. Places in the campaign, the maze, the peak arena and the
 * God Ruins are reached through the hooks of DailyTaskPlaces, one shared instance that must be
 * connected before a task needs them.
 */
#include "game/quests/view/DailyTaskGoTo.h"

#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "game/common/view/ScreenMgr.h"
#include "game/common/view/Tutorials.h"

namespace qf {
namespace {

using enum E_FUNCTION_ID;

/// Where a task leaves for: the screen, and whether the present one goes first.
struct TaskScreen {
    E_DailyTaskType task;
    ScreenId screen;
    // False leaves the present screen beneath the new one, as for Rob.
    bool pop = true;
};

constexpr TaskScreen kTaskScreens[] = {
    {DailyTaskId::Friends, ScreenId::Social},        {DailyTaskId::CardTemple, ScreenId::BuyCardNHero},
    {DailyTaskId::Upgrade, ScreenId::UpgradeMenu},   {DailyTaskId::Ladder, ScreenId::PvpMain},
    {DailyTaskId::Rob, ScreenId::PvpRob, false},     {DailyTaskId::SkyGate, ScreenId::SecretPortals},
    {DailyTaskId::Crusade, ScreenId::SecretPortals}, {DailyTaskId::RaceDungeon, ScreenId::Dungeon},
};

ScreenMgr& screens() {
    return *ScreenMgr::getInstance();
}

void openFunction(E_FUNCTION_ID id) {
    ModuleMgr::getInstance()->openFunctionById(id, {}, 0);
}

void showMap(int32_t mapId) {
    // The map screen is pushed before the hook runs, because the hook turns a world that must
    // already be open.
    screens().popScreen();
    screens().pushScreen(ScreenId::Map);
    DailyTaskPlaces::hooks().showMap(mapId);
}

} // namespace

DailyTaskPlaces& DailyTaskPlaces::hooks() {
    static DailyTaskPlaces places;
    return places;
}

void goToDailyTask(E_DailyTaskType id) {
    for (const TaskScreen& entry : kTaskScreens) {
        if (entry.task != id)
            continue;
        if (entry.pop)
            screens().popScreen();
        screens().pushScreen(entry.screen);
        // A task in the table never reaches the switch, so a case added below for one of these
        // would have no effect.
        return;
    }
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    switch (id) {
    case DailyTaskId::Campaign: return showMap(0);
    case DailyTaskId::Maze: {
        const int32_t mazeMap = DailyTaskPlaces::hooks().getLastResetMazeMap();
        // Without a map screen, or with no maze reset yet (0), the player stays on the present
        // screen.
        if (screens().getScreenById(ScreenId::Map) && mazeMap > 0)
            showMap(mazeMap);
        return;
    }
    case DailyTaskId::PeakArena:
        screens().popScreen();
        DailyTaskPlaces::hooks().openPeakArena();
        return;
    case DailyTaskId::GemDraw:
        screens().popScreen();
        locks.setFunctionOpen(GemDraw);
        return screens().pushScreen(ScreenId::GemDrawSelect);
    // Mine here is the function id brought in by the using enum, not the task id of the same name;
    // MagicBook, GodRuins and GemDraw below work alike.
    case DailyTaskId::Mine: screens().popScreen(); return openFunction(Mine);
    case DailyTaskId::MagicBook: screens().popScreen(); return openFunction(MagicBook);
    case DailyTaskId::GodRuins:
        screens().popScreen();
        screens().pushScreen(ScreenId::SecretPortals);
        openFunction(GodRuins);
        DailyTaskPlaces::hooks().openGodRuins();
        return;
    case DailyTaskId::MateriaSmelt:
        // The smelting and flop screens open over the present one, with no pop before them.
        locks.setFunctionOpen(Materia);
        triggerTutorial("material_smelt_enter");
        return screens().pushScreen(ScreenId::EquipMateriaSmelt);
    case DailyTaskId::MateriaFlop:
        locks.setFunctionOpen(Materia);
        return screens().pushScreen(ScreenId::EquipMateriaFlop);
    case DailyTaskId::ActivityHub:
        screens().popScreen();
        screens().pushScreen(ScreenId::Activity);
        return openFunction(ActivityHubSecondTab);
    default: return;
    }
}

} // namespace qf
