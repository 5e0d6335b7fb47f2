/*
 * Turns pages of fight reports into display-ready entries and counts the ones the player has not
 * seen. Names are settled once, when a page arrives, so readers of the list need not tell monsters
 * from players again.
 */
#include "game/legionwar/model/NewWarRecords.h"

#include "base/StringUtil.h"
#include "base/Translate.h"
#include "game/common/model/MonsterNameConfig.h"

#include <algorithm>

namespace qf {
namespace {

constexpr size_t kMaxNameBytes = 32;
constexpr size_t kMaxGuildNameBytes = 64;
/// The banner that the monsters' guild shows.
constexpr int32_t kMonsterBanner = 1;

// Monster troops have no player behind them, which shows as an id of 0 or less.
bool isMonster(const MirroCardGroup& group) {
    return group.playerId <= 0;
}

void fixName(MirroCardGroup& group) {
    const std::string name =
        isMonster(group) ? MonsterNameConfig::getInstance()->getMonsterName(group.name.str()) : group.name.str();
    group.name = fitText(name, kMaxNameBytes);
}

} // namespace

void NewWarRecords::applyReports(const MsgGuildWarReportRes& page) {
    if (page.isAppend == 0)
        reports.clear();
    // Taken by value, because the names are rewritten and the page is const.
    for (FightReport report : page.reports) {
        fixName(report.selfGroup);
        fixName(report.enemyGroup);
        if (isMonster(report.enemyGroup)) {
            report.enemyGuildName = fitText(tr("LEGION_NEWWAR_HOLD_C_MONSTER_LEGION"), kMaxGuildNameBytes);
            report.enemyGuildFlag = kMonsterBanner;
        } else {
            report.enemyGuildName = fitText(report.enemyGuildName.str(), kMaxGuildNameBytes);
        }
        reports.push_back(std::move(report));
    }
}

int64_t NewWarRecords::latestFightTime() const {
    int64_t latest = 0;
    for (const FightReport& report : reports)
        latest = std::max(latest, report.fightTime);
    return latest;
}

// With the state "12_1700" and war 12, reports at 1650, 1700 and 1800 count as 1: the time must be
// later, not equal. A state that does not split into exactly two parts counts every report.
int32_t NewWarRecords::countUnseen(const std::string& seenState, int32_t warId) const {
    const std::vector<std::string> parts = StringUtil::splitString(seenState, "_");
    if (parts.size() != 2 || StringUtil::str2int(parts[0]) != warId)
        return static_cast<int32_t>(reports.size());
    const int64_t seen = StringUtil::str2int64(parts[1]);
    return static_cast<int32_t>(
        std::ranges::count_if(reports, [seen](const FightReport& report) { return report.fightTime > seen; }));
}

} // namespace qf
