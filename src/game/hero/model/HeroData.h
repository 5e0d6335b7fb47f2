#pragma once

#include "game/gem/model/Gem.h"
#include "game/hero/model/HeroConfig.h"

namespace qf {

struct InstanceState;
struct MirroBattleHero;
struct PlayerCombatDataEx4;

/// One hero, wherever it is shown or weighed: a plain value, filled by one of the builders. Its hit points grow with
/// `level`, which is its owner's. A builder that fails leaves it partly filled.
class HeroData {
public:
    /// Without `resetFirst`, the skills that it holds stay.
    bool initWithHeroDefId(int defId, int level, bool resetFirst = true);
    bool initWithHeroType(int typeId, int level, bool resetFirst = true);
    /// An owned instance, as the provider of that source has it.
    bool initWithHeroInstId(int instId, int level, bool resetFirst = true,
                            GameDefine::INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);
    /// The hero of one side of a battle.
    bool initWithPlayerCombatData(const PlayerCombatDataEx4& side, int level, bool resetFirst = true);
    /// The hero of another player's deck in the stronghold war.
    bool initWithMirroBatterHero(const MirroBattleHero& hero, const std::map<int, int>& equipAttrs,
                                 const std::vector<int>& equipSkills, bool resetFirst = true);
    void reset() { *this = {}; }

    // Each of these four leaves the hero unhurt.
    void loadGems(std::span<const int> gemDefIds);
    /// Unlike a card's, a hero's hit points do not count its equipment.
    void loadEquips(const std::map<int, int>& attrs, const std::vector<int>& skills);
    /// A level without a step changes nothing.
    void loadAwaken(int awakenLv);
    void resetHp();

    int calcPower() const;
    /// One of the placeholders that stand for "some hero" among rewards.
    bool isSpecialHero() const;

    int getGemHp() const;
    /// The first gem that is made for that type of skill.
    const Gem* getGemBySkillId(int skillId) const;

    // Of the awakening step that it has reached; 0 without one.
    int getAwakeHp() const { return getAwakening().AddHP; }
    int getAwakeSkill() const { return getAwakening().Skill1; }
    int getAwakeSkill2() const { return getAwakening().Skill2; }
    int getAwakeLevel() const { return getAwakening().AwakenLv; }
    /// Awakened already, or ready to be.
    bool canAwake() const;
    bool enableAwakeUpgrade() const;
    /// The pieces that the next step costs; 0 at the last.
    int getAwakenExpMax() const;

    // The instance
    GameDefine::INSTANCE_SRC m_nSrc{};
    int m_nInstId = 0;
    int m_nRecInfo1 = 0; ///< Its experience.
    int m_nRecInfo2 = 0; ///< The server's; only carried.
    std::array<int, HeroConfig::kInnateSkills> m_aInnateSkill{};
    int m_nSkillId = 0;
    int m_nSkillId2 = 0;
    int m_nSkillExp = 0;
    int m_nSkillExp2 = 0;
    bool m_bLocked = false;
    int m_nLevel = 0;
    int m_nHp = 0;
    int m_nMaxHp = 0;         ///< With gems and awakening.
    int64_t m_lDeathTime = 0; ///< Server time; 0 while alive.
    int m_nReliveTime = 0;    ///< Seconds from falling to rising again.
    int m_nAwakenId = 0;
    std::vector<Gem> m_vGems;
    std::map<int, int> m_mapEquipAttr;
    std::vector<int> m_vEquipSkills;

    // Its type
    /// A type of no hero, whose portrait shows empty: a placeholder until the real one is known.
    static constexpr int kEmptyPortraitType = 999'999;
    int m_nTypeId = 0;
    GameDefine::RACE_TYPE m_nRace{};
    int m_nStar = 1;
    std::string m_sPicId;
    std::string m_sDesc;
    bool m_bHasAwaken = false;

    // Its definition
    int m_nDefId = 0;
    std::string m_sName;
    int m_nExpToNextLvl = 0;
    int m_nExpUsed = 0;
    int m_nSp1 = 0;
    int m_nSp2 = 0;
    int m_nResolveNum = 0;
    int m_nTowerAddition = 0; ///< In hundredths of a percent.
    int m_nTowerValue = 0;

private:
    bool initWithDef(const HeroConfig::HERO_DEF_tag* def, int level, bool resetFirst);
    void takeInnateSkills(std::span<const int> skillIds);
    void takeState(const InstanceState& state);
    HeroConfig::HERO_AWAKEN_tag getAwakening() const;
};

} // namespace qf
