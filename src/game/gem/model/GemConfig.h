#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>
#include <vector>

namespace qf {

/// The gems that are set into cards and heroes. A definition is a gem type at one level. All texts are translated.
class GemConfig : public ConfigTable<GemConfig> {
public:
    QF_RTTI(GemConfig, IBaseConfig);

    static constexpr int kMaxStar = 5;

    struct GemType {
        int m_iID = 0;
        std::string m_sDisplayName;
        int m_iStar = 0;
        bool m_bHeroGem = false;
        std::string m_sClientRes; ///< The style that shows it.
        std::vector<int> m_vRelateSkillType;
        std::string m_sDesc;
        int m_iLibraryIndex = 0;
        int m_iGemCategory = 0; ///< Negative: none.
        bool m_bGemChip = false;
        float m_iCombatPowerParam = 0; ///< The power of one star at one level.
    };

    struct GemDef {
        int id = 0;
        int type = 0;
        std::string displayName;
        int Lvl = 0;
        int EatExp = 0; ///< What it gives as material.
        int ExpToNextLvl = 0;
        std::string desc;
        int hpAdd = 0;
        int atkAdd = 0;
        int rageAdd = 0;
        int iSellPrice = 0;
        float clientparam0 = 0;
        float clientparam1 = 0;
    };

    // From the server's global configuration
    int gemBagLimit = 0;
    float upgradeCostExponent = 1;   ///< A level-up costs its experience times the star to this power, in gold.
    std::vector<int> cardSlotLevels; ///< The level that opens each slot.
    std::vector<int> heroSlotLevels;
    std::vector<int> unequipCoinCost; ///< By star, from one.
    std::vector<int> unequipCashCost;

    bool initialize() override;

    bool hasGemDef(int defId) const { return m_defs.contains(defId); }
    const GemDef* getGemDef(int defId) const { return findRow(m_defs, defId); }
    const GemDef* getGemDef(int typeId, int level) const;
    const std::map<int, GemType>& getGemTypes() const { return m_types; }
    bool hasGemType(int typeId) const { return m_types.contains(typeId); }
    const GemType* getGemType(int typeId) const { return findRow(m_types, typeId); }
    /// Both the definition and its type exist.
    bool isValid(int defId) const;
    const GemType* getGemTypeBySkillId(int skillTypeId) const;

    void setGemSlotLevel(std::vector<int> cardLevels, std::vector<int> heroLevels);
    void setUnequipStarCost(std::vector<int> goldCosts, std::vector<int> cashCosts);

private:
    bool readTypes();
    bool readGemDefConfig();

    std::map<int, GemType> m_types;
    std::map<int, GemDef> m_defs;
    RowIndex<std::pair<int, int>> m_defIdsByTypeAndLevel;
    RowIndex<int> m_typeIdsBySkillType;
};

} // namespace qf
