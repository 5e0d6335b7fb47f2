// A row is `RoleConfig::getInstance(),`.

#include "app/lists/Lists.h"

namespace qf {

std::vector<IBaseConfig*> listTables() {
    return {
        // TODO(tables): DefineConfig
        // TODO(tables): FunctionLockConfig
        // TODO(role): RoleConfig
        // TODO(cards): CardConfig
        // TODO(gem): GemConfig
        // TODO(tables): DropSourceConfig
        // TODO(hero): HeroConfig
        // TODO(combat): SkillConfig
        // TODO(lobby): SettingConfig
        // TODO(tables): StringConfig
        // TODO(loading): LoadingConfig
        // TODO(tutorial): PortraitConfig
        // TODO(quests): AchieveConfig
        // TODO(tower): SkygateConfig
        // TODO(tables): FilterCharConfig
        // TODO(combat): FailureTipConfig
        // TODO(combat): MonsterNameConfig
        // TODO(pvp): PvpConfig
        // TODO(map): MapPassRecommendConfig
        // TODO(dungeon): DungeonConfig
        // TODO(upgrade): InheritConfig
        // TODO(legion): ConfigLegionFlag
        // TODO(tables): ConfigHelp
        // TODO(activity): CardPackConfig
        // TODO(activity): ActivityConfig
        // TODO(legioncopy): LegionCopyConfig
        // TODO(tower): PveBuffConfig
        // TODO(tower): MagicBookConfig
        // TODO(gods): PvpGodsConfig
        // TODO(war): WarDataConfig
        // TODO(activity): GamebleConfig
        // TODO(equip): EquipMateriaConfig
        // TODO(equip): EquipConfig
        // TODO(activity): GiftCouponConfig
        // TODO(legionwar): LegionConfig
        // TODO(champion): ChampionConfig
        // TODO(mining): DigBombConfig
        // TODO(monopoly): MonoPolyConfig
    };
}

} // namespace qf
