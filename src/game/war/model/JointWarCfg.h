#pragma once

#include "protocol/messages/FactionWarDeck.h"
#include "protocol/messages/FactionWarTowers.h"

#include <string_view>
#include <vector>

namespace qf {

/// What the server tells of the faction war's towers, buffs, relives, cures and horns. It fills as the two
/// configuration answers arrive, and a later answer overwrites an earlier one.
class JointWarCfg {
public:
    static JointWarCfg* getInstance();

    /// The tower configuration.
    void initialize(const std::vector<BATTLE::battle_tower_cfg_material_buy_t>& materialBuys,
                    const std::vector<BATTLE::battle_tower_cfg_level_t>& towerLevels,
                    const std::vector<BATTLE::battle_tower_cfg_contribution_level_t>& contributionLevels);
    /// The relive, cure and horn configuration, in the order of the answer's fields.
    void setReliveConfig(const MsgGetBattleConfigRes& config);

    const BATTLE::battle_tower_cfg_level_t* getTowerLevelCfg(int level) const;
    const BATTLE::battle_tower_cfg_contribution_level_t* getContributionLevelCfg(int level) const;
    /// "HH:MM" or "HH:MM:SS" in the server's zone.
    void setDayChgTime(std::string_view text);
    /// Seconds after midnight of a time of day as "HH:MM[:SS]"; a part that is no number counts as 0.
    static int parseDayTime(std::string_view text);

    /// The war horn's price for one horn, from the price of a pack. Nothing is set while the pack size is unknown.
    void setHornPackPrice(int packPrice);

    std::vector<BATTLE::battle_tower_cfg_material_buy_t> m_materialBuys;
    std::vector<BATTLE::battle_tower_cfg_level_t> m_towerLevels;
    std::vector<BATTLE::battle_tower_cfg_contribution_level_t> m_contributionLevels;
    int m_maxContributionLevel = 0;
    bool m_towerCfgLoaded = false;
    int m_cardReliveWindow = 0;
    int m_heroReliveWindow = 0;
    int m_cardRelivePrice = 0;
    int m_cardCurePrice = 0;
    int m_heroRelivePrice = 0;
    int m_heroCurePrice = 0;
    int m_dayChangeSeconds = 0;
    /// The highest line level of the player's side at which the route box still marks the extra fight.
    int m_towerLevelLimit = 1;
    int m_extraFightHorns = 0;
    int m_hornUnitPrice = 0;
    int m_hornPackSize = 0;
    int m_hornsPerPurchase = 0;

    /// Back to the state of construction, for tests that build it anew.
    void clear() { *this = JointWarCfg(); }
};

} // namespace qf
