#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qf {

/// Duties in a guild, as the server numbers them; an officer has one above Member.
namespace LegionDuty {
inline constexpr int32_t None = 0;
inline constexpr int32_t Member = 1;
inline constexpr int32_t ViceChief = 2;
inline constexpr int32_t Chief = 3;
} // namespace LegionDuty

/// A guild that a search found.
struct _ST_LEGION_INFO {
    std::string name;
    std::string notice;
    int64_t guildId = 0;
    int32_t activity = 0;
    int32_t memberCount = 0;
    int32_t memberLimit = 0;
    int32_t bannerId = 0;
    int32_t joinLevel = 0;
    bool applied = false; ///< The player's application there is pending.
    int32_t matchLevel = 1;
};

/// A pending application to the player's guild.
struct _ST_LEGION_APPLY_INFO {
    std::string name; ///< Escaped for rich text.
    int64_t playerId = 0;
    int32_t level = 0;
    int32_t power = 0;
    int32_t portraitHero = 0;
};

/// A member of the player's guild. Rank, power and win rate come with the member's details only.
struct _ST_MEMBER_INFO {
    int64_t playerId = 0;
    int64_t lastLogin = 0; ///< Server seconds.
    std::string name;      ///< Escaped for rich text.
    int32_t duty = 0;
    int32_t level = 0;
    int32_t rank = 0;
    int32_t portraitHero = 0;
    int32_t power = 0;
    float winRate = 0; ///< 0 to 1.
    int32_t activity = 0;
    bool online = false;
    bool isSelf = false;
};

} // namespace qf
