/*
 * Lays out the messages for joining a guild battle, sending a ship, attacking another guild, and
 * viewing ships, records and rankings. Sending and attacking share GuildBattleLineUp. Inside
 * fields the order of calls matters beyond the layout: the roster and team helpers return the hero
 * count that the awakening section is then given, and the list of guilds needs its count before
 * its elements. The ids interleave with those in GuildBattleRelay.h, so a new id has to be free in
 * both headers.
 */
#pragma once

// The guild battle, in which members send transport teams ("ships") and rob those of other guilds.

#include "protocol/Message.h"
#include "protocol/records/Common.h"
#include "protocol/records/GuildBattle.h"

namespace qf {

MessageTypes guildBattleMessages();

// The team that a member sends out, used as the whole body of a transport and as the second part
// of an attack. The artifacts go through wire::streamList while cardUuids is passed bare; each
// wrapper is part of the format and has to stay with its list.
struct GuildBattleLineUp {
    int64_t heroUuid = 0;
    std::vector<int64_t> cardUuids;
    std::vector<KEY_I64_BY_I64> artifacts; ///< Each an instance and its definition.

    void fields(auto& io) { io(heroUuid, cardUuids, wire::streamList(artifacts)); }
};

struct MsgJoinGuildBattleReq : Message<MsgJoinGuildBattleReq, 4240> {};

struct MsgJoinGuildBattleResult : Message<MsgJoinGuildBattleResult, 4241>, GuildBattleRoster {
    // Codes 1 and 2 have no name; AlreadyJoined is 3 and SystemError follows as 4.
    enum class Result : int32_t { Ok = 0, AlreadyJoined = 3, SystemError };

    Result result = Result::Ok;

    void fields(auto& io) {
        io(result);
        // Has to run before awakeningFields, because it returns the number of heroes in the
        // roster, which that call is given. Swapping the two would break both the layout and the
        // count.
        const Counts counts = rosterFields(io);
        awakeningFields(io, wire::capped(counts.heroes));
    }
};

struct MsgStartShipingTreasureReq : Message<MsgStartShipingTreasureReq, 4242>, GuildBattleLineUp {};

// A result of 3, for instance, equals neither enumerator, so callers should compare with Ok
// instead of listing the failures.
struct MsgStartShipingTreasureResult : Message<MsgStartShipingTreasureResult, 4243> {
    /// The codes between these two all say that the transport could not start.
    enum class Result : int32_t { Ok = 0, SystemError = 6 };

    Result result = Result::Ok;

    void fields(auto& io) { io(result, wire::required); }
};

struct MsgQueryBattleMainReq : Message<MsgQueryBattleMainReq, 4244> {};

struct MsgQueryBattleMainResult : Message<MsgQueryBattleMainResult, 4245> {
    enum class Result : int32_t { Ok = 0, AskAgain };

    struct BattleGuild {
        int64_t guildId = 0;
        int32_t shipCount = 0;
        bool highlight = false;
        std::string name;

        void fields(auto& io) { io(guildId, shipCount, highlight, wire::looseText(name)); }
    };

    Result result = Result::Ok;
    int32_t treasureRank = 0; ///< Like the next two, of the player's guild.
    int32_t treasureCount = 0;
    int32_t shipCount = 0;
    int32_t warStartTime = 0;
    int32_t warEndTime = 0;
    int32_t unused = 0;
    bool joined = false;
    std::vector<BattleGuild> guilds;

    void fields(auto& io) {
        // Links the two io calls below. countOf handles the number as the last value of the first
        // call, and elements then uses it as the announced length. With the calls swapped,
        // elements would be given 0. The announced number can be larger than the list that
        // follows: for 3 guilds more than the cap, it counts those 3 although no elements are sent
        // for them.
        uint32_t guildCount = 0;
        io(result, wire::required, treasureRank, treasureCount, shipCount, warStartTime, warEndTime, unused, joined,
           wire::countOf(guildCount, guilds));
        // The sender announces every guild, yet stops at the cap.
        io(wire::elements(
            guilds, guildCount,
            {.cap = wire::kShortListCap, .writeCap = wire::kShortListCap, .surplus = wire::Surplus::Absent}));
    }
};

struct MsgQueryMyBattleCardGroupReq : Message<MsgQueryMyBattleCardGroupReq, 4246> {};

struct MsgQueryMyBattleCardGroupResult : Message<MsgQueryMyBattleCardGroupResult, 4247>, GuildBattleRoster {
    ArtifactDefIds artifactDefIds;

    void fields(auto& io) {
        // The count is kept across the next call, since the artifact definitions lie between the
        // roster and the awakenings. It is passed on bare at the end, without the wire::capped
        // that MsgJoinGuildBattleResult and MsgGuildCombatResult apply.
        const Counts counts = rosterFields(io);
        io(wire::list(artifactDefIds));
        awakeningFields(io, counts.heroes);
    }
};

struct MsgAttackBattleGuildReq : Message<MsgAttackBattleGuildReq, 4248>, GuildBattleLineUp {
    int64_t targetGuildId = 0;

    // Hides the fields inherited from GuildBattleLineUp, so the base version has to be called by
    // its qualified name; a plain fields(io) would call this method again without end. The target
    // goes first and the line-up behind it.
    void fields(auto& io) {
        io(targetGuildId);
        GuildBattleLineUp::fields(io);
    }
};

struct MsgAttackBattleGuildResult : Message<MsgAttackBattleGuildResult, 4249> {
    // The numbers follow from the order of the names, so a new code in the middle would shift all
    // those after it. The digits in CombatError1 and CombatError2 are not their codes, which are
    // 11 and 12.
    enum class Result : int32_t {
        Ok = 0,
        Ignored,
        InvalidTarget,
        WrongTime,
        NotJoined,
        InvalidHero,
        InvalidCard,
        TargetHasNoTeam,
        TargetInvisible,
        CombatCardError,
        CombatHeroError,
        CombatError1,
        CombatError2,
        SystemError,
    };

    Result result = Result::Ok;
    int64_t unused1 = 0;
    int32_t rollValue = 0; ///< Picks the level of the roll wheel.
    std::string unused2;

    void fields(auto& io) { io(result, wire::required, unused1, rollValue, wire::looseText(unused2)); }
};

struct MsgGetMyShipListReq : Message<MsgGetMyShipListReq, 4254> {};

struct MsgGetMyShipListResult : Message<MsgGetMyShipListResult, 4255> {
    struct ShipItem {
        int32_t shipId = 0;
        int32_t unused1 = 0;
        int32_t arrivalTime = 0;
        int32_t power = 0;
        int32_t treasures = 0;
        int32_t heroType = 0;
        int32_t heroLevel = 0;
        int8_t failed = 0; ///< The server sends 1 for a failed transport; the list takes anything but 0 as failed.
        int8_t unused2 = 0;

        void fields(auto& io) {
            io(shipId, unused1, arrivalTime, power, treasures, heroType, heroLevel, failed, unused2);
        }
    };

    std::vector<ShipItem> ships;

    void fields(auto& io) { io(wire::wholeList(ships)); }
};

struct MsgGetShipBattleRecordListReq : Message<MsgGetShipBattleRecordListReq, 4257> {
    int32_t shipId = 0;

    void fields(auto& io) { io(shipId); }
};

// The ship is named next to its records, so an answer can be matched to a ship without remembering
// the request.
struct MsgGetShipBattleRecordListResult : Message<MsgGetShipBattleRecordListResult, 4258> {
    int32_t shipId = 0;
    std::vector<GuildBattleRecord> records;

    void fields(auto& io) { io(shipId, wire::wholeList(records)); }
};

struct MsgGetBattleShipDetailReq : Message<MsgGetBattleShipDetailReq, 4259> {
    int32_t shipId = 0;

    void fields(auto& io) { io(shipId); }
};

struct MsgGetBattleShipDetailResult : Message<MsgGetBattleShipDetailResult, 4260> {
    int32_t unused = 0;
    GuildBattleShip ship;

    // Calls allFields by name, since handing the ship to io directly would cover its base section
    // only, as in the list of MsgGGQueryMyGuildBattleStateResult.
    void fields(auto& io) {
        io(unused);
        ship.allFields(io);
    }
};

struct MsgGetBattleGuildDetailReq : Message<MsgGetBattleGuildDetailReq, 4261> {
    int64_t guildId = 0;

    void fields(auto& io) { io(guildId); }
};

struct MsgGetBattleGuildDetailResult : Message<MsgGetBattleGuildDetailResult, 4262> {
    PlainResult result = PlainResult::Ok;
    int64_t guildId = 0;
    int32_t rank = 0;
    std::string name;
    int32_t treasure = 0;
    int32_t shipCount = 0;
    int32_t robbedTimes = 0;

    void fields(auto& io) {
        io(result, wire::required, guildId, rank, wire::looseText(name), treasure, shipCount, robbedTimes);
    }
};

struct MsgGetWorldGuildRankListReq : Message<MsgGetWorldGuildRankListReq, 4263> {};

struct MsgGetWorldGuildRankListResult : Message<MsgGetWorldGuildRankListResult, 4264> {
    // The three rewards belong to the rank and are not what the guild has gathered so far; that is
    // treasure.
    struct RankItem {
        int64_t guildId = 0;
        std::string name;
        int32_t flagId = 0; ///< The guild's banner.
        int32_t rank = 0;   ///< 0 or less: not ranked.
        int32_t treasure = 0;
        int32_t shipCount = 0;
        int32_t robbedTimes = 0;
        int32_t honor = 0; ///< Like the next two, the reward of this rank.
        int32_t credit = 0;
        int32_t cash = 0;

        void fields(auto& io) {
            io(guildId, wire::bounded(name), flagId, rank, treasure, shipCount, robbedTimes, honor, credit, cash);
        }
    };

    // Sent apart from the ranks, so it is there even if the list has no entry for it. Check its
    // rank before showing it: 1 is a place, while 0 or -1 means there is none.
    RankItem self;
    std::vector<RankItem> ranks;
    int32_t selfRewardTitle = 0;
    // Runs parallel to ranks: rewardTitles[2] belongs to ranks[2]. Sorting or filtering one list
    // means doing the same to the other. The title for self is not in here but in selfRewardTitle.
    std::vector<int32_t> rewardTitles; ///< By entry of the ranks.

    void fields(auto& io) { io(self, wire::wholeList(ranks), selfRewardTitle, rewardTitles); }
};

struct MsgGetWorldPersonRankListReq : Message<MsgGetWorldPersonRankListReq, 4265> {};

struct MsgGetWorldPersonRankListResult : Message<MsgGetWorldPersonRankListResult, 4266> {
    // Close to the item of the guild ranking but not interchangeable with it: heroId stands in the
    // place of flagId, and transports alone replaces the pair shipCount and robbedTimes, so
    // everything from honor on lies one value earlier.
    struct RankItem {
        int64_t playerId = 0;
        std::string name;
        int32_t heroId = 0;
        int32_t rank = 0; ///< 0 or less: not ranked.
        int32_t treasure = 0;
        int32_t transports = 0;
        int32_t honor = 0; ///< Like the next two, the reward of this rank.
        int32_t credit = 0;
        int32_t cash = 0;

        void fields(auto& io) {
            io(playerId, wire::bounded(name), heroId, rank, treasure, transports, honor, credit, cash);
        }
    };

    RankItem self;
    std::vector<RankItem> ranks;

    void fields(auto& io) { io(self, wire::wholeList(ranks)); }
};

// Gives the start of the next war but not its end; MsgQueryBattleMainResult has both times.
struct MsgNotifyGuildBattleEnd : Message<MsgNotifyGuildBattleEnd, 4267> {
    int32_t warStartTime = 0; ///< Of the next war.

    void fields(auto& io) { io(warStartTime); }
};

/// The team is the enemies that were killed.
struct MsgGuildCombatResult : Message<MsgGuildCombatResult, 4271>, GuildBattleTeam {
    bool won = false;
    int32_t treasureByKill = 0;
    int32_t treasureByLoot = 0;

    void fields(auto& io) {
        io(won, treasureByKill, treasureByLoot);
        // Handles the killed enemies and returns how many heroes and cards there were. Both
        // numbers are needed below, so this call cannot move down.
        const Counts counts = memberFields(io);
        // The marker is given only if the team has a member: 0 heroes and 3 cards are enough,
        // while 0 and 0 skip it. A fight without kills is thus a valid message with an empty team.
        if (counts.heroes > 0 || counts.cards > 0)
            io(wire::required);
        awakeningFields(io, wire::capped(counts.heroes));
    }
};

// Tells only the number of ships; the ships themselves come with MsgGetMyShipListResult.
struct MsgNotifyMyShipChanged : Message<MsgNotifyMyShipChanged, 4272> {
    int32_t shipCount = 0;

    void fields(auto& io) { io(shipCount); }
};

} // namespace qf
