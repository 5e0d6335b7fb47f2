#pragma once

#include "game/common/model/InstanceRecords.h"
#include "protocol/messages/GuildBattle.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qf {

/// One guild's convoys in the transport war, as a button of the guild's war page shows them.
struct ST_LEGION_IN_WAR {
    int64_t guildId = 0;
    std::string name;
    int32_t convoys = 0;
    bool hasHorse = false; ///< The server marked the guild.
    bool isOwn = false;    ///< The player's own transports: the button shows their count itself.
};

/// What the server last said of the transport war as a whole.
struct LegionTransportWar {
    int64_t startTime = 0; ///< Server seconds; the war runs from the start up to, not including, the end.
    int64_t endTime = 0;
    bool joined = false;
    int32_t treasure = 0;
    int32_t treasureRank = 0;
    int32_t transports = 0;
    std::vector<ST_LEGION_IN_WAR> guilds;
    ST_LEGION_IN_WAR own;

    bool isRunning(int64_t now) const { return startTime <= now && now < endTime; }
};

/// A team member by the id that the war's deck screens use for it.
struct ST_LEGION_HERO {
    int32_t id = 0;
    GuildBattleHero hero;
};

struct ST_LEGION_CARD {
    int32_t id = 0;
    GuildBattleCard card;
};

/// A transport team or the battle team: the server's records, and beside each the instance record that the deck
/// screens read, in the same order.
struct ShipWarTeam {
    std::vector<ST_LEGION_HERO> heroes;
    std::vector<ST_LEGION_CARD> cards;
    std::vector<SC_HEROINFO_EX> heroRecords;
    std::vector<SC_CARDINFO_EX> cardRecords;

    const ST_LEGION_HERO* findHero(int32_t id) const;
    const ST_LEGION_CARD* findCard(int32_t id) const;
    ST_LEGION_HERO* findHero(int32_t id);
    ST_LEGION_CARD* findCard(int32_t id);
};

using ST_SHIP_INFO_tag = MsgGetMyShipListResult::ShipItem;

/// The guild that the player looked at last, to rob it.
struct ST_TARGET_LEGION_DETAIL {
    int64_t guildId = 0;
    std::string name;
    int32_t rank = 0;
    int32_t treasure = 0;
    int32_t teamCount = 0;
    int32_t robbedTimes = 0;
};

/// The team of the last attack, which the editor offers again next time.
struct ShipWarAttackTeam {
    int32_t hero = -1;
    std::vector<int64_t> cards;
    std::vector<int64_t> artifacts;
};

/// The last rob fight, as its result panel shows it.
struct ShipWarCombatResult {
    bool won = false;
    int32_t treasureByKill = 0;
    int32_t treasureByLoot = 0;
    std::vector<GuildBattleHero> killedHeroes;
    std::vector<GuildBattleCard> killedCards;
};

/// One guild of the world ranking.
struct ST_WORLD_RANK {
    std::string name; ///< As the server sent it.
    int32_t flagId = 0;
    int32_t rank = 0; ///< 0 or less: not ranked.
    int32_t treasure = 0;
    int32_t team = 0;
    int32_t robbed = 0;
    int32_t cash = 0;
    int32_t honor = 0;
    int32_t credit = 0;
    int32_t rewardTitle = 0;
    bool isMine = false;
};

/// One player of the contribution ranking.
struct ST_CONTRIBUTE_RANK {
    std::string name;
    int32_t heroId = 0;
    int32_t rank = 0;
    int32_t treasure = 0;
    int32_t transport = 0;
    int32_t cash = 0;
    int32_t honor = 0;
    int32_t credit = 0;
    bool isMine = false;
};

/// Everything the transport war keeps; `reset` makes a new one, with the player's ships, their fights and details,
/// the target and the last rob fight carried over for that player's return. The own team is named when it is first
/// told of.
struct ShipWarState {
    LegionTransportWar war;
    ShipWarTeam shipTeam;                ///< The transport team (source 3).
    ShipWarTeam battleTeam;              ///< The attack team (source 4).
    std::map<int64_t, int32_t> localIds; ///< Instance id to the deck screens' id, shared by both teams.
    std::vector<ST_SHIP_INFO_tag> ships; ///< By ship id, highest first.
    std::map<int32_t, std::vector<GuildBattleRecord>> shipBattles;
    std::map<int32_t, GuildBattleShip> shipDetails;
    ST_TARGET_LEGION_DETAIL target;
    ShipWarAttackTeam lastAttack;
    ShipWarCombatResult combatResult;
    /// The player whose ships, target and rob fight those are; another player finds none of them.
    int64_t shipsOwner = 0;
    std::vector<ST_WORLD_RANK> worldRanks;
    std::vector<ST_CONTRIBUTE_RANK> contributeRanks;
};

namespace ShipWarRules {

/// Ships by id, highest first.
void sortShips(std::vector<ST_SHIP_INFO_tag>& ships);
/// The own guild first, then the others in the server's order; each guild its reward title from the trailing list
/// by its place in the message. Empty when the message lists nobody.
std::vector<ST_WORLD_RANK> worldRanks(const MsgGetWorldGuildRankListResult& answer);
std::vector<ST_CONTRIBUTE_RANK> contributeRanks(const MsgGetWorldPersonRankListResult& answer);

} // namespace ShipWarRules

} // namespace qf
