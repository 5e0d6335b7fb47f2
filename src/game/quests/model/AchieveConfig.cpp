/*
 * Reads two XML tables into maps keyed by id, translating the display texts on the way. A failure
 * in the achievements ends initialize before the series are read.
 */
#include "game/quests/model/AchieveConfig.h"

#include "base/Translate.h"
#include "base/XmlTable.h"

namespace qf {
namespace {

constexpr char kRoot[] = "Datas";
constexpr char kRow[] = "Data";

} // namespace

bool AchieveConfig::initialize() {
    return readAchievements() && readSeries();
}

bool AchieveConfig::readAchievements() {
    const XmlTable table(kAchievementFile);
    // A file that cannot be loaded and one with another root element fail alike, before any row is
    // read.
    if (!table || table.name() != kRoot)
        return false;
    for (const XmlRow& row : table.rows(kRow)) {
        ACHIEVE_DATA_tag achievement;
        if (!row.readFields("m_iID", achievement.m_iID, "m_sDisplayName", achievement.m_sDisplayName, "m_iTargetNum",
                            achievement.m_iTargetNum, "m_iRewardCash", achievement.m_iRewardCash, "m_iSeries",
                            achievement.m_iSeries, "m_iOrder", achievement.m_iOrder, "m_sDesc", achievement.m_sDesc))
            return false;
        // The table holds text keys; they are replaced here once, so readers of the map get
        // translated text.
        achievement.m_sDisplayName = tr(achievement.m_sDisplayName);
        achievement.m_sDesc = tr(achievement.m_sDesc);
        // try_emplace keeps the first row of a repeated id: if two rows carry id 7, the second is
        // dropped without an error.
        m_achievements.try_emplace(achievement.m_iID, std::move(achievement));
    }
    return true;
}

bool AchieveConfig::readSeries() {
    const XmlTable table(kSeriesFile);
    if (!table || table.name() != kRoot)
        return false;
    for (const XmlRow& row : table.rows(kRow)) {
        ACHIEVE_SERIES_tag series;
        if (!row.readFields("m_iID", series.m_iID, "m_sDisplayName", series.m_sDisplayName, "m_sIcon", series.m_sIcon,
                            "m_iOrder", series.m_iOrder))
            return false;
        series.m_sDisplayName = tr(series.m_sDisplayName);
        // As with the achievements, the first row of a repeated id wins.
        m_series.try_emplace(series.m_iID, std::move(series));
    }
    return true;
}

} // namespace qf
