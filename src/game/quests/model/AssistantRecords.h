#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// A daily task, 0 to 17. The table names them; the server sends their state each day.
using E_DailyTaskType = int32_t;

inline constexpr E_DailyTaskType kFirstDailyTask = 0;
inline constexpr E_DailyTaskType kLastDailyTask = 17;

/// What a running random event makes cheaper or richer.
enum class ERandomEventType : int32_t {
    RANDOM_EVENT_NONE = 0,
    RANDOM_EVENT_RECHARGE = 1,      ///< A bonus percent on recharges.
    RANDOM_EVENT_BUY_CARD = 2,      ///< The mall and the shop's draws, at a percent of their price.
    RANDOM_EVENT_GAMBLE = 3,        ///< The gamble board.
    RANDOM_EVENT_MATERIAL_FLOP = 4, ///< The materia pool.
    RANDOM_EVENT_MINE = 5,          ///< The mine's picks.
};

struct DAILYTASK_tag {
    /// The progress of a task whose reward has been taken.
    static constexpr int16_t kClaimed = -1;

    E_DailyTaskType m_iTaskId = 0;
    std::string m_strTaskName;
    /// "#0" stands for the target.
    std::string m_strTaskDesc;
    /// 0: not on today's list.
    int16_t m_sTarget = 0;
    int16_t m_sProgress = 0;
    int32_t m_iExp = 0;
    int32_t m_iFragment = 0;
};

} // namespace qf
