/*
 * Loads the faction war's quest texts and power-fight rewards from two XML files into memory and
 * serves them from there. The initializer runs the two readers in turn and reports failure as soon
 * as one fails. The readers differ in strictness: the quest reader stops at a row without an id
 * and keeps what it has, while the reward reader fails on an incomplete row. Quests are then
 * looked up by id, and the rewards are kept as one list.
 */
#include "game/war/model/WarDataConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

/// A power-fight reward row that names no type.
constexpr auto kDefaultRewardType = ERewardItemType::Nothing;

} // namespace

bool WarDataConfig::initialize() {
    if (!readWarTastConfig())
        return false;
    return initPowerFightAwardCfg();
}

bool WarDataConfig::readWarTastConfig() {
    const XmlTable table(kQuestFile);
    if (!table)
        return false;
    for (const XmlRow& row : table.rows("BattleQuest")) {
        int id = 0;
        // The first row whose TaskId cannot be read ends the loop, yet the load still succeeds.
        // With ids 1, 2, a row without one, then 4, only 1 and 2 are stored.
        if (!row.field("TaskId").read(id))
            break;
        // A repeated id replaces the earlier quest. Both texts are translated here, once, so
        // readers can show them as they are.
        m_questInfos[id] = {
            .id = id, .description = tr(row.field("ItemDes").toString()), .name = tr(row.field("ItemName").toString())};
    }
    return true;
}

bool WarDataConfig::initPowerFightAwardCfg() {
    const XmlTable table(kPowerFightFile);
    if (!table)
        return false;
    // Emptied only after the file has opened, so a file that fails to open leaves the list as it
    // was, and a second read does not append the rewards twice.
    m_powerFightAwards.clear();
    for (const XmlRow& row : table.rows("record")) {
        const XmlField type = row.field("itemtype");
        const XmlField count = row.field("itemnum");
        const XmlField id = row.field("itemid");
        // The amount and the id are required: one row lacking either fails the whole load. The
        // type may be absent and then falls back to kDefaultRewardType.
        if (!count || !id)
            return false;
        m_powerFightAwards.push_back({.kind = type ? ERewardItemType{type.toInt()} : kDefaultRewardType,
                                      .id = id.toInt(),
                                      .count = count.toInt()});
    }
    return true;
}

// Callers test the result for null before using it, as an id may have no row in the quest file.
const WarDataConfig::QuestInfo* WarDataConfig::getWarTastInfoById(int id) const {
    return findRow(m_questInfos, id);
}

} // namespace qf
