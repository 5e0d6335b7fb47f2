/*
 * Answers guild questions from the arguments alone: how a name matches a search, how members sort,
 * what a typed name or join level is worth, which menu entries a member gets, and which wheel
 * sector or ship count to show. No function keeps state or calls another one here, so they may be
 * called in any order. The number tables are walked from the front and the first fitting step
 * wins, which makes their order part of the rule.
 */
#include "game/legion/model/LegionRules.h"

#include <cctype>

namespace qf::LegionRules {
namespace {

constexpr int64_t kSecondsAnHour = 60 * 60;
constexpr int64_t kHoursADay = 24;
constexpr int64_t kSecondsAMinute = 60;
constexpr int64_t kMinutesAnHour = 60;
constexpr int64_t kDecimalBase = 10;

constexpr int32_t kExactMatch = 3;
constexpr int32_t kPrefixMatch = 2;
constexpr int32_t kOtherMatch = 1;

// The wheel's sectors, from the best match down; below the last bound the last sector.
constexpr float kAboveBest = 3.0f;
// Must stay descending. These bounds are inclusive while the best one is not: a ratio of 3.0 gives
// sector 1, 0.8 gives 2 and 0.3 gives 4.
constexpr float kSectorBounds[] = {1.5f, 0.8f, 0.4f};

// Ships of another guild's convoy, by its count.
constexpr struct {
    int32_t upTo;
    int ships;
} kShipsByCount[] = {{0, 2}, {10, 1}, {30, 2}, {50, 3}, {80, 4}};
constexpr int kMostShips = 5;

} // namespace

int32_t matchLevel(std::string_view name, std::string_view key) {
    if (name == key)
        return kExactMatch;
    // An empty key is a prefix of every name, so it yields 2 for any name that is not empty.
    return name.starts_with(key) ? kPrefixMatch : kOtherMatch;
}

// Equal records compare false both ways, as std::sort requires.
bool memberComesFirst(const _ST_MEMBER_INFO& left, const _ST_MEMBER_INFO& right) {
    if (left.isSelf != right.isSelf)
        return left.isSelf;
    if (left.online != right.online)
        return left.online;
    if (left.online)
        return left.duty > right.duty;
    return left.lastLogin > right.lastLogin;
}

std::string_view nameLengthProblem(std::string_view name) {
    if (name.size() < kMinNameBytes)
        return "LEGION_CREATE_SHORT_NAME";
    if (name.size() > kMaxNameBytes)
        return "LEGION_CREATE_LONG_NAME";
    return {};
}

std::optional<int32_t> parseJoinLevel(std::string_view text) {
    if (text.empty())
        return kMinJoinLevel;
    size_t at = 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    int64_t value = 0;
    // Stopping once the value passes the maximum keeps long input from overflowing: "99999" ends
    // at 999 and is refused. "20abc" gives 20; a lone sign gives 0 and is refused.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && value <= kMaxJoinLevel; ++at)
        value = value * kDecimalBase + (text[at] - '0');
    if (negative)
        value = -value;
    if (value < kMinJoinLevel || value > kMaxJoinLevel)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int64_t chiefVoteDays(int64_t secondsLeft) {
    // Both divisions round down: 90000 seconds are 25 hours, hence 2 days, and 0 seconds still
    // give 1.
    return secondsLeft / kSecondsAnHour / kHoursADay + 1;
}

std::pair<int64_t, int64_t> cooldownHoursMinutes(int64_t seconds) {
    // Rounds up to minutes: 3601 seconds become 61, returned as 1 and 1.
    const int64_t minutes = (std::max<int64_t>(seconds, 0) + kSecondsAMinute - 1) / kSecondsAMinute;
    return {minutes / kMinutesAnHour, minutes % kMinutesAnHour};
}

std::vector<MemberMenuEntry> menuEntries(const MenuAsker& asker) {
    using enum MemberMenuEntry;
    using namespace LegionDuty;
    std::vector<MemberMenuEntry> entries;
    const auto befriend = [&](std::initializer_list<MemberMenuEntry> rest) {
        entries.push_back(Details);
        if (!asker.isFriend)
            entries.push_back(AddFriend);
        entries.insert(entries.end(), rest);
    };
    if (asker.duty == Chief) {
        if (asker.isSelf)
            entries = {Disband};
        else if (asker.targetDuty == Member)
            befriend({Promote, Dismiss, HandOver});
        else if (asker.targetDuty == ViceChief)
            befriend({Demote, Dismiss, HandOver});
        return entries;
    }
    // The order matters: a running vote must be tested before the last branch, which would offer
    // members only the basic entries. An asker without a duty may end with an empty menu.
    if (asker.isSelf)
        entries = {Leave};
    else if (asker.targetDuty == Chief && asker.chiefVoteRunning)
        befriend({ApplyForChief});
    else if (asker.duty == ViceChief && asker.targetDuty == Member)
        befriend({Promote, Dismiss});
    else if (asker.duty == Member || asker.duty == ViceChief)
        befriend({});
    return entries;
}

bool isChiefAmongOthers(int32_t duty, bool isSelf, size_t memberCount) {
    return isSelf && duty == LegionDuty::Chief && memberCount > 1;
}

int wheelSector(int32_t value, int32_t divisor) {
    const float ratio = static_cast<float>(value) / static_cast<float>(divisor == 0 ? 1 : divisor);
    if (ratio > kAboveBest)
        return 0;
    int sector = 1;
    for (const float bound : kSectorBounds) {
        if (ratio >= bound)
            return sector;
        ++sector;
    }
    return sector;
}

int convoyShips(int32_t convoys, bool isOwn) {
    // An own count from 0 to 4 is shown as it is, any other as 5.
    if (isOwn)
        return convoys >= 0 && convoys <= kMostShips - 1 ? convoys : kMostShips;
    for (const auto& step : kShipsByCount) {
        if (convoys <= step.upTo)
            return step.ships;
    }
    return kMostShips;
}

} // namespace qf::LegionRules
