#pragma once

#include "game/common/model/DropSourceConfig.h"
#include "game/common/model/GameDefine.h"

#include <array>

namespace qf {

/// Every fixed fact about heroes. A definition is a hero type at one level. All texts are translated.
class HeroConfig : public ConfigTable<HeroConfig> {
public:
    QF_RTTI(HeroConfig, IBaseConfig);

    static constexpr size_t kInnateSkills = 4;
    static constexpr int kDefaultHeroSkillLv = 5;

    struct HERO_TYPE_tag {
        int id = 0;
        std::string Name;
        GameDefine::RACE_TYPE Race{};
        int Star = 0;
        std::string PicID;
        std::string Desc;
        std::vector<int> DropSource;
        int InitHp = 0;
        int GrowHp = 0; ///< For each level.
        int SellPrice = 0;
        int LibraryIndex = 0;
        int Usage = 0;
    };

    struct HERO_DEF_tag {
        int id = 0;
        int typeId = 0;
        std::string displayName;
        int iLvl = 0;
        int expToNextLvl = 0;
        int expUsed = 0;       ///< What the hero gives as material.
        float combatPower = 0; ///< The exponent of the power formula.
        int resolveNum = 0;    ///< The pieces that it splits into.
        std::array<int, kInnateSkills> innateSkills{};
        int skillID1 = 0;
        int skillID2 = 0;
        int sp1 = 0;
        int sp2 = 0;
        int towerAddition = 0; ///< In hundredths of a percent.
    };

    struct HERO_AWAKEN_tag {
        int AwakenID = 0;
        int HeroDef = 0; ///< The type's definition of level 1.
        int AwakenLv = 0;
        int CostPieces = 0;
        int AddHP = 0;
        int Skill1 = 0;
        int Skill2 = 0;
    };

    struct HERO_UPGRADE_CONFIG_tag {
        int EvolutCost = 0;
        int HeroNumNeed = 0;
    };

    struct RANDTALENTTYPE_tag {
        int id = 0;
        std::string name;
        int minLevel = 0;
        int maxLevel = 0;
        int InnateSkillDefId = 0;
    };

    struct BAPTIZE_LEVEL_tag {
        int times = 0;
        int min = 0;
        int max = 0;
    };

    /// The level that a hero's first skill must reach before it may awaken.
    int HeroSkillLv = kDefaultHeroSkillLv;

    bool initialize() override;

    const std::map<int, HERO_TYPE_tag>& getHeroTypes() const { return m_types; }
    const HERO_TYPE_tag* getHeroType(int typeId) const { return findRow(m_types, typeId); }
    const HERO_DEF_tag* getHeroDef(int defId) const { return findRow(m_defs, defId); }
    const HERO_DEF_tag* getHeroDef(int typeId, int level) const;
    const HERO_TYPE_tag* getHeroTypeOfDef(int defId) const {
        const HERO_DEF_tag* def = getHeroDef(defId);
        return def ? getHeroType(def->typeId) : nullptr;
    }

    const HERO_AWAKEN_tag* getHeroAwaken(int awakenId) const {
        return findRow(m_awakenings, &HERO_AWAKEN_tag::AwakenID, awakenId);
    }
    const HERO_AWAKEN_tag* getHeroAwaken(int heroDefId, int awakenLv) const;
    /// The same by type: the steps are listed under its definition of level 1.
    const HERO_AWAKEN_tag* getTypeAwaken(int typeId, int awakenLv) const;
    /// The ids of the steps, the highest level first.
    std::vector<int> getHeroAwakenList(int heroDefId) const;

    /// The first row that reaches the count, or else the last.
    const HERO_UPGRADE_CONFIG_tag* getUpgradeConfig(int heroDefId, int evolutCount) const;
    /// The first band beyond that many times.
    const BAPTIZE_LEVEL_tag* getBaptizeLevelConfig(int times) const;
    const RANDTALENTTYPE_tag* getHeroTalentType(int id) const { return findRow(m_talentTypes, id); }
    /// The talent types that may be rolled in that slot, or null.
    const std::vector<int>* getRandHeroTalent(int heroTypeId, int index) const {
        return findRow(m_talentPools, std::pair(heroTypeId, index));
    }
    std::vector<DropSourceConfig::DROP_SOURCE_tag> getDropSource(int heroTypeId) const;

    /// Replaces every tower bonus; the keys are hero types.
    void setHeroAddition(const std::map<int, int>& additions);

    /// The portrait of a hero type; empty for an unknown size.
    static std::string getPieceId(int typeId, GameDefine::CARD_SIZE size);
    static std::string getPieceIdHd(int typeId, GameDefine::CARD_SIZE size);

private:
    void readAwakenings();
    bool readHeroTypeConfig();
    bool readHeroDefConfig();
    bool readTalentTypes();
    bool readTalentPools();
    bool readEvolutionCosts();
    bool readBaptizeLevels();

    std::map<int, HERO_TYPE_tag> m_types;
    std::map<int, HERO_DEF_tag> m_defs;
    RowIndex<std::pair<int, int>> m_defIdsByTypeAndLevel;
    std::vector<HERO_AWAKEN_tag> m_awakenings;
    std::map<int, std::map<int, HERO_UPGRADE_CONFIG_tag>> m_evolutionCosts;
    std::map<int, RANDTALENTTYPE_tag> m_talentTypes;
    std::map<std::pair<int, int>, std::vector<int>> m_talentPools;
    std::map<int, BAPTIZE_LEVEL_tag> m_baptizeLevels;
};

} // namespace qf
