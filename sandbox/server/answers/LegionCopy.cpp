/*
 * Answers the client's messages about the guild dungeons from one GuildDungeons state, which
 * dungeonsOf fills with sample dungeons, booty and log on first use. An officer opens a dungeon
 * with the guild's activity points, and fight then checks a request, uses up one fight and starts
 * a battle whose end calls endFight. There the boss loses health, a felled boss adds booty and the
 * next stage begins, or the dungeon is beaten. Booty then goes through apply, which queues the
 * player for an item, and assign, by which an officer hands it out. Guild, duty and member names
 * come from LegionWorld, looked up anew for each request.
 */
#include "base/TimeUtil.h"
#include "protocol/messages/GuildBooty.h"
#include "protocol/messages/GuildDungeon.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Legion.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace qf {
namespace {

using Result = ELegionCopyResult;

// The lowest duty that counts as an officer: isOfficer accepts this and all above it.
constexpr int32_t kOfficerDuty = 2;
// Progress is sent in ten-thousandths, so 3333 is a third of the way and this is the whole.
constexpr int32_t kFullProgress = 10000;
constexpr int32_t kFreeFightsADay = 3;
// Must not exceed the last upTo of kPrices, or buyFights finds no price for the later purchases
// and answers BadConfig.
constexpr int32_t kMostPurchases = 5;
// How many pieces of booty a member may receive; at this count both apply and assign refuse.
constexpr int32_t kBootyAllowance = 2;
constexpr int32_t kFightCoins = 800;
constexpr int32_t kFightExp = 40;
constexpr int32_t kGuildCoins = 20;
constexpr int32_t kCombatType = 12; // The guild dungeon's battles.
/// As configs/LegionCopyFightBuyCost.xml has them: up to that purchase, the price for VIP players and for others.
struct Price {
    int32_t upTo = 0;
    int32_t vip = 0;
    int32_t normal = 0;
};
// Rows must rise by upTo, since buyFights takes the first that reaches the coming purchase. The
// third purchase skips the row up to 2 and costs 30 for VIP players, 40 for others.
constexpr Price kPrices[] = {{2, 15, 20}, {4, 30, 40}, {5, 60, 80}};
/// Automatic assignments, as HHMMSS.
const std::vector<int32_t> kAssignTimes = {120000, 210000};

/// Each dungeon has one foe, a monster of MonsterName.xml, who guards every stage of it, stronger at each.
struct Foe {
    size_t monster = 1;
    int32_t firstLevel = 1;
    int32_t levelsAStage = 0;
};

// The fixed description of a stage. What is left of its boss and monsters is kept in Dungeon, so
// that a stage can be entered again at full health.
struct Stage {
    // Counts from 1 and must be the stage's place in Dungeon::stages plus one, because lookups use
    // areaId - 1 as the index.
    int32_t areaId = 0;
    size_t monster = 1;
    int32_t bossLevel = 1;
    int32_t bossHeroId = 0; ///< The monster's face at its level.
    int32_t bossHp = 0;     ///< Full.
    std::vector<int32_t> monsters;
    std::vector<int32_t> monsterHp; ///< Full, one for each.
    // The kind is a value of ERewardItemType. endFight drops only the first pair, while configOf
    // sends the whole text to the client.
    std::string booty;              ///< kind:id|kind:id
    int32_t energy = 5;
};

// A dungeon's settings together with its current run. The run's part is reset by open, except for
// the fight and purchase counts, which carry over.
struct Dungeon {
    int32_t copyId = 0;
    // False keeps the dungeon out of listOf and makes open refuse it; configOf and fightsOf still
    // include it.
    bool listed = true;
    int32_t openCost = 0;
    // 0 means never opened, and both fight and buyFights refuse such a dungeon.
    int64_t openTime = 0;
    int32_t extraSeconds = 0;
    std::string extraReward;
    std::vector<Stage> stages;
    // From 1 to stages.size(). It stays at the last stage once endFight has marked the dungeon
    // beaten, so it remains usable as an index.
    int32_t currentArea = 1;
    int32_t bossHp = 0;             ///< Left, of the current stage.
    // As long as the current stage's monsters, which monstersOf relies on when it reads both by
    // the same index; enterStage keeps them in step.
    std::vector<int32_t> monsterHp; ///< Left, of the current stage.
    bool beaten = false;
    // Rises to kFreeFightsADay and stops there; further fights are taken from boughtFights.
    int32_t usedFights = 0;
    // Bought and not yet fought, so it falls again with use, unlike buyTimes.
    int32_t boughtFights = 0;
    // Only rises, as it decides both the next price and whether another purchase is allowed.
    int32_t buyTimes = 0;
    // Summed over all stages of the run: entering the next stage keeps it, opening the dungeon
    // anew clears it.
    std::map<int64_t, int32_t> damage; ///< By player.
};

// A stack of equal pieces dropped in one dungeon. It stays in the list when count reaches 0, so a
// later drop of the same kind raises it again under its old itemId.
struct BootyItem {
    int32_t itemId = 0;
    int32_t copyId = 0;
    int32_t kind = 0;
    int32_t defId = 0;
    int32_t count = 0;
    // Player ids in order of application. apply appends at the end and lets nobody stand here
    // twice.
    std::vector<int64_t> queue;
};

// One piece handed out. assign writes mode 1 with the officer's name; the seeded entry of mode 0
// has no assigner.
struct LogEntry {
    int32_t kind = 0;
    int32_t defId = 0;
    std::string assigner;
    std::string receiver;
    int64_t time = 0;
    int32_t mode = 0;
};

// All the dungeon state of the sandbox. Nothing in it is keyed by guild; an empty dungeons map
// means it has not been seeded yet.
struct GuildDungeons {
    std::map<int32_t, Dungeon> dungeons;
    std::vector<BootyItem> booty;
    std::map<int64_t, int32_t> received; ///< Booty received, by member.
    std::vector<LogEntry> log;
    // Starts above the item ids that seeded gives out, 61 to 64, so that new drops cannot clash
    // with them.
    int32_t nextItemId = 71;
};

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// A hero definition's id is its type times this plus its level: type 7 at level 24 gives 724.
// Levels must stay below 100, or the id would run into the next type's.
constexpr int32_t kHeroDefsAType = 100;

// Builds a stage from its foe. The boss's level grows with the stage: the Thornspire's tyrant,
// from 32 with 3 levels a stage, has 32, 35 and 38.
Stage stage(const Foe& foe, int32_t areaId, int32_t bossHp, std::vector<int32_t> monsters, std::string booty) {
    // Sized here, before monsters is moved into the result below. The health rises by place: 600,
    // 800, 1000 and so on.
    std::vector<int32_t> hp(monsters.size(), 0);
    for (size_t i = 0; i < hp.size(); ++i)
        hp[i] = 600 + 200 * static_cast<int32_t>(i);
    const int32_t level = foe.firstLevel + (areaId - 1) * foe.levelsAStage;
    return {.areaId = areaId,
            .monster = foe.monster,
            .bossLevel = level,
            .bossHeroId = monster(foe.monster).face * kHeroDefsAType + level,
            .bossHp = bossHp,
            .monsters = std::move(monsters),
            .monsterHp = std::move(hp),
            .booty = std::move(booty)};
}

// Makes a stage current with its boss and monsters at full health. The areaId must lie between 1
// and the number of stages, as it is not checked here. Damage, fights and the beaten mark stay as
// they are.
void enterStage(Dungeon& dungeon, int32_t areaId) {
    dungeon.currentArea = areaId;
    const Stage& current = dungeon.stages[static_cast<size_t>(areaId - 1)];
    dungeon.bossHp = current.bossHp;
    dungeon.monsterHp = current.monsterHp;
}

/// Dungeon 1 beaten, 2 open at its second stage, 3 never opened, 4 not yet within the guild's reach.
GuildDungeons seeded(int64_t playerId) {
    GuildDungeons world;
    // One moment for all the times below, so that the openings and log entries keep their exact
    // distances from each other.
    const int64_t at = now();
    // The Ashen Crypt's warlord, the Drowned Halls' hag, the Thornspire's tyrant and the Skyforge's harpy.
    constexpr Foe kAshenWarlord{.monster = 5, .firstLevel = 20, .levelsAStage = 2};
    constexpr Foe kMarshHag{.monster = 2, .firstLevel = 26, .levelsAStage = 2};
    constexpr Foe kThornTyrant{.monster = 14, .firstLevel = 32, .levelsAStage = 3};
    constexpr Foe kStormHarpy{.monster = 10, .firstLevel = 40, .levelsAStage = 3};
    world.dungeons[1] = {.copyId = 1,
                         .openCost = 300,
                         .openTime = at - 3 * kSecondsPerDay,
                         .extraSeconds = kSecondsPerDay,
                         .extraReward = "5:0:0|1:0:50",
                         .stages = {stage(kAshenWarlord, 1, 8000, {203, 303}, "2:203|9:203"),
                                    stage(kAshenWarlord, 2, 12000, {303, 401, 1503}, "2:303|11:301"),
                                    stage(kAshenWarlord, 3, 20000, {401, 1503, 203}, "2:1503|9:1503")},
                         .beaten = true};
    world.dungeons[2] = {.copyId = 2,
                         .openCost = 500,
                         .openTime = at - 5 * kSecondsPerHour,
                         .extraSeconds = 2 * kSecondsPerDay,
                         .extraReward = "1:0:100",
                         .stages = {stage(kMarshHag, 1, 15000, {203, 303, 401}, "2:401|9:401"),
                                    stage(kMarshHag, 2, 24000, {303, 401, 1503, 203}, "2:203|11:601"),
                                    stage(kMarshHag, 3, 36000, {1503, 203, 303}, "2:303|9:303")}};
    world.dungeons[3] = {.copyId = 3,
                         .openCost = 800,
                         .extraSeconds = 2 * kSecondsPerDay,
                         .extraReward = "1:0:150",
                         .stages = {stage(kThornTyrant, 1, 30000, {401, 1503}, "2:1503"),
                                    stage(kThornTyrant, 2, 42000, {203, 303, 401}, "9:203"),
                                    stage(kThornTyrant, 3, 56000, {303, 401, 1503}, "11:301")}};
    world.dungeons[4] = {.copyId = 4,
                         .listed = false,
                         .openCost = 1200,
                         .stages = {stage(kStormHarpy, 1, 50000, {203}, "2:203"),
                                    stage(kStormHarpy, 2, 60000, {303}, "2:303"),
                                    stage(kStormHarpy, 3, 70000, {401}, "2:401")}};
    // Every dungeon must enter a stage before use, even the unopened ones: until then bossHp is 0
    // and monsterHp is empty, and monstersOf would read past its end.
    for (auto& [id, dungeon] : world.dungeons)
        enterStage(dungeon, 1);
    // Must come after the loop, which would otherwise put the dungeon back to its first stage.
    // With 15000 of 24000 health left, the stage shows 3750 and the dungeon 3333.
    enterStage(world.dungeons[2], 2);
    world.dungeons[2].monsterHp[0] = 0;
    world.dungeons[2].bossHp = 15000;
    world.dungeons[1].damage = {{playerId, 21000}, {5101, 16400}, {5102, 9800}, {5103, 1200}};
    // The player stands second here, behind 5101, so that a won fight of 9600 takes him to the top
    // with 17900.
    world.dungeons[2].damage = {{5101, 12600}, {playerId, 8300}, {5102, 4100}};
    // What the beaten stages dropped.
    world.booty = {{.itemId = 61, .copyId = 1, .kind = 2, .defId = 203, .count = 2, .queue = {5102}},
                   {.itemId = 62, .copyId = 1, .kind = 9, .defId = 203, .count = 5},
                   {.itemId = 63, .copyId = 1, .kind = 2, .defId = 303, .count = 1, .queue = {5101, 5103}},
                   {.itemId = 64, .copyId = 2, .kind = 2, .defId = 401, .count = 1}};
    // 5102 has already reached the allowance, so assigning him anything more is refused with
    // MaxBootyReceived.
    world.received = {{playerId, 0}, {5101, 1}, {5102, kBootyAllowance}, {5103, 0}};
    // Oldest first, the order that assign keeps by appending.
    world.log = {{.kind = 2,
                  .defId = 1503,
                  .assigner = "Aldric",
                  .receiver = "Brannoc",
                  .time = at - 26 * kSecondsPerHour,
                  .mode = 1},
                 {.kind = 9, .defId = 1503, .receiver = "Mirelle", .time = at - 20 * kSecondsPerHour}};
    return world;
}

// The only way to the state for the handlers. The first call seeds it, with the current player's
// id in the damage and received tables; later calls find dungeons there and change nothing.
GuildDungeons& dungeonsOf(Sandbox& sandbox) {
    auto& world = sandbox.state<GuildDungeons>();
    if (world.dungeons.empty())
        world = seeded(playerOf(sandbox).profile.playerId);
    return world;
}

// Null for an unknown id. Use this for ids from the client rather than the map's operator[], which
// would add an empty dungeon without stages.
Dungeon* dungeonOf(GuildDungeons& world, int32_t copyId) {
    const auto found = world.dungeons.find(copyId);
    return found == world.dungeons.end() ? nullptr : &found->second;
}

LegionWorld::Guild* guildOf(Sandbox& sandbox) {
    return guildOfPlayer(legionOf(sandbox), playerOf(sandbox));
}

// Null for an id outside the guild. The pointer leads into guild.members, so do not keep it across
// a change of that list.
const LegionWorld::Member* memberOf(LegionWorld::Guild& guild, int64_t id) {
    const auto found = std::ranges::find(guild.members, id, &LegionWorld::Member::id);
    return found == guild.members.end() ? nullptr : &*found;
}

// False also for a player without a guild, so open and assign test for the guild first in order to
// give the more exact reason.
bool isOfficer(Sandbox& sandbox) {
    LegionWorld::Guild* guild = guildOf(sandbox);
    const LegionWorld::Member* self = guild ? memberOf(*guild, playerOf(sandbox).profile.playerId) : nullptr;
    return self && self->duty >= kOfficerDuty;
}

// Gives a question mark for anyone who is not in the current player's guild, such as a seeded
// member when the player belongs to another.
std::string nameOf(Sandbox& sandbox, int64_t id) {
    LegionWorld::Guild* guild = guildOf(sandbox);
    const LegionWorld::Member* member = guild ? memberOf(*guild, id) : nullptr;
    return member ? member->name : std::string("?");
}

// Counts finished stages only, so with three stages it goes 0, 3333, 6666 and, once beaten, 10000.
// The beaten test is needed because currentArea never passes the last stage.
int32_t progressOf(const Dungeon& dungeon) {
    if (dungeon.beaten)
        return kFullProgress;
    const auto stages = static_cast<int32_t>(dungeon.stages.size());
    return (dungeon.currentArea - 1) * kFullProgress / stages;
}

// The share of the boss's health already taken. The product must fit 32 bits, which holds for
// bosses of up to 214748 health; the largest seeded one has 70000.
int32_t stageProgressOf(const Dungeon& dungeon) {
    if (dungeon.beaten)
        return kFullProgress;
    const Stage& current = dungeon.stages[static_cast<size_t>(dungeon.currentArea - 1)];
    return current.bossHp <= 0 ? 0 : (current.bossHp - dungeon.bossHp) * kFullProgress / current.bossHp;
}

MsgLegionCopyInfo listOf(Sandbox& sandbox, GuildDungeons& world) {
    MsgLegionCopyInfo list;
    for (const auto& [id, dungeon] : world.dungeons) {
        if (!dungeon.listed)
            continue;
        list.copies.push_back({.copyId = id,
                               .progress = progressOf(dungeon),
                               .openCost = dungeon.openCost,
                               .openTime = dungeon.openTime,
                               .dailyFights = kFreeFightsADay,
                               .extraRewardSeconds = dungeon.extraSeconds,
                               .extraReward = dungeon.extraReward});
        list.buyLimits.push_back({.copyId = id, .maxBuys = kMostPurchases});
    }
    list.maxBootyPerMember = kBootyAllowance;
    // Without a guild the booty counts stay empty. Members who have no entry in received are left
    // out rather than sent as 0.
    if (LegionWorld::Guild* guild = guildOf(sandbox)) {
        for (const LegionWorld::Member& member : guild->members) {
            const auto received = world.received.find(member.id);
            if (received != world.received.end())
                list.memberBooty.push_back({.playerId = member.id, .received = received->second});
        }
    }
    return list;
}

MsgLegionCopyCfgRes configOf(const GuildDungeons& world) {
    MsgLegionCopyCfgRes config;
    for (const auto& [id, dungeon] : world.dungeons) {
        for (const Stage& stage : dungeon.stages) {
            SC_LegionCopyAreaCfgInfo area{.copyId = id,
                                          .areaId = stage.areaId,
                                          .energyCost = stage.energy,
                                          .bossHeroId = stage.bossHeroId,
                                          .booty = stage.booty};
            area.monsterIds = AreaMonsterValues::full();
            area.monsterExtraSkillIds = AreaMonsterValues::full();
            // The message has a fixed row of slots, so those beyond the stage's own monsters are
            // written as 0.
            for (size_t i = 0; i < area.monsterIds.size(); ++i) {
                area.monsterIds[i] = i < stage.monsters.size() ? stage.monsters[i] : 0;
                area.monsterExtraSkillIds[i] = 0;
            }
            config.areas.push_back(std::move(area));
            config.coinRewards.push_back({.copyId = id, .areaId = stage.areaId, .guildCoins = kGuildCoins});
        }
    }
    config.autoAssignTimes = kAssignTimes;
    return config;
}

MsgLegionCopyAreaInfo progressMessage(const Dungeon& dungeon) {
    MsgLegionCopyAreaInfo info;
    info.copyId = dungeon.copyId;
    info.progress = progressOf(dungeon);
    info.currentAreaId = dungeon.currentArea;
    info.currentAreaProgress = stageProgressOf(dungeon);
    return info;
}

MsgLegionCopyMonsterInfoRes monstersOf(const Dungeon& dungeon) {
    MsgLegionCopyMonsterInfoRes info;
    info.copyId = dungeon.copyId;
    info.currentAreaId = dungeon.currentArea;
    const Stage& current = dungeon.stages[static_cast<size_t>(dungeon.currentArea - 1)];
    info.state.bossHeroId = current.bossHeroId;
    // The beaten test is needed, as health may be left in the state: the seeded first dungeon is
    // beaten and yet stands at a full first stage.
    info.state.bossHp = dungeon.beaten ? 0 : dungeon.bossHp;
    for (size_t i = 0; i < info.state.monsterIds.size(); ++i) {
        const bool isThere = i < current.monsters.size();
        info.state.monsterIds[i] = isThere ? current.monsters[i] : 0;
        info.state.monsterHp[i] = isThere && !dungeon.beaten ? dungeon.monsterHp[i] : 0;
        info.state.monsterExtraSkillIds[i] = 0;
    }
    return info;
}

MsgLegionCopyPlayerInfo fightsOf(const GuildDungeons& world) {
    MsgLegionCopyPlayerInfo info;
    for (const auto& [id, dungeon] : world.dungeons) {
        info.usage.push_back({.copyId = id, .usedFights = dungeon.usedFights});
        info.purchases.push_back({.copyId = id, .boughtFights = dungeon.boughtFights, .buyTimes = dungeon.buyTimes});
    }
    return info;
}

// Items with none left are hidden here, though they stay in the state with their queues.
MsgLegionCopyAreaItemRes bootyOf(const GuildDungeons& world, int32_t copyId) {
    MsgLegionCopyAreaItemRes answer;
    answer.copyId = copyId;
    for (const BootyItem& item : world.booty) {
        if (item.copyId == copyId && item.count > 0)
            answer.items.push_back({.itemId = item.itemId,
                                    .kind = item.kind,
                                    .defId = item.defId,
                                    .count = item.count,
                                    .applyCount = static_cast<int32_t>(item.queue.size())});
    }
    return answer;
}

// Tells the player's place in each queue, counted from 1: for item 63, queued by 5101 and then
// 5103, the latter gets rank 2.
MsgLegionCopySelfSpoilsApplyList applicationsOf(const GuildDungeons& world, int64_t playerId) {
    MsgLegionCopySelfSpoilsApplyList list;
    for (const BootyItem& item : world.booty) {
        const auto place = std::ranges::find(item.queue, playerId);
        if (place != item.queue.end())
            list.applications.push_back(
                {.itemId = item.itemId, .rank = static_cast<int32_t>(place - item.queue.begin()) + 1});
    }
    return list;
}

MsgLegionCopyAreaHurtsRes rankingOf(Sandbox& sandbox, const Dungeon& dungeon) {
    MsgLegionCopyAreaHurtsRes answer;
    answer.copyId = dungeon.copyId;
    // Copied out of the map, which is ordered by player id, so that the rows can be sorted by
    // damage.
    std::vector<std::pair<int64_t, int32_t>> rows(dungeon.damage.begin(), dungeon.damage.end());
    // Highest damage first. Equal damage is settled by the lower id, which keeps the order the
    // same from one request to the next.
    std::ranges::sort(rows, [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    LegionWorld::Guild* guild = guildOf(sandbox);
    const SandboxPlayer& player = playerOf(sandbox);
    for (size_t place = 0; place < rows.size(); ++place) {
        const auto [id, damage] = rows[place];
        const LegionWorld::Member* member = guild ? memberOf(*guild, id) : nullptr;
        HurtRankEntry row{.playerId = id,
                          .damage = damage,
                          .level = member ? member->level : player.profile.level,
                          .avatarHeroId = member ? member->heroId : player.portrait()};
        row.name = member ? member->name : player.profile.name;
        // The best three earn a share of the guild's coins.
        constexpr size_t kRewarded = 3;
        // The place counts from 0 here, so the first three get 3000, 2000 and 1000.
        if (place < kRewarded)
            row.reward = {.kind = ERewardItemType::Gold, .id = 0, .count = 3000 - 1000 * static_cast<int32_t>(place)};
        answer.rows.push_back(row);
    }
    return answer;
}

// One more than the number of players with higher damage, or 0 for a player without any entry.
// Equals share a rank here, while rankingOf puts them in separate rows.
int32_t rankOf(const Dungeon& dungeon, int64_t playerId) {
    const auto own = dungeon.damage.find(playerId);
    if (own == dungeon.damage.end())
        return 0;
    return 1 + static_cast<int32_t>(std::ranges::count_if(
                   dungeon.damage, [&](const auto& entry) { return entry.second > own->second; }));
}

/// The damage the player's deck deals in a fight: a fixed share of the boss, so that the third fight fells it.
void endFight(Sandbox& sandbox, Session& session, int32_t copyId, bool isWon) {
    GuildDungeons& world = dungeonsOf(sandbox);
    // The operator[] adds nothing here, because fight has already found this dungeon before
    // starting the battle.
    Dungeon& dungeon = world.dungeons[copyId];
    SandboxPlayer& player = playerOf(sandbox);
    const int64_t self = player.profile.playerId;
    // Kept apart because enterStage moves currentArea on, while the result must name the stage
    // that was fought.
    const int32_t areaId = dungeon.currentArea;
    // This reference stays good through enterStage, which changes the run's state but not the list
    // of stages.
    const Stage& current = dungeon.stages[static_cast<size_t>(areaId - 1)];
    // Two fifths of full health for a win, one fifth for a loss, capped at what is left so that
    // bossHp never goes below 0. Of 24000 with 15000 left, a win takes 9600 and the next one the
    // remaining 5400.
    const int32_t damage = std::min(dungeon.bossHp, current.bossHp * (isWon ? 2 : 1) / 5);
    // Must be read before the damage is added, or the result could not show how the player has
    // climbed. It is 0 for his first fight in the run.
    const int32_t rankBefore = rankOf(dungeon, self);
    dungeon.damage[self] += damage;
    dungeon.bossHp -= damage;
    const bool killed = dungeon.bossHp <= 0;
    if (killed) {
        // The stage's first drop goes into the guild's booty.
        const size_t colon = current.booty.find(':');
        const size_t bar = current.booty.find('|');
        if (colon != std::string::npos) {
            const int32_t kind = std::stoi(current.booty.substr(0, colon));
            const int32_t defId =
                std::stoi(current.booty.substr(colon + 1, bar == std::string::npos ? bar : bar - colon - 1));
            // The same goods from the same dungeon join the existing stack, even an emptied one,
            // and those already queued for it keep their places.
            const auto held = std::ranges::find_if(world.booty, [&](const BootyItem& item) {
                return item.copyId == copyId && item.kind == kind && item.defId == defId;
            });
            if (held != world.booty.end())
                ++held->count;
            else
                world.booty.push_back(
                    {.itemId = world.nextItemId++, .copyId = copyId, .kind = kind, .defId = defId, .count = 1});
        }
        // Past the last stage there is nothing to enter, so currentArea stays and only the mark is
        // set; fight then answers AreaCleared.
        if (areaId >= static_cast<int32_t>(dungeon.stages.size()))
            dungeon.beaten = true;
        else
            enterStage(dungeon, areaId + 1);
    }
    MsgLegionCopyFightResultRes result;
    result.copyId = copyId;
    result.areaId = areaId;
    result.damage = damage;
    result.killed = killed ? 1 : 0;
    result.previousRank = rankBefore;
    result.rank = rankOf(dungeon, self);
    result.coins = kFightCoins;
    result.exp = kFightExp;
    result.reward17 = kGuildCoins;
    playersOf(sandbox).grant(session,
                             {{ERewardItemType::Gold, 0, kFightCoins}, {ERewardItemType::GuildScore, 0, kGuildCoins}});
    player.gainExp(session, kFightExp);
    session.send(result);
}

// Checks the request, answers it, and only then uses up a fight and starts the battle. The
// battle's outcome comes later, through endFight.
void fight(Sandbox& sandbox, Session& session, const MsgLegionCopyFightReq& request) {
    GuildDungeons& world = dungeonsOf(sandbox);
    MsgLegionCopyFightRes answer;
    answer.copyId = request.copyId;
    answer.areaId = request.areaId;
    Dungeon* dungeon = dungeonOf(world, request.copyId);
    // Free fights left plus bought ones: with 3 used and 1 bought there is 1 left. An unknown
    // dungeon gives 0, but the chain below reports it as NeedsArea before this counts.
    const int32_t fightsLeft = dungeon ? kFreeFightsADay - dungeon->usedFights + dungeon->boughtFights : 0;
    // The order matters. Each test relies on those before it: the dungeon is known before it is
    // read, and the requested area equals currentArea before it serves as an index. Charging
    // energy comes last, so that a request refused for another reason costs nothing.
    if (!guildOf(sandbox))
        answer.result = Result::NotMember;
    else if (!dungeon || dungeon->openTime == 0)
        answer.result = Result::NeedsArea;
    else if (dungeon->beaten)
        answer.result = Result::AreaCleared;
    else if (request.areaId != dungeon->currentArea)
        answer.result = Result::FightNeedsArea;
    else if (fightsLeft <= 0)
        answer.result = Result::NoFightsLeft;
    else if (!playerOf(sandbox).charge(session, money_type::Energy,
                                       dungeon->stages[static_cast<size_t>(request.areaId - 1)].energy))
        answer.result = Result::NoEnergy;
    // Sent for refusals too, and ahead of startFight, so the client has its answer before the
    // battle is set up.
    session.send(answer);
    if (answer.result != Result::Ok)
        return;
    // Free fights go first. The fight is spent at the start, so a lost battle uses it up as well.
    if (dungeon->usedFights < kFreeFightsADay)
        ++dungeon->usedFights;
    else
        --dungeon->boughtFights;
    const Stage& current = dungeon->stages[static_cast<size_t>(request.areaId - 1)];
    const int32_t copyId = request.copyId;
    // The end handler takes copyId by value, as request belongs to this call, and endFight looks
    // the dungeon up again instead of keeping a pointer.
    startFight(
        sandbox, session,
        {.type = kCombatType,
         .enemy = monster(current.monster).lineUp(current.bossLevel, current.monsters),
         .onEnd = [&sandbox, copyId](Session& session, bool isWon) { endFight(sandbox, session, copyId, isWon); }});
}

// Pays for a dungeon from the guild's activity points, not from the player's money, and starts its
// run at the first stage.
void open(Sandbox& sandbox, Session& session, const MsgLegionCopyOpenReq& request) {
    GuildDungeons& world = dungeonsOf(sandbox);
    MsgLegionCopyOpenRes answer;
    answer.copyId = request.copyId;
    Dungeon* dungeon = dungeonOf(world, request.copyId);
    LegionWorld::Guild* guild = guildOf(sandbox);
    if (!guild)
        answer.result = Result::NotMember;
    else if (!isOfficer(sandbox))
        answer.result = Result::NotOfficer;
    else if (!dungeon || !dungeon->listed)
        answer.result = Result::NeedsArea;
    else if (guild->activity < dungeon->openCost)
        answer.result = Result::NoActivityPoints;
    // A new run starts with an empty ranking and the first boss at full health. Used and bought
    // fights, purchases and undistributed booty are left as they are.
    if (answer.result == Result::Ok) {
        guild->activity -= dungeon->openCost;
        dungeon->openTime = now();
        dungeon->beaten = false;
        dungeon->damage.clear();
        enterStage(*dungeon, 1);
    }
    session.send(answer);
}

void buyFights(Sandbox& sandbox, Session& session, const MsgLegionCopyBuyFightCountReq& request) {
    using BuyResult = MsgLegionCopyBuyFightCountRes::Result;
    GuildDungeons& world = dungeonsOf(sandbox);
    SandboxPlayer& player = playerOf(sandbox);
    MsgLegionCopyBuyFightCountRes answer;
    answer.copyId = request.copyId;
    Dungeon* dungeon = dungeonOf(world, request.copyId);
    // Looks for the row of the coming purchase, hence the + 1: after 4 purchases the fifth needs
    // upTo 5 and costs 60 or 80. An unknown dungeon gets the end pointer, which must not be read.
    const auto price =
        dungeon ? std::ranges::find_if(kPrices, [&](const Price& row) { return row.upTo >= dungeon->buyTimes + 1; })
                : std::end(kPrices);
    // The price is read only in the last test, after the end pointer has been ruled out, and
    // nothing is charged unless all the others pass.
    if (!guildOf(sandbox))
        answer.result = BuyResult::NoGuild;
    else if (!dungeon || dungeon->openTime == 0)
        answer.result = BuyResult::NotOpen;
    else if (dungeon->buyTimes >= kMostPurchases)
        answer.result = BuyResult::NoPurchasesLeft;
    else if (price == std::end(kPrices))
        answer.result = BuyResult::BadConfig;
    else if (!player.charge(session, money_type::Cash, player.profile.vip != 0 ? price->vip : price->normal))
        answer.result = BuyResult::NoMoney;
    if (answer.result == BuyResult::Ok) {
        ++dungeon->buyTimes;
        ++dungeon->boughtFights;
    }
    // The counts are sent on a refusal too, so the client can correct what it shows; for an
    // unknown dungeon they keep their defaults.
    if (dungeon) {
        answer.boughtFights = dungeon->boughtFights;
        answer.buyTimes = dungeon->buyTimes;
    }
    session.send(answer);
}

void apply(Sandbox& sandbox, Session& session, const MsgLegionCopySpoilsApplyReq& request) {
    GuildDungeons& world = dungeonsOf(sandbox);
    const int64_t self = playerOf(sandbox).profile.playerId;
    MsgLegionCopySpoilsApplyRes answer;
    answer.itemId = request.itemId;
    const auto applied = [self](const BootyItem& item) {
        return std::ranges::find(item.queue, self) != item.queue.end();
    };
    // Not an item's id but the sign to leave every queue. It is handled before the checks, so it
    // works without a guild and when the player was in no queue.
    if (request.itemId == MsgLegionCopySpoilsApplyReq::kWithdraw) {
        for (BootyItem& item : world.booty)
            std::erase(item.queue, self);
        session.send(answer);
        return;
    }
    // The iterator stays valid through the changes below, since they touch the queues inside the
    // items and never the list itself.
    const auto item = std::ranges::find(world.booty, request.itemId, &BootyItem::itemId);
    // AlreadyApplied must be tested before the queues are cleared, or applying twice for the same
    // item would send the player to the end of its queue. Looking up received adds a 0 for a
    // player not yet in it.
    if (!guildOf(sandbox))
        answer.result = Result::NotMember;
    else if (item == world.booty.end() || item->count <= 0)
        answer.result = Result::NoSuchBooty;
    else if (world.received[self] >= kBootyAllowance)
        answer.result = Result::MaxBootyReceived;
    else if (applied(*item))
        answer.result = Result::AlreadyApplied;
    if (answer.result == Result::Ok) {
        // One application at a time: a new one replaces the last.
        for (BootyItem& other : world.booty)
            std::erase(other.queue, self);
        item->queue.push_back(self);
    }
    session.send(answer);
}

// Gives one piece to a member of the officer's guild. The receiver need not have applied for it,
// but must still be below the allowance.
void assign(Sandbox& sandbox, Session& session, const MsgLegionCopySpoilsAssignReq& request) {
    GuildDungeons& world = dungeonsOf(sandbox);
    MsgLegionCopySpoilsAssignRes answer;
    answer.itemId = request.itemId;
    answer.playerId = request.playerId;
    const auto item = std::ranges::find(world.booty, request.itemId, &BootyItem::itemId);
    LegionWorld::Guild* guild = guildOf(sandbox);
    // NotMember has two meanings here: the player has no guild, or the chosen receiver is not in
    // it.
    if (!guild)
        answer.result = Result::NotMember;
    else if (!isOfficer(sandbox))
        answer.result = Result::NotOfficer;
    else if (guild->bootyAssignmentsLeft < 1)
        answer.result = Result::NoAssignmentsLeft;
    else if (item == world.booty.end() || item->count <= 0)
        answer.result = Result::NoSuchBooty;
    else if (!memberOf(*guild, request.playerId))
        answer.result = Result::NotMember;
    else if (world.received[request.playerId] >= kBootyAllowance)
        answer.result = Result::MaxBootyReceived;
    // The guild's daily count, the stack, the queue, the receiver's count and the log change
    // together, and only when every check has passed.
    if (answer.result == Result::Ok) {
        --guild->bootyAssignmentsLeft;
        --item->count;
        // Removes the receiver from this item's queue only; the others move up and keep their
        // order, even when no piece is left.
        std::erase(item->queue, request.playerId);
        ++world.received[request.playerId];
        world.log.push_back({.kind = item->kind,
                             .defId = item->defId,
                             .assigner = playerOf(sandbox).profile.name,
                             .receiver = nameOf(sandbox, request.playerId),
                             .time = now(),
                             .mode = 1});
        // Only the current player has a bag to fill at this point; for other members the count and
        // the log entry are all that is recorded.
        if (request.playerId == playerOf(sandbox).profile.playerId)
            playersOf(sandbox).grant(session, {ERewardItemType{item->kind}, item->defId, 1});
    }
    session.send(answer);
}

} // namespace

// Registers one handler for each request. The handlers hold the sandbox by reference, so it must
// outlive their registration, and they fetch state and player on every message instead of keeping
// them.
void answerLegionCopy(Sandbox& sandbox) {
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgLegionCopyInfoReq&) {
        session.send(listOf(sandbox, dungeonsOf(sandbox)));
    });
    server.on(
        [&sandbox](Session& session, const MsgLegionCopyCfgReq&) { session.send(configOf(dungeonsOf(sandbox))); });
    server.on([&sandbox](Session& session, const MsgLegionCopyOpenReq& request) { open(sandbox, session, request); });
    // An unknown dungeon gets no reply at all here, nor in the monster and damage handlers below;
    // the requests that carry a result answer with a reason instead.
    server.on([&sandbox](Session& session, const MsgLegionCopyAreaInfoReq& request) {
        if (const Dungeon* dungeon = dungeonOf(dungeonsOf(sandbox), request.copyId))
            session.send(progressMessage(*dungeon));
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyMonsterInfoReq& request) {
        if (const Dungeon* dungeon = dungeonOf(dungeonsOf(sandbox), request.copyId))
            session.send(monstersOf(*dungeon));
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyAreaHurtsReq& request) {
        if (const Dungeon* dungeon = dungeonOf(dungeonsOf(sandbox), request.copyId))
            session.send(rankingOf(sandbox, *dungeon));
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyPlayerInfoReq&) {
        session.send(fightsOf(dungeonsOf(sandbox)));
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyBuyFightCountReq& request) {
        buyFights(sandbox, session, request);
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyFightReq& request) { fight(sandbox, session, request); });
    server.on([&sandbox](Session& session, const MsgLegionCopyAreaItemReq& request) {
        session.send(bootyOf(dungeonsOf(sandbox), request.copyId));
    });
    server.on([&sandbox](Session& session, const MsgLegionCopySelfSpoilsApplyListReq&) {
        session.send(applicationsOf(dungeonsOf(sandbox), playerOf(sandbox).profile.playerId));
    });
    server.on(
        [&sandbox](Session& session, const MsgLegionCopySpoilsApplyReq& request) { apply(sandbox, session, request); });
    // Lists who waits for an item, in queue order. An item with none left is still found and shows
    // its queue; only an unknown id gives NoSuchBooty.
    server.on([&sandbox](Session& session, const MsgLegionCopySpoilsListReq& request) {
        GuildDungeons& world = dungeonsOf(sandbox);
        MsgLegionCopySpoilsListRes answer;
        const auto item = std::ranges::find(world.booty, request.itemId, &BootyItem::itemId);
        if (item == world.booty.end()) {
            answer.result = Result::NoSuchBooty;
        } else {
            LegionWorld::Guild* guild = guildOf(sandbox);
            for (const int64_t id : item->queue) {
                // Someone queued but not in the player's guild is shown at level 1 with hero 1,
                // and nameOf gives the question mark.
                const LegionWorld::Member* member = guild ? memberOf(*guild, id) : nullptr;
                BootyQueueEntry row{
                    .playerId = id, .level = member ? member->level : 1, .avatarHeroId = member ? member->heroId : 1};
                row.name = nameOf(sandbox, id);
                answer.queue.push_back(row);
            }
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgLegionCopySpoilsAssignReq& request) {
        assign(sandbox, session, request);
    });
    server.on([&sandbox](Session& session, const MsgLegionCopyAssignListReq&) {
        MsgLegionCopyAssignListRes answer;
        // Sent in the order of the log, so the oldest assignment comes first.
        for (const LogEntry& entry : dungeonsOf(sandbox).log) {
            LegionCopyAssignListInfo record{
                .kind = entry.kind, .defId = entry.defId, .assignTime = entry.time, .assignType = entry.mode};
            record.assignerName = entry.assigner;
            record.receiverName = entry.receiver;
            answer.log.push_back(record);
        }
        session.send(answer);
    });
}

} // namespace qf
