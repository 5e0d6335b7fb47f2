// The transport-and-rob war: a window on the sandbox's clock, five guilds in it with their transports, the player's
// transport team and battle team made of copies of his own heroes and cards, ships that arrive by the clock (each
// arrival told), fights against ships, the target guilds' details, robs fought out by the sandbox's battle with their
// result, and the war's two rankings. Requests meet the refusals that a war server gives.

#include "sandbox/server/answers/LegionShipWar.h"

#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/GuildBattle.h"
#include "sandbox/server/PowerRule.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Common.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/answers/Power.h"
#include "sandbox/server/answers/SandboxGems.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

constexpr int32_t kIdsAType = 100; ///< A definition is a type at a level.
// A copy's uuid is this base plus the player's own hero or card id, so subtracting the base gives
// the id back. Hero 7 is 600007 as a ship copy and 650007 as a battle copy. The two ranges stay
// apart as long as the ids are below 50,000. A hero and a card with the same id share a uuid, so
// the lookup has to know which of the two it wants.
constexpr int64_t kShipUuids = 600'000;
constexpr int64_t kBattleUuids = 650'000;
constexpr size_t kTeamHeroes = 3;
constexpr size_t kTeamCards = 10;
/// As the common configuration says (guildBattleShippingTime).
constexpr int64_t kShippingSeconds = 7'200;
constexpr int32_t kTreasureByKill = 40;
constexpr int32_t kTreasureByLoot = 120;
// Added to the war's treasure even after a lost rob.
constexpr int32_t kLostLoot = 10;

// The codes of the answers that only say which request failed.
constexpr int32_t kTransportNoHero = 1;
constexpr int32_t kTransportNoCards = 2;
constexpr int32_t kTransportWrongTime = 3;
// The same number as kTransportWrongTime, but it belongs to the join answer; each answer has its
// own codes.
constexpr int32_t kJoinAlready = 3;

// One row of the fixed standings. Nothing the player does changes a row; his own progress is kept
// in ShipWarWorld.
struct WarGuild {
    int64_t id;
    const char* name;
    int32_t ships;
    bool marked;
    // Starts at 1 and is used as a divisor for the rewards in sendWorldRanks, so it must not be 0.
    int32_t rank;
    int32_t treasure;
    int32_t robbed;
    int32_t matchValue; ///< Against the common configuration's base of 100.
    int32_t bannerId;
};

// Ember Hall is the player's own guild: attacks on it are refused, and sendMainInfo replaces its 0
// ships with the live count. Thornwatch's 0 ships make it the target that has no team to rob. The
// rows are not in order of rank, so sendWorldRanks sorts a copy.
constexpr std::array<WarGuild, 5> kGuilds{{
    {LegionWorld::kIronWolves, "Iron Wolves", 12, false, 1, 5'400, 7, 350, 2},
    {LegionWorld::kEmberHall, "Ember Hall", 0, false, 3, 1'200, 2, 100, 4},
    {LegionWorld::kSilverOaks, "Silver Oaks <Elder>", 45, true, 2, 3'900, 4, 120, 6},
    {410, "Thornwatch", 0, false, 4, 800, 9, 60, 3},
    {411, "Gloamreach", 85, false, 5, 300, 12, 30, 5},
}};

// Gives null for an id outside the table. Otherwise the pointer leads into the constant table and
// stays valid.
const WarGuild* guildOf(int64_t id) {
    const auto found = std::ranges::find(kGuilds, id, &WarGuild::id);
    return found == kGuilds.end() ? nullptr : &*found;
}

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// Handlers that read the window or the ships come through here, so the window is laid around the
// moment of the first such request and not around the sandbox's start.
ShipWarWorld& placed(Sandbox& sandbox) {
    ShipWarWorld& war = shipWarOf(sandbox);
    war.placeOnce(now());
    return war;
}

// The start belongs to the window and the end does not, which agrees with the round that closes
// the window as soon as end <= now.
bool isRunning(const ShipWarWorld& war) {
    const int64_t at = now();
    return war.start <= at && at < war.end;
}

// The caller's base decides whether this is a ship copy or a battle copy. ownHeroOf undoes the sum
// and needs the same base.
GuildBattleHero heroOf(Sandbox& sandbox, SandboxPlayer& player, const SandboxPlayer::Hero& owned, int64_t uuids) {
    const SC_HEROINFO& record = owned.record;
    const HeroCopy whole = heroCopyOf(sandbox, player, owned);
    GuildBattleHero hero{.uuid = uuids + record.heroId,
                         .hp = whole.hp,
                         .heroType = whole.type,
                         .level = whole.level,
                         .skillLevel = record.skillIds[0],
                         .innateSkillLevels = {record.talentIds.begin(), record.talentIds.end()},
                         .gemDefIds = whole.gemDefIds};
    hero.awakenLevel = owned.awakenLevel;
    return hero;
}

/// A copy of one of the player's cards, with the skills it has learnt and the gems set in it.
GuildBattleCard cardOf(Sandbox& sandbox, SandboxPlayer& player, const SC_CARDINFO& record, int64_t uuids) {
    GuildBattleCard card{.uuid = uuids + record.cardId,
                         .hp = fullCardHpOf(sandbox, player, record),
                         .cardDefId = record.cardDefId,
                         .extraSkillId = record.evolveSkillId,
                         .gemDefIds = player.state<SandboxGems>().defIdsOn({.isCard = true, .id = record.cardId})};
    // The copy's slots set the bound, so the record needs at least as many skill slots as the copy
    // has.
    for (size_t slot = 0; slot < card.skillDefIds.size(); ++slot)
        card.skillDefIds[slot] = record.skills[slot].id;
    return card;
}

/// The player's heroes and cards as copies of the war.
void fillRoster(Sandbox& sandbox, SandboxPlayer& player, int64_t uuids, GuildBattleRoster& roster) {
    // Takes the first heroes in the player's own order. The limit counts what the roster already
    // holds, so the roster should come in empty. Flags are pushed together with their hero, so
    // heroFlags[i] belongs to heroes[i]; the cards below follow the same rule.
    for (size_t i = 0; i < player.heroes.size() && roster.heroes.size() < kTeamHeroes; ++i) {
        roster.heroes.push_back(heroOf(sandbox, player, player.heroes[i], uuids));
        roster.heroFlags.push_back(player.heroes[i].flags);
    }
    for (size_t i = 0; i < player.cards.size() && roster.cards.size() < kTeamCards; ++i) {
        roster.cards.push_back(cardOf(sandbox, player, player.cards[i], uuids));
        roster.cardFlags.push_back(player.cards[i].flags);
    }
}

// Turns a copy's uuid back into the player's card: 600007 with base 600000 looks for card 7. With
// the wrong base the same uuid looks for an id 50,000 away and normally ends in null. The pointer
// leads into player.cards, so it must not be kept across a change of that list.
const SC_CARDINFO* ownCardOf(const SandboxPlayer& player, int64_t uuid, int64_t uuids) {
    const auto found = std::ranges::find(player.cards, static_cast<int32_t>(uuid - uuids), &SC_CARDINFO::cardId);
    return found == player.cards.end() ? nullptr : &*found;
}

// The counterpart of ownCardOf for heroes, with the same rules for the base, for null and for the
// pointer's life. The id sits inside the nested record, hence the lambda as projection.
const SandboxPlayer::Hero* ownHeroOf(const SandboxPlayer& player, int64_t uuid, int64_t uuids) {
    const auto found = std::ranges::find(player.heroes, static_cast<int32_t>(uuid - uuids),
                                         [](const SandboxPlayer::Hero& hero) { return hero.record.heroId; });
    return found == player.heroes.end() ? nullptr : &*found;
}

MsgGetMyShipListResult::ShipItem itemOf(const ShipWarWorld::Ship& ship) {
    return {.shipId = ship.id,
            .arrivalTime = static_cast<int32_t>(ship.endTime),
            .power = ship.power,
            .treasures = ship.treasure,
            .heroType = ship.heroType,
            .heroLevel = ship.heroLevel,
            .failed = static_cast<int8_t>(ship.failed ? 1 : 0)};
}

// The records depend on the ship's id alone. Ids 1 and 2 fit the first two ships of seedShips, the
// second of which was robbed; another id gets an empty list.
std::vector<GuildBattleRecord> recordsOf(int32_t shipId) {
    const auto record = [](const char* name, int32_t power, bool defended, int32_t change) {
        // The video id is derived from the power, so 5,400 gives 96,400. Records need different
        // powers to keep their ids apart.
        GuildBattleRecord entry{.videoId = 91'000 + power,
                                .attackerPower = power,
                                .attackerHeroId = rivalNamed(name).face,
                                .defended = defended,
                                .treasureChange = change,
                                .videoKey = 7};
        entry.attackerName = name;
        return entry;
    };
    if (shipId == 1)
        return {record("Brannoc", 5'400, true, 15), record("Varga <Red>", 6'100, false, 0)};
    if (shipId == 2)
        return {record("Kestrel", 7'300, false, -80)};
    return {};
}

/// What a member of the team carries, by its star, as the common configuration lists it.
int32_t treasureOf(const std::vector<int32_t>& byStar, int32_t star) {
    // Stars count from 1 and the list from 0, so star 3 reads entry 2. For star 0 the index wraps
    // to a huge value, but star > 0 is tested before it is used. A star beyond the list carries
    // nothing.
    const auto index = static_cast<size_t>(star - 1);
    return star > 0 && index < byStar.size() ? byStar[index] : 0;
}

/// A ship carries the team's power and treasure as the deck editor showed them when it was sent.
ShipWarWorld::Ship shipOf(Sandbox& sandbox, SandboxPlayer& player, int32_t id, int64_t endTime,
                          const GuildBattleLineUp& lineUp) {
    // Power, treasure, hero type and level are worked out once and stay with the ship. The uuids
    // are stored beside them, and sendShipDetail looks them up again later, so the detail shows
    // the heroes and cards as they are at that time.
    ShipWarWorld::Ship ship{.id = id, .endTime = endTime, .heroUuid = lineUp.heroUuid, .cardUuids = lineUp.cardUuids};
    const MsgQueryGlobalConfigResult config = globalConfig();
    const PowerRule& rule = powerRuleOf(sandbox);
    PowerTeam team{.leader = ownHeroOf(player, lineUp.heroUuid, kShipUuids)};
    // Both callers see to it that the hero exists: seedShips takes the player's first one, and
    // ship() has been through transportRefusal.
    if (team.leader) {
        ship.heroType = SandboxPlayer::heroType(*team.leader);
        ship.heroLevel = player.heroLevel();
        ship.treasure += treasureOf(config.guildBattleHeroTreasure, rule.heroStar(team.leader->record.heroDefId));
    }
    for (const int64_t uuid : lineUp.cardUuids) {
        if (const SC_CARDINFO* card = ownCardOf(player, uuid, kShipUuids)) {
            team.cards.push_back(card);
            ship.treasure += treasureOf(config.guildBattleCardTreasure, rule.cardStar(card->cardDefId));
        }
    }
    for (const KEY_I64_BY_I64& artifact : lineUp.artifacts)
        ship.artifactDefIds.push_back(static_cast<int32_t>(artifact.value));
    // The ship keeps its own list, so the team gets a copy. It has to be filled in before
    // teamPower reads the team.
    team.artifactDefIds = ship.artifactDefIds;
    ship.power = teamPower(sandbox, player, team);
    return ship;
}

/// The ships sent earlier in the war: one arrived, one robbed, and one on the way.
void seedShips(Sandbox& sandbox, ShipWarWorld& war, SandboxPlayer& player) {
    // This runs at each main query of a joined player, so the empty list is what keeps it from
    // adding the ships again. Once the player has sent a ship of his own, nothing is seeded.
    if (!war.ships.empty() || player.heroes.empty())
        return;
    // The line-up uses ship uuids because shipOf resolves them with that base, just as it does for
    // a line-up sent by the player.
    GuildBattleLineUp lineUp{.heroUuid = kShipUuids + player.heroes[0].record.heroId};
    for (size_t i = 0; i < player.cards.size() && i < 4; ++i)
        lineUp.cardUuids.push_back(kShipUuids + player.cards[i].cardId);
    war.ships.push_back(shipOf(sandbox, player, 1, now() - ShipWarWorld::kHour / 2, lineUp));
    // A ship whose time has passed must be marked as arrived here. Otherwise the next round would
    // add its treasure to the war and send a notice for it.
    war.ships.back().arrived = true;
    war.ships.push_back(shipOf(sandbox, player, 2, now() - ShipWarWorld::kHour / 4, lineUp));
    war.ships.back().failed = true;
    // Needed besides failed, because the round looks only at arrived and the time; without it the
    // robbed ship would still pay out.
    war.ships.back().arrived = true;
    // Left unmarked on purpose of the clock: once its time comes, the round books its treasure and
    // tells the player.
    war.ships.push_back(shipOf(sandbox, player, 3, now() + ShipWarWorld::kHour, lineUp));
}

void sendMainInfo(Sandbox& sandbox, Session& session) {
    ShipWarWorld& war = placed(sandbox);
    MsgQueryBattleMainResult answer;
    // closeWindow sets this time. Until then the answer carries only the request to ask again and
    // no figures.
    if (now() < war.countingUntil) {
        answer.result = MsgQueryBattleMainResult::Result::AskAgain;
        session.send(answer);
        return;
    }
    answer.treasureRank = war.treasureRank;
    answer.treasureCount = war.treasure;
    // Counts the whole list, with arrived and robbed ships. The own guild's row below counts only
    // those still on the way, so the two numbers can differ.
    answer.shipCount = static_cast<int32_t>(war.ships.size());
    answer.warStartTime = static_cast<int32_t>(war.start);
    answer.warEndTime = static_cast<int32_t>(war.end);
    answer.joined = war.joined;
    for (const WarGuild& guild : kGuilds) {
        const int32_t ships = guild.id == LegionWorld::kEmberHall ? war.shipsOnTheWay(now()) : guild.ships;
        answer.guilds.push_back(
            {.guildId = guild.id, .shipCount = ships, .highlight = guild.marked, .name = guild.name});
    }
    session.send(answer);
}

void notifyShips(Session& session, const ShipWarWorld& war) {
    MsgNotifyMyShipChanged notice;
    notice.shipCount = war.shipsOnTheWay(now());
    session.send(notice);
}

void join(Sandbox& sandbox, Session& session) {
    ShipWarWorld& war = placed(sandbox);
    MsgJoinGuildBattleResult answer;
    // Tested before the window, so a player who has joined hears that even outside the running
    // time.
    if (war.joined) {
        answer.result = static_cast<MsgJoinGuildBattleResult::Result>(kJoinAlready);
    } else if (!isRunning(war)) {
        answer.result = MsgJoinGuildBattleResult::Result::SystemError;
    } else {
        // The player is in the war once his first team sets out.
        fillRoster(sandbox, playersOf(sandbox).current(), kShipUuids, answer);
    }
    session.send(answer);
}

// Returns the code of the first reason that applies, or 0 when the team may leave. ship() relies
// on this for a hero and cards that can all be found.
int32_t transportRefusal(const ShipWarWorld& war, const SandboxPlayer& player, const GuildBattleLineUp& lineUp) {
    if (!isRunning(war))
        return kTransportWrongTime;
    if (!ownHeroOf(player, lineUp.heroUuid, kShipUuids))
        return kTransportNoHero;
    // all_of is true for an empty list, so the empty team needs its own test.
    if (lineUp.cardUuids.empty() || !std::ranges::all_of(lineUp.cardUuids, [&](int64_t uuid) {
            return ownCardOf(player, uuid, kShipUuids) != nullptr;
        }))
        return kTransportNoCards;
    return 0;
}

void ship(Sandbox& sandbox, Session& session, const MsgStartShipingTreasureReq& request) {
    ShipWarWorld& war = placed(sandbox);
    SandboxPlayer& player = playersOf(sandbox).current();
    MsgStartShipingTreasureResult answer;
    const int32_t refusal = transportRefusal(war, player, request);
    answer.result = static_cast<MsgStartShipingTreasureResult::Result>(refusal);
    if (refusal == 0) {
        war.joined = true;
        // Ships are only appended or all cleared together, so the size plus one is free: after
        // three ships the next is 4. Removing single ships would make ids repeat.
        const auto id = static_cast<int32_t>(war.ships.size() + 1);
        war.ships.push_back(shipOf(sandbox, player, id, now() + kShippingSeconds, request));
    }
    // The answer goes out first, then the new ship count and the main page, both of which already
    // include the new ship.
    session.send(answer);
    if (refusal == 0) {
        notifyShips(session, war);
        sendMainInfo(sandbox, session);
    }
}

void sendBattleTeam(Sandbox& sandbox, Session& session) {
    MsgQueryMyBattleCardGroupResult answer;
    // The battle base matters here: attackRefusal and attackerOf look up the uuids that come back
    // with kBattleUuids.
    fillRoster(sandbox, playersOf(sandbox).current(), kBattleUuids, answer);
    // The last card fell in an earlier rob and rises again by itself.
    if (answer.cards.size() > 1) {
        // A team with a single card is left whole, as it would otherwise have no living card.
        answer.cards.back().hp = 0;
        answer.cards.back().deathTime = static_cast<int32_t>(now() - ShipWarWorld::kHour / 6);
    }
    session.send(answer);
}

using AttackResult = MsgAttackBattleGuildResult::Result;

// The first reason that applies is the answer, so the order of the tests decides what the player
// is told. The own guild is tested before the ship count; with its 0 ships in the table it would
// otherwise be reported as a target without a team. Ok guarantees a target that is not null, which
// attack() depends on.
AttackResult attackRefusal(const ShipWarWorld& war, const SandboxPlayer& player,
                           const MsgAttackBattleGuildReq& request) {
    const WarGuild* target = guildOf(request.targetGuildId);
    if (!isRunning(war))
        return AttackResult::WrongTime;
    if (!war.joined)
        return AttackResult::NotJoined;
    if (!target || target->id == LegionWorld::kEmberHall)
        return AttackResult::InvalidTarget;
    if (target->ships == 0)
        return AttackResult::TargetHasNoTeam;
    if (!ownHeroOf(player, request.heroUuid, kBattleUuids))
        return AttackResult::InvalidHero;
    if (request.cardUuids.empty())
        return AttackResult::InvalidCard;
    return AttackResult::Ok;
}

// The cards go into the fight as definition ids, so the hit points of the war's copies play no
// part in this line-up. A uuid that matches none of the player's cards is left out.
LineUp attackerOf(const SandboxPlayer& player, const MsgAttackBattleGuildReq& request) {
    LineUp own = player.lineUp(ownHeroOf(player, request.heroUuid, kBattleUuids));
    for (const int64_t uuid : request.cardUuids) {
        if (const SC_CARDINFO* card = ownCardOf(player, uuid, kBattleUuids))
            own.cardDefIds.push_back(card->cardDefId);
    }
    return own;
}

// A refusal is the only answer to its request. An accepted attack gets two messages: this answer
// with the roll value at once, and MsgGuildCombatResult when the fight ends.
void attack(Sandbox& sandbox, Session& session, const MsgAttackBattleGuildReq& request) {
    ShipWarWorld& war = placed(sandbox);
    const SandboxPlayer& player = playersOf(sandbox).current();
    MsgAttackBattleGuildResult answer;
    answer.result = attackRefusal(war, player, request);
    const WarGuild* target = guildOf(request.targetGuildId);
    if (answer.result != AttackResult::Ok) {
        session.send(answer);
        return;
    }
    // target can be used without a test here, since Ok rules out null.
    answer.rollValue = target->matchValue;
    session.send(answer);
    // The roster's Varga, under the id by which the roster knows her.
    const Rival& guard = rivalNamed("Varga <Red>");
    const LineUp defender = guard.lineUp(guard.playerId());
    // The end of the fight runs after attack() has returned, so the handler holds its own copy of
    // the defender. It keeps only a reference to the sandbox and fetches the war anew.
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::LegionWar),
                .enemy = defender,
                .own = attackerOf(player, request),
                .onEnd = [&sandbox, defender](Session& session, bool isWon) {
                    ShipWarWorld& war = shipWarOf(sandbox);
                    MsgGuildCombatResult result;
                    result.won = isWon;
                    // A won rob brings 40 + 120 = 160 treasure, a lost one 0 + 10 = 10.
                    result.treasureByKill = isWon ? kTreasureByKill : 0;
                    result.treasureByLoot = isWon ? kTreasureByLoot : kLostLoot;
                    if (isWon) {
                        // The definition id is split into type and level: 1203 would be type 12 at
                        // level 3.
                        result.heroes.push_back({.uuid = 1,
                                                 .heroType = defender.heroDefId / kIdsAType,
                                                 .level = defender.heroDefId % kIdsAType});
                        for (const int32_t defId : defender.cardDefIds)
                            result.cards.push_back({.uuid = defId, .cardDefId = defId});
                    }
                    war.treasure += result.treasureByKill + result.treasureByLoot;
                    session.send(result);
                }});
}

void sendShipDetail(Sandbox& sandbox, Session& session, int32_t shipId) {
    const ShipWarWorld& war = placed(sandbox);
    SandboxPlayer& player = playersOf(sandbox).current();
    const auto found = std::ranges::find(war.ships, shipId, &ShipWarWorld::Ship::id);
    MsgGetBattleShipDetailResult answer;
    // An unknown id still gets an answer, with the ship left at its defaults, so the client is not
    // kept waiting.
    if (found == war.ships.end()) {
        session.send(answer);
        return;
    }
    GuildBattleShip& detail = answer.ship;
    // This is the owner's player id; the ship's own number is in shipId.
    detail.shipUid = player.profile.playerId;
    detail.shipId = shipId;
    if (const SandboxPlayer::Hero* hero = ownHeroOf(player, found->heroUuid, kShipUuids))
        detail.hero = heroOf(sandbox, player, *hero, kShipUuids);
    for (const int64_t uuid : found->cardUuids) {
        if (const SC_CARDINFO* card = ownCardOf(player, uuid, kShipUuids))
            detail.cards.push_back(cardOf(sandbox, player, *card, kShipUuids));
        // The robbers beat a robbed team's cards.
        if (found->failed && !detail.cards.empty()) {
            // This stands inside the loop, so each card of a robbed ship ends with 0 hit points,
            // not just the last. When a uuid finds no card, the previous one is merely set to the
            // same values again.
            detail.cards.back().hp = 0;
            detail.cards.back().deathTime = static_cast<int32_t>(found->endTime);
        }
    }
    for (const int32_t defId : found->artifactDefIds)
        detail.artifactDefIds.push_back(defId);
    session.send(answer);
}

void sendWorldRanks(Session& session) {
    MsgGetWorldGuildRankListResult answer;
    // A copy, because the table is constant and must keep its order.
    auto sorted = kGuilds;
    std::ranges::sort(sorted, {}, &WarGuild::rank);
    // Integer division gives ranks 1 to 5 an honor of 600, 300, 200, 150 and 120. Credit is 300
    // and 150 for the first two, and cash goes to the first alone.
    const auto item = [](const WarGuild& guild) {
        MsgGetWorldGuildRankListResult::RankItem entry{.guildId = guild.id,
                                                       .flagId = guild.bannerId,
                                                       .rank = guild.rank,
                                                       .treasure = guild.treasure,
                                                       .shipCount = guild.ships,
                                                       .robbedTimes = guild.robbed,
                                                       .honor = 600 / guild.rank,
                                                       .credit = guild.rank <= 2 ? 300 / guild.rank : 0,
                                                       .cash = guild.rank == 1 ? 200 : 0};
        entry.name = guild.name;
        return entry;
    };
    // Dereferenced without a test, so Ember Hall has to stay in kGuilds.
    answer.self = item(*guildOf(LegionWorld::kEmberHall));
    for (const WarGuild& guild : sorted) {
        answer.ranks.push_back(item(guild));
        // One title for each row, in the same order as the ranks.
        answer.rewardTitles.push_back(guild.rank);
    }
    answer.selfRewardTitle = guildOf(LegionWorld::kEmberHall)->rank;
    session.send(answer);
}

void sendContributeRanks(Session& session, const SandboxPlayer& player) {
    struct Contributor {
        int64_t id;
        const char* name; ///< A rival of the roster; none for the player.
        int32_t treasure;
        int32_t transports;
    };
    // The rank comes from the position, so the rows must stay in falling order of treasure. The
    // row without a name stands for the player and takes its id, face and name from him; the other
    // names must be ones rivalNamed knows.
    const std::array<Contributor, 4> contributors{{
        {5102, "Brannoc", 980, 9},
        {0, nullptr, 640, 6},
        {5201, "Kestrel", 410, 4},
        {5103, "Isolde <the Swift>", 120, 1},
    }};
    MsgGetWorldPersonRankListResult answer;
    for (size_t i = 0; i < contributors.size(); ++i) {
        const Contributor& who = contributors[i];
        const auto rank = static_cast<int32_t>(i + 1);
        MsgGetWorldPersonRankListResult::RankItem entry{.playerId = who.name ? who.id : player.profile.playerId,
                                                        .heroId =
                                                            who.name ? rivalNamed(who.name).face : player.portrait(),
                                                        .rank = rank,
                                                        .treasure = who.treasure,
                                                        .transports = who.transports,
                                                        .honor = 300 / rank,
                                                        .credit = rank == 1 ? 100 : 0,
                                                        .cash = rank == 1 ? 50 : 0};
        entry.name = who.name ? std::string(who.name) : std::string(player.profile.name);
        // Copied only now that the name is set, so the player's own entry equals his row in the
        // list.
        if (!who.name)
            answer.self = entry;
        answer.ranks.push_back(entry);
    }
    session.send(answer);
}

} // namespace

// Sets the window by the phase chosen beforehand. Later calls change nothing, so a window moved on
// by closeWindow is not pulled back.
void ShipWarWorld::placeOnce(int64_t now) {
    if (isPlaced)
        return;
    isPlaced = true;
    switch (firstPhase) {
    case Phase::Before: start = now + kHour; break;
    case Phase::Running: start = now - kHour; break;
    // Together with the sum below this puts the end at now + kEndingSeconds. In the same way, Over
    // puts it at now - kHour.
    case Phase::Ending: start = now - kWindowSeconds + kEndingSeconds; break;
    case Phase::Over: start = now - kWindowSeconds - kHour; break;
    }
    end = start + kWindowSeconds;
    // Remembered so that the round leaves such a window alone. closeWindow does not reset it, so a
    // war placed as over stays over.
    isOverWhenPlaced = end <= now;
}

// The counting time and the next start are both measured from the old end, so end must be changed
// last. Clearing the ships makes their ids begin at 1 again. Treasure and rank are kept.
void ShipWarWorld::closeWindow() {
    countingUntil = end + kCountingSeconds;
    start = end + kBetweenWars;
    end = start + kWindowSeconds;
    joined = false;
    ships.clear();
}

// A ship is no longer on the way at the very second of its endTime, the same second in which the
// round lets it arrive. The arrived flag is not consulted, so the count is right even before that
// round has run.
int32_t ShipWarWorld::shipsOnTheWay(int64_t now) const {
    return static_cast<int32_t>(
        std::ranges::count_if(ships, [now](const Ship& ship) { return !ship.failed && ship.endTime > now; }));
}

// Gives the war without placing its window. Code that needs the times should use placed() or test
// isPlaced.
ShipWarWorld& shipWarOf(Sandbox& sandbox) {
    return sandbox.state<ShipWarWorld>();
}

// The handlers hold references to the sandbox and its players, so both must outlive the message
// server's use of them.
void answerLegionShipWar(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    SandboxPlayers& players = playersOf(sandbox);
    server.on([&](Session& session, const MsgQueryBattleMainReq&) {
        ShipWarWorld& war = placed(sandbox);
        // Seeding comes before the answers, so that the main page and the notice already count
        // these ships.
        if (war.joined)
            seedShips(sandbox, war, players.current());
        sendMainInfo(sandbox, session);
        notifyShips(session, war);
    });
    server.on([&](Session& session, const MsgJoinGuildBattleReq&) { join(sandbox, session); });
    server.on([&](Session& session, const MsgStartShipingTreasureReq& request) { ship(sandbox, session, request); });
    server.on([&](Session& session, const MsgQueryMyBattleCardGroupReq&) { sendBattleTeam(sandbox, session); });
    server.on([&](Session& session, const MsgGetBattleGuildDetailReq& request) {
        MsgGetBattleGuildDetailResult answer;
        answer.guildId = request.guildId;
        if (const WarGuild* guild = guildOf(request.guildId)) {
            answer.rank = guild->rank;
            answer.name = guild->name;
            answer.treasure = guild->treasure;
            answer.shipCount = guild->ships;
            answer.robbedTimes = guild->robbed;
        } else {
            answer.result = PlainResult::Failed;
        }
        session.send(answer);
    });
    server.on([&](Session& session, const MsgAttackBattleGuildReq& request) { attack(sandbox, session, request); });
    server.on([&](Session& session, const MsgGetMyShipListReq&) {
        MsgGetMyShipListResult answer;
        for (const ShipWarWorld::Ship& ship : placed(sandbox).ships)
            answer.ships.push_back(itemOf(ship));
        session.send(answer);
    });
    server.on([&](Session& session, const MsgGetShipBattleRecordListReq& request) {
        MsgGetShipBattleRecordListResult answer;
        answer.shipId = request.shipId;
        answer.records = recordsOf(request.shipId);
        session.send(answer);
    });
    server.on([&](Session& session, const MsgGetBattleShipDetailReq& request) {
        sendShipDetail(sandbox, session, request.shipId);
    });
    server.on([](Session& session, const MsgGetWorldGuildRankListReq&) { sendWorldRanks(session); });
    server.on([&](Session& session, const MsgGetWorldPersonRankListReq&) {
        sendContributeRanks(session, players.current());
    });
    server.everyRound([&sandbox, &players](Session& session) {
        // Before the login there is no player yet, and asking for one would make the first account's too early.
        if (!players.hasEntered())
            return;
        // Not placed(), because a round must not fix the window before the player first asks for
        // the war. An unplaced war is ruled out by the isPlaced test below.
        ShipWarWorld& war = shipWarOf(sandbox);
        bool arrived = false;
        for (ShipWarWorld::Ship& ship : war.ships) {
            // The arrived flag makes a ship pay only once, however many rounds follow its arrival.
            if (ship.arrived || ship.endTime > now())
                continue;
            ship.arrived = true;
            arrived = true;
            war.treasure += ship.treasure;
        }
        // Several ships arriving in one round share a single notice.
        if (arrived)
            notifyShips(session, war);
        // Only a window that was running when placed is told to end, while the player may be watching it.
        if (war.isPlaced && !war.isOverWhenPlaced && war.end <= now()) {
            // This comes after the arrivals because it clears the ships; those due in the same
            // round have then already paid.
            war.closeWindow();
            MsgNotifyGuildBattleEnd notice;
            // Read after closeWindow, so the notice names the start of the next war and not that
            // of the one just ended.
            notice.warStartTime = static_cast<int32_t>(war.start);
            session.send(notice);
        }
    });
}

} // namespace qf
