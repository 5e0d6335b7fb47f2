#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qf {

class Sandbox;
class Session;
struct SandboxPlayer;

/// The guilds of the sandbox's world. The first account leads one of them; every other starts without a guild.
struct LegionWorld {
    static constexpr int64_t kEmberHall = 401; ///< The first account's.
    static constexpr int64_t kIronWolves = 402;
    static constexpr int64_t kSilverOaks = 403;      ///< Open from level 40.
    static constexpr int64_t kSilverLanterns = 7001; ///< Whose invitation the mail brings; open from level 20.
    static constexpr int64_t kFirstNewGuild = 900;
    /// After a withdrawn application, the player must wait this long to apply again.
    static constexpr int64_t kApplyCooldownSeconds = 30 * 60;
    static constexpr int32_t kMaxViceChiefs = 2;
    static constexpr int32_t kMaxOwnApplications = 3;

    struct Member {
        int64_t id = 0;
        std::string name;
        int32_t duty = 1;
        int32_t heroId = 1;
        int32_t level = 1;
        int32_t activity = 0;
        int32_t power = 0;
        bool online = false;
        int64_t lastLogin = 0;
    };
    struct Application {
        int64_t id = 0;
        std::string name;
        int32_t level = 1;
        int32_t heroId = 1;
        int32_t power = 0;
    };
    struct Guild {
        int64_t id = 0;
        std::string name;
        std::string notice;
        int32_t bannerId = 1;
        int32_t joinLevel = 1;
        int32_t activity = 0;
        std::vector<int32_t> ownedBanners;
        std::vector<Member> members;
        std::vector<Application> applications;
        bool chiefVoteRunning = false;
        int64_t chiefVoteEnd = 0;
        /// How often its officers may still give the dungeon's booty by hand today.
        int32_t bootyAssignmentsLeft = 3;
    };

    std::map<int64_t, Guild> guilds;
    /// The guilds to which the current player has applied.
    std::vector<int64_t> applied;
    int64_t applyAgainAt = 0;
    int64_t nextGuildId = kFirstNewGuild;
    /// The first account's duty in Ember Hall, 0 for none; a journey may change it before the launch.
    int32_t firstAccountDuty = 3;
    std::vector<bool> storeSold;
    int64_t storeRefreshTime = 0;
    int32_t storeRound = 0; ///< Each early refresh brings other goods.
};

LegionWorld& legionOf(Sandbox& sandbox);
/// The player's guild, or null; its row of the player is the player as they are now, with their name, level and face.
LegionWorld::Guild* guildOfPlayer(LegionWorld& world, const SandboxPlayer& player);

/// The current player, who has handed the leadership of the guild away, leads it again, and is told so: the others
/// step down to members. Nothing changes for a player who leads already or has no guild.
void makeChiefAgain(Sandbox& sandbox);

/// The current player is dismissed from his guild by its officers, and told so. Nothing changes without a guild.
void dismissFromGuild(Sandbox& sandbox);

/// The current player takes up a guild's invitation: 1 when he joins, else the reason of
/// MsgAcceptMailInviteRes::Result.
int32_t acceptGuildInvitation(Sandbox& sandbox, Session& session, int64_t guildId);

} // namespace qf
