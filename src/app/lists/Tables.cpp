// A row is `RoleConfig::getInstance(),`.

#include "app/lists/Lists.h"
#include "game/activity/model/ActivityConfig.h"
#include "game/activity/model/CardPackConfig.h"
#include "game/activity/model/GamebleConfig.h"
#include "game/activity/model/GiftCouponConfig.h"
#include "game/activity/model/MonoPolyConfig.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/model/InheritConfig.h"
#include "game/champion/model/ChampionConfig.h"
#include "game/combat/model/FailureTipConfig.h"
#include "game/combat/model/LoadingConfig.h"
#include "game/common/model/ConfigHelp.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/DropSourceConfig.h"
#include "game/common/model/FilterCharConfig.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/MonsterNameConfig.h"
#include "game/common/model/SkillConfig.h"
#include "game/common/model/StringConfig.h"
#include "game/dungeon/model/DungeonConfig.h"
#include "game/equip/model/EquipConfig.h"
#include "game/equip/model/EquipMateriaConfig.h"
#include "game/gem/model/GemConfig.h"
#include "game/gods/model/PvpGodsConfig.h"
#include "game/hero/model/HeroConfig.h"
#include "game/legion/model/ConfigLegionFlag.h"
#include "game/legioncopy/model/LegionCopyConfig.h"
#include "game/legionwar/model/LegionConfig.h"
#include "game/lobby/model/SettingConfig.h"
#include "game/map/model/MapPassRecommendConfig.h"
#include "game/mining/model/DigBombConfig.h"
#include "game/pvp/model/PvpConfig.h"
#include "game/quests/model/AchieveConfig.h"
#include "game/role/model/RoleConfig.h"
#include "game/tower/model/MagicBookConfig.h"
#include "game/tower/model/PveBuffConfig.h"
#include "game/tower/model/SkygateConfig.h"
#include "game/tutorial/model/PortraitConfig.h"
#include "game/war/model/WarDataConfig.h"

namespace qf {

// Unlike the screen list, these rows are real calls: each getInstance runs while the list is being
// built, and braces guarantee top-to-bottom evaluation, so DefineConfig is fetched first and
// MonoPolyConfig last. The vector holds plain pointers to shared singletons, so destroying it
// leaves the tables alive, and a caller must not delete its entries. A new table has to convert to
// IBaseConfig* and needs its header included above. Nothing is loaded by this function itself, and
// it does not remove repeats: a table listed twice would reach the caller twice, as the same
// pointer. Moving a row changes the order the caller receives.
std::vector<IBaseConfig*> listTables() {
    // clang-format off: one row a line, or merged lists would repeat rows
    return {
        DefineConfig::getInstance(),
        FunctionLockConfig::getInstance(),
        RoleConfig::getInstance(),
        CardConfig::getInstance(),
        GemConfig::getInstance(),
        DropSourceConfig::getInstance(),
        HeroConfig::getInstance(),
        SkillConfig::getInstance(),
        SettingConfig::getInstance(),
        StringConfig::getInstance(),
        LoadingConfig::getInstance(),
        PortraitConfig::getInstance(),
        AchieveConfig::getInstance(),
        SkygateConfig::getInstance(),
        FilterCharConfig::getInstance(),
        FailureTipConfig::getInstance(),
        MonsterNameConfig::getInstance(),
        PvpConfig::getInstance(),
        MapPassRecommendConfig::getInstance(),
        DungeonConfig::getInstance(),
        InheritConfig::getInstance(),
        ConfigLegionFlag::getInstance(),
        ConfigHelp::getInstance(),
        CardPackConfig::getInstance(),
        ActivityConfig::getInstance(),
        LegionCopyConfig::getInstance(),
        PveBuffConfig::getInstance(),
        MagicBookConfig::getInstance(),
        PvpGodsConfig::getInstance(),
        WarDataConfig::getInstance(),
        GamebleConfig::getInstance(),
        EquipMateriaConfig::getInstance(),
        EquipConfig::getInstance(),
        GiftCouponConfig::getInstance(),
        LegionConfig::getInstance(),
        ChampionConfig::getInstance(),
        DigBombConfig::getInstance(),
        MonoPolyConfig::getInstance(),
    };
    // clang-format on
}

} // namespace qf
