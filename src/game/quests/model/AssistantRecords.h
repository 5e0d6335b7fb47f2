#pragma once

#include <cstdint>
#include <string>

namespace qf {

/// A daily task, 0 to 17. The table names them; the server sends their state each day.
using E_DailyTaskType = int32_t;

/// The daily tasks by what each asks the player to do.
namespace DailyTaskId {
inline constexpr E_DailyTaskType Campaign = 0;
inline constexpr E_DailyTaskType Maze = 1;
inline constexpr E_DailyTaskType Friends = 2;
inline constexpr E_DailyTaskType CardTemple = 3;
inline constexpr E_DailyTaskType Upgrade = 4;
inline constexpr E_DailyTaskType Ladder = 5;
inline constexpr E_DailyTaskType Rob = 6;
inline constexpr E_DailyTaskType SkyGate = 7;
inline constexpr E_DailyTaskType Crusade = 8;
inline constexpr E_DailyTaskType RaceDungeon = 9;
inline constexpr E_DailyTaskType PeakArena = 10;
inline constexpr E_DailyTaskType GemDraw = 11;
inline constexpr E_DailyTaskType Mine = 12;
inline constexpr E_DailyTaskType MagicBook = 13;
inline constexpr E_DailyTaskType GodRuins = 14;
inline constexpr E_DailyTaskType MateriaSmelt = 15;
inline constexpr E_DailyTaskType MateriaFlop = 16;
inline constexpr E_DailyTaskType ActivityHub = 17;
} // namespace DailyTaskId

inline constexpr E_DailyTaskType kFirstDailyTask = DailyTaskId::Campaign;
inline constexpr E_DailyTaskType kLastDailyTask = DailyTaskId::ActivityHub;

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
