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
    bool pop = true;
};

constexpr TaskScreen kTaskScreens[] = {
    {2, ScreenId::Social},        {3, ScreenId::BuyCardNHero},  {4, ScreenId::UpgradeMenu},   {5, ScreenId::PvpMain},
    {6, ScreenId::PvpRob, false}, {7, ScreenId::SecretPortals}, {8, ScreenId::SecretPortals}, {9, ScreenId::Dungeon},
};

ScreenMgr& screens() {
    return *ScreenMgr::getInstance();
}

void openFunction(E_FUNCTION_ID id) {
    ModuleMgr::getInstance()->openFunctionById(id, {}, 0);
}

void showMap(int32_t mapId) {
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
        return;
    }
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    switch (id) {
    case 0: return showMap(0);
    case 1: {
        const int32_t mazeMap = DailyTaskPlaces::hooks().getLastResetMazeMap();
        if (screens().getScreenById(ScreenId::Map) && mazeMap > 0)
            showMap(mazeMap);
        return;
    }
    case 10:
        screens().popScreen();
        DailyTaskPlaces::hooks().openPeakArena();
        return;
    case 11:
        screens().popScreen();
        locks.setFunctionOpen(GemDraw);
        return screens().pushScreen(ScreenId::GemDrawSelect);
    case 12: screens().popScreen(); return openFunction(Mine);
    case 13: screens().popScreen(); return openFunction(MagicBook);
    case 14:
        screens().popScreen();
        screens().pushScreen(ScreenId::SecretPortals);
        openFunction(GodRuins);
        DailyTaskPlaces::hooks().openGodRuins();
        return;
    case 15:
        locks.setFunctionOpen(Materia);
        triggerTutorial("material_smelt_enter");
        return screens().pushScreen(ScreenId::EquipMateriaSmelt);
    case 16: locks.setFunctionOpen(Materia); return screens().pushScreen(ScreenId::EquipMateriaFlop);
    case 17:
        screens().popScreen();
        screens().pushScreen(ScreenId::Activity);
        return openFunction(ActivityHubSecondTab);
    default: return;
    }
}

} // namespace qf
