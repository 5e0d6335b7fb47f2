#pragma once

#include "game/common/model/ConfigTable.h"
#include "game/common/model/Skill.h"

#include <array>
#include <map>

namespace qf {

/// The skills of cards, heroes, artifacts and equipment. A definition is a skill type at one level.
/// All texts are translated.
class SkillConfig : public ConfigTable<SkillConfig> {
public:
    QF_RTTI(SkillConfig, IBaseConfig);

    struct SKILL_TYPE_tag {
        int m_iID = 0;
        std::string m_sDisplayName;
        std::string m_sDesc;
        std::string m_sClientIcon;
        int m_iMaxLvl = 0;
    };

    struct SKILL_DEF_tag {
        int id = 0;
        int typeId = 0;
        std::string name; ///< Escaped for rich text.
        std::string desc; ///< Likewise. A "|" parts its paragraphs.
        int expToNextLvl = 0;
        int level = 0;
        std::array<int, 3> actionIds{}; ///< For getSkillById.
        int constHn = 0;                ///< The honour that a hero pays for the next level.
        float inheritRate = 0;
        int inheritCostCoin = 0;
        int inheritCostCash = 0;

        /// The icon of its type.
        std::string strPieceId() const;
    };

    /// A hero's talent.
    struct INNATE_DEF_tag {
        int id = 0;
        int maxCastCount = 0;
        std::string name;
        std::string desc;
        std::string condition;
        std::string Pic;
        std::string Pic2;  ///< While it cannot be cast.
        int ReactorID = 0; ///< The skill that it casts.
    };

    bool initialize() override;

    const SKILL_DEF_tag* getSkillDef(int id) const { return findRow(m_defs, id); }
    const SKILL_DEF_tag* getSkillDef(int typeId, int level) const;
    const SKILL_DEF_tag* getNextLvlSkillDef(int id) const;
    const SKILL_TYPE_tag* getSkillType(int typeId) const { return findRow(m_types, typeId); }
    const INNATE_DEF_tag* getInnateDef(int id) const { return findRow(m_innates, id); }
    const Skill* getSkillById(int actionId) const { return findRow(m_actions, actionId); }
    const Buff* getBuffById(int id) const { return findRow(m_buffs, id); }

    // Each is empty for an unknown skill.
    std::string getSkillName(int id) const;
    /// As one paragraph.
    std::string getSkillDesc(int id) const;
    std::string getSkillIcon(int id) const;

    /// Plain text. Leaves both alone for a skill without texts.
    void findSkillNameAndDescById(std::string& name, std::string& desc, int id) const;
    static std::string getSkillSound(std::string_view name);

private:
    struct SKILL_INFO_tag {
        std::string name;
        std::string desc;
    };

    bool initReactorDefDescConfig();
    bool initReactorDefConfig();
    static bool initAffectionConfig(std::map<int, int>& actionIds);
    bool initInnateSkillDefConfig();
    bool readActions();
    bool readTypes();
    bool readBuffs();

    std::map<int, SKILL_INFO_tag> m_texts;
    std::map<int, SKILL_DEF_tag> m_defs;
    RowIndex<std::pair<int, int>> m_defIdsByTypeAndLevel;
    std::map<int, SKILL_TYPE_tag> m_types;
    std::map<int, INNATE_DEF_tag> m_innates;
    std::map<int, Skill> m_actions;
    std::map<int, Buff> m_buffs;
};

} // namespace qf
