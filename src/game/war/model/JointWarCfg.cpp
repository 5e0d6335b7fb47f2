/*
 * Keeps the server's war settings in one shared instance, which the war handler writes and the
 * price calculations read. The tower tables and the relive settings arrive in separate answers, so
 * one half can be filled while the other still has its defaults.
 */
#include "game/war/model/JointWarCfg.h"

#include "base/Saturating.h"
#include "base/StringUtil.h"
#include "game/common/model/ConfigTable.h"

#include <algorithm>

namespace qf {

JointWarCfg* JointWarCfg::getInstance() {
    static JointWarCfg instance;
    return &instance;
}

void JointWarCfg::initialize(const std::vector<BATTLE::battle_tower_cfg_material_buy_t>& materialBuys,
                             const std::vector<BATTLE::battle_tower_cfg_level_t>& towerLevels,
                             const std::vector<BATTLE::battle_tower_cfg_contribution_level_t>& contributionLevels) {
    m_materialBuys = materialBuys;
    m_towerLevels = towerLevels;
    m_contributionLevels = contributionLevels;
    // Starts again from 0, so that a new table with fewer levels can lower the maximum.
    m_maxContributionLevel = 0;
    for (const auto& level : m_contributionLevels)
        m_maxContributionLevel = std::max(m_maxContributionLevel, level.level);
    // From here on HandlerWar::requestTowerCfg sends no further request.
    m_towerCfgLoaded = true;
}

void JointWarCfg::setReliveConfig(const MsgGetBattleConfigRes& config) {
    m_heroReliveWindow = config.heroReviveWindow;
    m_cardReliveWindow = config.cardReviveWindow;
    m_heroRelivePrice = config.heroRevivePrice;
    m_cardRelivePrice = config.cardRevivePrice;
    m_hornsPerPurchase = config.ticketsPerPurchase;
    m_heroCurePrice = config.heroCurePrice;
    m_cardCurePrice = config.cardCurePrice;
    setDayChgTime(config.dayChangeTime);
    m_extraFightHorns = config.powerFightTickets;
    m_hornPackSize = config.ticketUnit;
}

const BATTLE::battle_tower_cfg_level_t* JointWarCfg::getTowerLevelCfg(int level) const {
    return findRow(m_towerLevels, &BATTLE::battle_tower_cfg_level_t::level, level);
}

const BATTLE::battle_tower_cfg_contribution_level_t* JointWarCfg::getContributionLevelCfg(int level) const {
    return findRow(m_contributionLevels, &BATTLE::battle_tower_cfg_contribution_level_t::level, level);
}

int JointWarCfg::parseDayTime(std::string_view text) {
    // The parts weigh as hours, minutes and seconds: "05:30" gives 5 * 3600 + 30 * 60 = 19800. A
    // fourth part is ignored, and an empty list gives 0.
    constexpr int kMultipliers[] = {3'600, 60, 1};
    const std::vector<std::string> parts = StringUtil::splitString(text, ":");
    // The text comes from the server: a number past a day's worth of hours stops at the limit, not in an overflow.
    int64_t seconds = 0;
    for (size_t index = 0; index < parts.size() && index < std::size(kMultipliers); ++index)
        seconds = saturatingAdd(seconds, saturatingMul(StringUtil::str2int(parts[index]), kMultipliers[index]));
    return clampToInt32(seconds);
}

void JointWarCfg::setDayChgTime(std::string_view text) {
    m_dayChangeSeconds = parseDayTime(text);
}

void JointWarCfg::setHornPackPrice(int packPrice) {
    // The pack size comes from setReliveConfig, which must run first; the check also prevents a
    // division by zero. The division drops the remainder: a pack of 30 for 100 gives 3.
    if (m_hornPackSize != 0)
        m_hornUnitPrice = packPrice / m_hornPackSize;
}

} // namespace qf
