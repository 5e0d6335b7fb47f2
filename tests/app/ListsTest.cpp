/*
 * Compares the names of the classes in the two startup lists with lists written out here. Nothing
 * is started: listTables() and listHandlers() give the objects, classNamesOf() asks each for its
 * class name, and whole vectors are compared, so a missing, added or swapped entry fails as surely
 * as a renamed class.
 */
#include "app/lists/Lists.h"

#include "game/common/model/IBaseConfig.h"
#include "net/IMsgHandler.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// Item is the type that the list holds pointers to. The name comes from the object's own type
// information, and the result keeps the list's order and length.
template <class Item>
std::vector<std::string> classNamesOf(const std::vector<Item*>& items) {
    std::vector<std::string> names;
    for (const Item* item : items)
        names.emplace_back(item->getRtti()->getClsName());
    return names;
}

// The tables and the handlers start in this order and end in the reverse one; the first that fails to start is the
// one that the loading screen names.
TEST(Lists, TablesAndHandlersStandInTheirFixedOrder) {
    // A new table belongs here at the place it has in listTables(). The test in
    // AppLifecycleTest.cpp that breaks FilterCharConfig, the fifteenth, leans on this order as
    // well: it looks at MonoPolyConfig as one that comes later.
    const std::vector<std::string> tables = {
        "DefineConfig",
        "FunctionLockConfig",
        "RoleConfig",
        "CardConfig",
        "GemConfig",
        "DropSourceConfig",
        "HeroConfig",
        "SkillConfig",
        "SettingConfig",
        "StringConfig",
        "LoadingConfig",
        "PortraitConfig",
        "AchieveConfig",
        "SkygateConfig",
        "FilterCharConfig",
        "FailureTipConfig",
        "MonsterNameConfig",
        "PvpConfig",
        "MapPassRecommendConfig",
        "DungeonConfig",
        "InheritConfig",
        "ConfigLegionFlag",
        "ConfigHelp",
        "CardPackConfig",
        "ActivityConfig",
        "LegionCopyConfig",
        "PveBuffConfig",
        "MagicBookConfig",
        "PvpGodsConfig",
        "WarDataConfig",
        "GamebleConfig",
        "EquipMateriaConfig",
        "EquipConfig",
        "GiftCouponConfig",
        "LegionConfig",
        "ChampionConfig",
        "DigBombConfig",
        "MonoPolyConfig",
    };
    // The names are spelled as the classes spell them, and a handler's place counts as much as its
    // presence.
    const std::vector<std::string> handlers = {
        "HandlerPlatformLogin", "HandlerPlatformBind", "HandlerLogin",     "HandlerHeartbeat",   "HandlerRole",
        "HandlerCombat",        "HandlerMap",          "HandlerMaze",      "HandlerMall",        "HandlerRecharge",
        "HandlerChat",          "HandlerUpgrade",      "HandlerCommon",    "HandlerGameMenu",    "HandlerCapsule",
        "HandlerActivity",      "HandlerFinancial",    "HandlerPvp",       "HandlerSocial",      "HandlerNotice",
        "HandlerEarnCoin",      "HandlerAssistant",    "HandlerMisc",      "HandlerTutorial",    "HandlerSkyGate",
        "HandlerAchievement",   "HandlerTrade",        "HandlerCardsInfo", "HandlerPushService", "HandlerCrusade",
        "HandlerDungeon",       "HandlerCardEvolve",   "HandlerLegion",    "HandlerLegionCopy",  "HandlerGem",
        "HandlerSuperPvp",      "HandlerTower",        "HandlerLootPiece", "HandlerPveBuff",     "HandlerMagicBook",
        "HandlerOre",           "HandlerPvpGods",      "HandlerWar",       "HandlerChampion",    "HandlerEquipMateria",
        "HandlerEquip",         "HandlerGiftCoupon",   "HandlerDigBomb",
    };
    EXPECT_EQ(classNamesOf(listTables()), tables);
    EXPECT_EQ(classNamesOf(listHandlers()), handlers);
}

} // namespace
} // namespace qf
