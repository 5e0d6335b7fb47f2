#pragma once

#include "game/cards/model/CardConfig.h"
#include "game/common/model/InstanceSources.h"
#include "game/gem/model/Gem.h"

#include <span>

namespace qf {

struct MirroBattleCard;
struct SC_ARTIFACTINFO;

/// One card or artifact, wherever it is shown or weighed: a plain value, filled by one of the builders.
/// A builder that fails leaves it partly filled. One that is told not to reset keeps whatever it does not set.
class CardData {
public:
    using DECK_USAGE = GameDefine::DECK_USAGE;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    static constexpr int kNoSkill = -1;
    static constexpr int kEvolveSlot = 3;
    static constexpr int kExtraSlot = 4;
    static constexpr int kMaxLevel = 10;
    static constexpr int kMaxEvolvedLevel = 15;
    static constexpr GameDefine::CARD_USAGE kArtifactUsage{-1};

    struct SkillSlot {
        int level = 0; ///< At which it opens.
        int skillId = 0;
        int exp = 0;
    };

    struct ExtraSkills {
        int evolveSkill = kNoSkill;
        int extraSkill = kNoSkill;
    };

    bool initWithCardDefId(int defId, bool resetFirst = true, const ExtraSkills* skills = nullptr,
                           DECK_USAGE usage = DECK_USAGE::Card);
    bool initWithCardType(int typeId, int level, bool resetFirst = true, DECK_USAGE usage = DECK_USAGE::Card);
    /// An owned instance, as the provider of that source has it.
    bool initWithCardInsId(int64_t insId, bool resetFirst = true, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE,
                           DECK_USAGE usage = DECK_USAGE::Card);
    bool fromStream(const SC_ARTIFACTINFO& record, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);
    /// Always one of the player's own: no mode keeps copies of artifacts.
    bool fromArtifactIns(int64_t insId);
    /// A card of another player's deck in the stronghold war.
    bool initWithMirroCardGroup(const MirroBattleCard& card, const std::map<int, int>& equipAttrs,
                                const std::vector<int>& equipSkills);
    void reset() { *this = {}; }

    /// Of the first three slots. An id of 0 or less leaves its slot alone.
    void setSkillDefIds(std::span<const int> skillIds);
    // Each of these three leaves the card unhurt.
    void loadGems(const std::vector<int>& gemDefIds);
    void loadEquips(const std::map<int, int>& attrs, const std::vector<int>& skills);
    bool resetHpAtkCd();

    const CardConfig::CARD_TYPE_tag* getType() const;
    bool isArtifact() const { return m_eDeckUsage != DECK_USAGE::Card; }
    /// One of the placeholders that stand for "some card" among rewards.
    bool isSpecialCard() const;
    /// Its first slot holds a type of skill, to which it gives experience.
    bool isSkillEssence() const {
        return m_eUsage == GameDefine::CARD_USAGE::Skill || m_eUsage == GameDefine::CARD_USAGE::SpecialSkill;
    }
    bool isEvolved() const;
    bool canUpgrade() const;
    int getCost() const { return isEvolved() ? m_iNewCost : m_iCost; }
    int calcPower() const;

    /// The first that is made for that type of skill, or null.
    const Gem* getGemBySkillId(int skillTypeId) const;
    int getGemHp() const;
    int getGemAtk() const;
    int getEquipHp() const;
    int getEquipAtk() const;

    int getSkillId(int slot) const;
    int getSkillExp(int slot) const;
    static int getGainSkillLevel(int slot);
    int getMaxSkillLevel(int slot) const;
    bool canSkillUpgrade(int slot, bool checkCardLevel) const;
    bool canSkillUpgrade() const;
    /// Whether the slot, or any slot, holds a higher skill than the type comes with.
    bool isSkillLevelup(int slot) const;
    bool isSkillLevelup() const;
    /// The same, or experience towards one.
    bool isSkillUpgrade(int slot) const;
    bool isSkillUpgrade() const;

    // The instance
    INSTANCE_SRC m_eSrc{};
    int64_t m_llInsId = 0;
    int m_iExp = 0; ///< Within its level.
    int m_iEvolveSkill = kNoSkill;
    int m_iExtraSkill = kNoSkill;
    int m_iEvolveSkillExp = 0;
    int m_iExtraSkillExp = 0;
    bool m_bLocked = false;
    int64_t m_llDeadTime = 0; ///< Server time; 0 while alive.
    int m_iReliveTime = 0;    ///< Seconds from falling to rising again.
    std::vector<SkillSlot> m_vSkillSlot;
    std::vector<Gem> m_vGem;
    std::map<int, int> m_mapEquipAttr;
    std::vector<int> m_vEquipSkill;

    // Its type
    int m_iTypeID = 0;
    DECK_USAGE m_eDeckUsage{};
    GameDefine::CARD_USAGE m_eUsage{};
    GameDefine::RACE_TYPE m_eRace{};
    std::string m_sDisplayName;
    std::string m_sCardFile;
    int m_iStar = 1;
    int m_iCost = 0;
    int m_iNewCost = 0;
    int m_iCoolDown = 0;

    // Its level
    int m_iDefID = 0;
    int m_iLvl = 0;
    int m_iAtk = 0;
    int m_iMaxAtk = 0; ///< With gems and equipment.
    int m_iHp = 0;
    int m_iMaxHp = 0; ///< With gems and equipment.
    int m_iExpToNextLvl = 0;
    int m_iExpUsed = 0;
    int m_iTowerAddition = 0; ///< In hundredths of a percent.
    int m_iTowerBonus = 0;

    // Artifacts only
    int64_t m_llArtifactInsId = -1;
    int m_iFlags = 0;
    GameDefine::ARTIFACT_TYPE m_eArtifactRace{};
    int m_iArtifactSkill = 0;
    int m_iTarget = 0;
    int m_iCoinToNextLvl = 0;
    int m_iPieceToNextLvl = 0;
    int m_iAtkPower = 0;

private:
    bool internalInitCard(const CardConfig::CARD_DEF_tag* def, const CardConfig::CARD_TYPE_tag* type);
    void takeRecord(const SC_CARDINFO& record);
    void takeState(const InstanceState& state);
    bool isPlain() const { return m_eUsage == GameDefine::CARD_USAGE::Plain; }
    const SkillSlot* findSlot(int slot) const;
    int getEquipBonus(int attribute, int CardConfig::CARD_DEF_tag::* figure) const;
    int getSkillPower() const;
    float getGemPower() const;
};

} // namespace qf
