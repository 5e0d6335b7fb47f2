#pragma once

#include "game/legion/model/LegionRecords.h"

#include <optional>
#include <string_view>
#include <vector>

// The guild's rules that need no window and no server: matching, ordering, what may be typed and offered.

namespace qf::LegionRules {

inline constexpr size_t kMinNameBytes = 4;
inline constexpr size_t kMaxNameBytes = 18;
inline constexpr size_t kMaxNoticeBytes = 64;
inline constexpr int32_t kMinJoinLevel = 1;
inline constexpr int32_t kMaxJoinLevel = 100;
/// The join level of a new guild.
inline constexpr int32_t kCreateJoinLevel = 20;

/// 3 when the name is the key, 2 when it begins with it, else 1; bytes compared as they are.
int32_t matchLevel(std::string_view name, std::string_view key);

/// The player's own record first; then the online, higher duty first; then the offline, the latest login first.
bool memberComesFirst(const _ST_MEMBER_INFO& left, const _ST_MEMBER_INFO& right);

/// The warning key for a new guild's name, or empty when its length will do.
std::string_view nameLengthProblem(std::string_view name);

/// The join level typed into the edit box: 1 when empty, else its leading digits after an optional sign; none when it
/// lies outside 1 to 100.
std::optional<int32_t> parseJoinLevel(std::string_view text);

/// Whole days left of a chief vote, counted as the notice counts them: the hours left over 24, plus one.
int64_t chiefVoteDays(int64_t secondsLeft);

/// An application's cool-down as hours and minutes, a started minute counted whole.
std::pair<int64_t, int64_t> cooldownHoursMinutes(int64_t seconds);

/// The entries of a member's menu, by their index.
enum class MemberMenuEntry : int {
    Details = 0,
    AddFriend,
    Promote,
    Demote,
    Dismiss,
    HandOver,
    Disband,
    ApplyForChief,
    Leave,
};

struct MenuAsker {
    int32_t duty = 0;
    bool isSelf = false; ///< The target is the asker.
    int32_t targetDuty = 0;
    bool chiefVoteRunning = false;
    bool isFriend = false;
};
/// In the order they are shown; a friend is offered no friend request.
std::vector<MemberMenuEntry> menuEntries(const MenuAsker& asker);

/// Whether touching a row opens no menu: the chief's own row while others remain.
bool isChiefAmongOthers(int32_t duty, bool isSelf, size_t memberCount);

/// Where the match wheel stops for an attack's value, measured against the configured divisor; one that the server
/// sent as 0 counts as 1.
int wheelSector(int32_t value, int32_t divisor);

/// How many ships a convoy button shows. Another guild's count of 0 or less shows two.
int convoyShips(int32_t convoys, bool isOwn);

} // namespace qf::LegionRules
