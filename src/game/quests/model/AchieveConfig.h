#pragma once

#include "game/common/model/ConfigTable.h"

#include <map>
#include <string>

namespace qf {

/// The achievements and the series that group them, read once at start-up.
class AchieveConfig : public ConfigTable<AchieveConfig> {
public:
    QF_RTTI(AchieveConfig, IBaseConfig);

    static constexpr char kAchievementFile[] = "configs/AchievePoint.xml";
    static constexpr char kSeriesFile[] = "configs/AchieveSeries.xml";
    /// Its rows invite friends, and lead to the invitation box until they are complete.
    static constexpr int32_t kInvitationSeries = 31;

    struct ACHIEVE_DATA_tag {
        int32_t m_iID = 0;
        std::string m_sDisplayName; ///< Translated.
        int32_t m_iTargetNum = 0;
        /// Premium currency. Below 0 the row shows neither the reward nor the progress.
        int32_t m_iRewardCash = 0;
        int32_t m_iSeries = 0;
        int32_t m_iOrder = 0;
        std::string m_sDesc; ///< Translated; "#0" is the target.
    };

    struct ACHIEVE_SERIES_tag {
        int32_t m_iID = 0;
        std::string m_sDisplayName; ///< Translated.
        int32_t m_iOrder = 0;
        std::string m_sIcon; ///< A piece.
    };

    /// False at the first row that lacks a field; the rows before it stay. The series are read only after the
    /// achievements have all been read.
    bool initialize() override;

    const ACHIEVE_DATA_tag* getAchieveInfoById(int32_t id) const { return findRow(m_achievements, id); }
    const ACHIEVE_SERIES_tag* getAchieveSeriesById(int32_t id) const { return findRow(m_series, id); }

private:
    bool readAchievements();
    bool readSeries();

    std::map<int32_t, ACHIEVE_DATA_tag> m_achievements;
    std::map<int32_t, ACHIEVE_SERIES_tag> m_series;
};

} // namespace qf
