#pragma once

#include "game/activity/model/GambleRecords.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

// The gamble board's rules on plain values: modes, lights, the lucky meter, the highlight's pace and the lines of the
// reward log.

namespace qf {

struct ExtraAwards;

namespace GambleRules {

/// The result that a spin with a landing outside the board gets: it is refused, not played.
inline constexpr int32_t kOffBoardLanding = -1;
/// Cells 1, 5, 9, then 2, 6, 10, then 3, 7, 11 light up together as a line.
inline constexpr int32_t kLightLines = 3;
inline constexpr int32_t kCellsInLine = 3;
/// The highlight steps once every kStepFrames frames of kFrameMs at speed 1, and speeds up or slows by kSpeedStep.
inline constexpr float kStepFrames = 6.0F;
inline constexpr float kFrameMs = 17.0F;
inline constexpr float kSpeedStep = 0.08F;
inline constexpr int64_t kAccelerateMs = 1224;
inline constexpr int64_t kRunMs = 2 * kAccelerateMs;
inline constexpr int64_t kBlinkMs = 1223;
/// Half the meter's texture is the empty part.
inline constexpr float kMeterSpan = 0.5F;

/// The mode after a state reply: a full meter on a plain board is the lucky mode.
GambleBoardMode modeOfState(int32_t luckyValue, int32_t luckyMax, GambleBoardMode reported);
/// 0 when the spin may be played; a landing off the board refuses it.
int32_t playableResult(const MsgRunGambleResult& answer);
/// The bonus spins of an answer that land on the board, in order; one that would land off it is not played.
std::vector<GambleState::GambleResBonus> playableBonuses(const MsgRunGambleResult& answer);
/// A spin that lights its cell sets that cell's bit; cells beyond the mask change nothing.
int32_t lightsAfterSpin(int32_t flags, bool lightHit, int32_t cell);
/// The gift items and the peach-house coins of an extra drop, as rewards.
std::vector<RewardItem> extraDrops(const ExtraAwards& drop);

/// Spins left until the lucky mode.
int32_t spinsToLucky(int32_t luckyValue, int32_t luckyMax, int32_t luckyStep);
/// The meter's texture offset; an unknown maximum shows it empty.
float meterOffset(int32_t luckyValue, int32_t luckyMax);
/// The first complete light line, 0 to 2.
std::optional<int32_t> completedLightLine(int32_t flags);
/// The cell at `position` of a light line.
int32_t cellOfLine(int32_t line, int32_t position);
/// The background kind of cell `index` on a board in that mode: 0 plain, 3 or 4 the two free faces.
int32_t cellBackground(GambleBoardMode mode, int32_t index);
/// "0", "1" or "2" for an unchanged mode, else "old_new".
std::string modeTransition(GambleBoardMode from, GambleBoardMode to);
/// 1 for a lucky board, 2 for a platinum one, 0 otherwise.
int32_t spinIndex(std::string_view transition);
/// Milliseconds between two steps of the highlight at that speed.
float stepIntervalMs(float speed);

/// The time left of the grand prize's month, in whole minutes, from the local clock's reading.
struct MonthLeft {
    int32_t days = 0;
    int32_t hours = 0;
    int32_t minutes = 0;

    bool operator==(const MonthLeft&) const = default;
};
/// `dayOfMonth` counts from 1. The hour under way counts as its minutes to come: a full hour shows "60m".
MonthLeft monthLeft(int32_t daysInMonth, int32_t dayOfMonth, int32_t hour, int32_t minute);

/// One line of the reward log for a big win, or nothing for a reward it cannot name.
std::string bigWinLine(const GambleState::BigWinList& entry);
/// "WINNER..._#0" with the player's name.
std::string winnerTitle(const GambleState::WinListItem& entry);
/// What the winner won; empty for a prize it cannot name. `full` names every kind, the short form only the
/// amounts, cards, gems and artifacts.
std::string winnerPrize(const GambleState::WinListItem& entry, bool full);
/// The winner's line of the reward log, or nothing.
std::string winnerLine(const GambleState::WinListItem& entry);

} // namespace GambleRules
} // namespace qf
