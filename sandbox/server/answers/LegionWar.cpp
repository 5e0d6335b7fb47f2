// The stronghold war: a map of eight strongholds joined by roads, two of them the first account's guild's; troops of
// the player and of the guild in every state, a pool of war copies of the player's own cards, and a call for
// reinforcements. Troops march and come home by the clock; sign-up, attacks and troop orders meet the refusals that a
// war server gives.

#include "sandbox/server/answers/LegionWar.h"

#include "base/TimeUtil.h"
#include "protocol/messages/GuildWarHolds.h"
#include "protocol/messages/GuildWarTroops.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Legion.h"
#include "sandbox/server/combat/Figures.h"

#include <algorithm>
#include <array>
#include <map>

namespace qf {
namespace {

using R = E_GUILD_WAR_RESPONSE;

// These follow the tables that the sandbox ships (legionwar/configs).
constexpr int64_t kMarchSeconds = 60;
// The player's own list is seeded with two troops, so setTroop can add two more before it answers
// TroopFull.
constexpr int32_t kTroopSlots = 4;
constexpr int32_t kSignUpActivity = 1000;
// The lowest guildDuty that may sign the guild up, withdraw it or give orders over a stronghold;
// apply and orderHold refuse any lower duty.
constexpr int32_t kOfficer = 2;
// Two troops of kTroopCards use six of the eight copies, which leaves two over, the fallen one
// among them, when the player owns enough cards.
constexpr int32_t kPoolCards = 8;
constexpr int32_t kPoolHeroes = 3;
constexpr int32_t kTroopCards = 3;

constexpr int32_t kStateBattle = 1;
constexpr int32_t kStateProtected = 2;

constexpr int32_t kSupportCalls = 2;
constexpr int32_t kSupportTroopMax = 5;
// Indexed by the durationIndex of a call, so index 1 gives a gathering of 1200 seconds. callGather
// checks the index against the size of this array before it reads it.
constexpr std::array<int64_t, 3> kSupportSeconds{600, 1200, 1800};
constexpr int32_t kProtectCost = 100;
/// A look at the deck of a troop of another guild, or of a monster, as GuildWarCfg.xml's m_nCheckCardsCostCash.
constexpr int32_t kScoutPrice = 10;
constexpr int64_t kProtectSeconds = 60 * 60;
constexpr int32_t kDefenceCost = 150;

// One stronghold of the map, found by its id. The attacker and defender counts are figures kept on
// the stronghold, which sendDetails tells as they stand; the troops that sendGarrison lists come
// from the troop lists instead.
struct Hold {
    int32_t id;
    int32_t type;
    int32_t x;
    int32_t y;
    int64_t owner; ///< 0: the monsters'.
    // 0 is the quiet state. A protection that was bought does not change this field: it lives in
    // protectEnd, and simpleOf lays it over the state when it answers.
    int32_t state = 0;
    int32_t attackers = 0;
    int32_t defenders = 0;
    int32_t defLevel = 0;
    // In seconds like every time here; a value at or before the present means that no bought
    // protection runs, so 0 needs no special case.
    int64_t protectEnd = 0;
};

// The name and banner of a guild that can hold a stronghold. The banner is a fallback, used when
// the guild is not found in the LegionWorld.
struct Owner {
    int64_t id;
    const char* name;
    int32_t banner;
};

constexpr std::array<Owner, 3> kOwners{{
    {LegionWorld::kEmberHall, "Ember Hall", 4},
    {LegionWorld::kIronWolves, "Iron Wolves", 2},
    {LegionWorld::kSilverOaks, "Silver Oaks <Elder>", 6},
}};

// Each pair joins two stronghold ids from the list in seed, and each road is listed once, in one
// direction. A new stronghold needs its id here as well, or the map shows it with no road.
constexpr std::array<std::pair<int32_t, int32_t>, 11> kRoads{
    {{1, 3}, {2, 3}, {2, 4}, {3, 4}, {4, 5}, {4, 6}, {5, 6}, {3, 7}, {7, 8}, {6, 7}, {3, 8}}};

// A troop of the player or of a guild mate. The state tells what it does: 0 at home, 1 marching to
// a stronghold, 2 walking home, 3 standing at a stronghold, 5 waiting in a gathering, 6 on its way
// to one. State 4 is seeded for a guild mate and counts as present in a garrison, as 3 does.
struct Troop {
    int32_t id = 0;
    int64_t owner = 0;
    std::string ownerName;
    int32_t heroType = 0;
    // -1 while the troop is at home, 0 when it attacks and 1 when it defends; sendGarrison sorts
    // the troops by it.
    int32_t side = -1;
    int32_t state = 0;
    int32_t holdId = 0;
    // When the present walk ends. 0 means that nothing is timed, and advance passes over such a
    // troop.
    int64_t endTime = 0;
    int64_t gatherId = 0;
    // 0 means no hero. For a guild mate's troop it also means that its deck has not been built
    // yet, which sendGroup does at the first look.
    int64_t hero = 0; ///< Instance ids in the pool.
    std::vector<int64_t> cards;
    std::vector<KEY_I64_BY_I64> artifacts;
};

// The pool that troops draw from. Troops keep instance ids and not the copies themselves, so a
// change to a copy here shows in every deck that names it.
struct WarCopies {
    std::vector<MirroBattleHero> heroes;
    std::vector<MirroBattleCard> cards;
};

/// What the sandbox keeps of the war besides its schedule.
struct WarMap {
    std::vector<Hold> holds;
    std::vector<Troop> myTroops;
    std::vector<Troop> guildTroops;
    std::vector<GuildWar_Reinforcements> gathers;
    WarCopies copies;
    // Raised before use, so the first troop the player makes is 21, clear of the seeded 11 and 12.
    // Ids of disbanded troops are not given out again.
    int32_t nextTroopId = 20;
    // Raised before use: the first gathering the player calls is 41, clear of the seeded 31.
    int64_t nextGatherId = 40;
    bool seeded = false;
};

int64_t now() {
    return TimeUtil::getNowTimeStamp();
}

// Gives null for an id that is not in kOwners; simpleOf then leaves the guild's name and flag
// unset.
const Owner* ownerOf(int64_t guildId) {
    const auto found = std::ranges::find(kOwners, guildId, &Owner::id);
    return found == kOwners.end() ? nullptr : &*found;
}

Hold* holdOf(WarMap& map, int32_t holdId) {
    const auto found = std::ranges::find(map.holds, holdId, &Hold::id);
    return found == map.holds.end() ? nullptr : &*found;
}

// The pointer leads into the vector, so it holds until a troop is added to or erased from that
// list. Callers look the troop up anew for each request and do not keep it.
Troop* troopOf(std::vector<Troop>& troops, int32_t troopId) {
    const auto found = std::ranges::find(troops, troopId, &Troop::id);
    return found == troops.end() ? nullptr : &*found;
}

// The bounds do not overlap: the very second of signUpEnd still belongs to the sign-up and the
// fight begins one second later; the same holds at fightEnd. A time before signUpStart or after
// warEnd is in no stage.
bool isOwnStage(const LegionWarWorld& war, LegionWarWorld::Stage stage) {
    const int64_t at = now();
    switch (stage) {
    case LegionWarWorld::Stage::SignUp: return at >= war.signUpStart && at <= war.signUpEnd;
    case LegionWarWorld::Stage::Fight: return at > war.signUpEnd && at <= war.fightEnd;
    default: return at > war.fightEnd && at <= war.warEnd;
    }
}

// Builds the pool from the first heroes and cards that the player owns, up to three and eight. A
// player with fewer gets a smaller pool, and the code that reads it must cope with an empty one.
void seedCopies(Sandbox& sandbox, SandboxPlayer& player, WarCopies& copies) {
    const Figures& figures = figuresOf(sandbox);
    const int64_t at = now();
    for (size_t i = 0; i < player.heroes.size() && copies.heroes.size() < kPoolHeroes; ++i) {
        const SC_HEROINFO& record = player.heroes[i].record;
        const HeroCopy whole = heroCopyOf(sandbox, player, player.heroes[i]);
        // The offset keeps copies apart from the player's own instances and heroes apart from
        // cards: hero 12 becomes 700012 and card 12 becomes 800012. The same record always gives
        // the same id, so a client can match the pool to a troop's deck.
        MirroBattleHero hero{.heroInsId = 700000 + record.heroId,
                             .heroType = whole.type,
                             .level = whole.level,
                             .hp = whole.hp,
                             .skillId = record.skillIds[0],
                             .innateSkills = {record.talentIds.begin(), record.talentIds.end()},
                             .gems = whole.gemDefIds,
                             .awaken = player.heroes[i].awakenLevel};
        copies.heroes.push_back(hero);
    }
    for (size_t i = 0; i < player.cards.size() && copies.cards.size() < kPoolCards; ++i) {
        const SC_CARDINFO& record = player.cards[i];
        MirroBattleCard card{.cardInsId = 800000 + record.cardId,
                             .hp = figures.makeCard(record.cardId, record.cardDefId).hp,
                             .cardDefId = record.cardDefId,
                             .extraSkillId = record.evolveSkillId,
                             .deathTime = 0,
                             .gems = {},
                             .skills = {}};
        copies.cards.push_back(card);
    }
    // One copy fell in the last fight and rises again in a while.
    if (copies.cards.size() > 1) {
        // The last copy is taken because, with a full pool, the two seeded troops use cards 0 to 5
        // and so do not carry the fallen one. With a single card the step is left out, and that
        // copy stays alive.
        copies.cards.back().hp = 0;
        copies.cards.back().deathTime = static_cast<int32_t>(at - kMarchSeconds);
    }
}

// Takes one hero and up to three cards in a row from the pool. An index past the end does no harm:
// the hero stays 0 or the deck stays short or empty, so this works for a player who owns little.
// The troop comes out at home, with side -1 and no timer.
Troop makeTroop(int32_t id, const SandboxPlayer& player, const WarCopies& copies, size_t heroIndex, size_t firstCard) {
    Troop troop{.id = id, .owner = player.profile.playerId, .ownerName = player.profile.name};
    if (heroIndex < copies.heroes.size()) {
        troop.hero = copies.heroes[heroIndex].heroInsId;
        troop.heroType = copies.heroes[heroIndex].heroType;
    }
    for (size_t i = firstCard; i < copies.cards.size() && troop.cards.size() < kTroopCards; ++i)
        troop.cards.push_back(copies.cards[i].cardInsId);
    return troop;
}

// Fills the map at the first question and not when the handlers are registered, so that marches
// and gatherings count from the moment someone looks. Later calls return at once, which lets each
// handler call it freely.
void seed(Sandbox& sandbox, WarMap& map) {
    if (map.seeded)
        return;
    map.seeded = true;
    const int64_t at = now();
    map.holds = {{.id = 1, .type = 1, .x = -900, .y = -600, .owner = 0},
                 {.id = 2, .type = 1, .x = -300, .y = -700, .owner = 0},
                 {.id = 3, .type = 2, .x = -600, .y = 0, .owner = LegionWorld::kEmberHall, .defenders = 2},
                 {.id = 4, .type = 3, .x = 0, .y = -100, .owner = LegionWorld::kIronWolves, .attackers = 1},
                 {.id = 5, .type = 4, .x = 500, .y = -500, .owner = 0, .state = kStateBattle, .attackers = 2},
                 {.id = 6, .type = 5, .x = 700, .y = 300, .owner = LegionWorld::kSilverOaks, .state = kStateProtected},
                 {.id = 7, .type = 6, .x = 0, .y = 600, .owner = 0},
                 {.id = 8, .type = 7, .x = -800, .y = 700, .owner = LegionWorld::kEmberHall, .defenders = 1}};

    SandboxPlayer& player = playerOf(sandbox);
    seedCopies(sandbox, player, map.copies);
    // Troop 11 gets hero 0 with cards 0 to 2, and troop 12 below gets hero 1 with cards 3 to 5, so
    // no copy serves in both. Troop 11 is at home and ready for orders.
    map.myTroops.push_back(makeTroop(11, player, map.copies, 0, 0));
    Troop marching = makeTroop(12, player, map.copies, 1, kTroopCards);
    // This march ends a minute after the first question: advance then puts the troop in state 3 at
    // stronghold 4, where it attacks.
    marching.state = 1;
    marching.side = 0;
    marching.holdId = 4;
    marching.endTime = at + kMarchSeconds;
    map.myTroops.push_back(marching);

    // The guild's other members, one troop in each state that the player's own do not show.
    const std::array<std::tuple<int64_t, const char*, int32_t, int32_t>, 5> others{{
        {5101, "Morwen", 3, 3},
        {5102, "Brannoc", 4, 5},
        {5103, "Isolde <the Swift>", 2, 0},
        {5104, "Tarrow", 5, 3},
        {5101, "Morwen", 6, 4},
    }};
    // Raised before use, so the mates' troops are 101 to 105. sendGroup looks through the player's
    // troops first, so the two ranges must stay apart.
    int32_t id = 100;
    for (const auto& [owner, name, state, holdId] : others) {
        Troop troop{.id = ++id,
                    .owner = owner,
                    .ownerName = name,
                    .heroType = rivalNamed(name).face,
                    .state = state,
                    .holdId = holdId};
        // Stronghold 3 belongs to the player's own guild, so a troop standing there defends it;
        // the others count as attackers.
        troop.side = state == 3 && holdId == 3 ? 1 : 0;
        // Only the states with a walk or a wait carry an end time. advance moves the player's
        // troops alone, so these stay in the state they were given.
        troop.endTime = state == 2 || state == 5 || state == 6 ? at + 2 * kMarchSeconds : 0;
        troop.gatherId = state == 5 || state == 6 ? 31 : 0;
        map.guildTroops.push_back(troop);
    }
    // The call is shaped as callGather would make it: ten marches of 60 seconds are the 600
    // seconds of duration index 0, and joinGather accepts status 5 only. It starts with two
    // troops, so three more fit before SupportFull. Stronghold 4 cannot get a second call while
    // this one is listed.
    GuildWar_Reinforcements gather{.playerId = 5101,
                                   .holdId = 4,
                                   .troopCount = 2,
                                   .gatherId = 31,
                                   .statusEndTime = at + 10 * kMarchSeconds,
                                   .status = 5,
                                   .durationIndex = 0};
    gather.name = "Morwen";
    map.gathers.push_back(gather);
}

/// Troops move on by the clock: a march ends at its stronghold, a walk home at home.
void advance(WarMap& map) {
    // There is no timer behind this. The states catch up when somebody asks, so a method that
    // reads or changes the player's troops calls it first; otherwise a troop whose march has ended
    // would still be refused as being in use.
    const int64_t at = now();
    for (Troop& troop : map.myTroops) {
        // The end second itself counts as arrived. One step is enough however late the question
        // comes, since none of the states reached here has a timer of its own.
        if (troop.endTime == 0 || troop.endTime > at)
            continue;
        if (troop.state == 1) {
            troop.state = 3;
        } else if (troop.state == 6) {
            troop.state = 5;
        } else if (troop.state == 2) {
            // Home again, the troop loses its stronghold and its side, as a new troop has none.
            // State 0 is what setTroop, joinGather and a disbanding ask for.
            troop.state = 0;
            troop.holdId = 0;
            troop.side = -1;
        }
        troop.endTime = 0;
    }
}

GuildWar_Troop_Summary summaryOf(const Troop& troop) {
    GuildWar_Troop_Summary summary;
    summary.troopId = troop.id;
    summary.playerId = troop.owner;
    summary.heroDefId = troop.heroType;
    summary.name = troop.ownerName;
    summary.troopType = troop.side;
    summary.status = troop.state;
    summary.holdId = troop.holdId;
    summary.statusEndTime = troop.endTime;
    summary.gatherId = troop.gatherId;
    return summary;
}

void sendSummary(Session& session, const LegionWarWorld& war, const WarMap& map) {
    MsgGuildWarSummaryRes summary;
    summary.warId = war.warId;
    summary.signUpTime = war.signUpStart;
    // The stages meet end to end, so three of the four times sent are each the end of one stage
    // and the start of the next.
    summary.fightTime = war.signUpEnd;
    summary.rewardTime = war.fightEnd;
    summary.endTime = war.warEnd;
    summary.resetMap = 1;
    summary.buildMap = 1;
    for (const auto& [a, b] : kRoads)
        summary.roads.push_back({.type = a, .value = b});
    for (const Hold& hold : map.holds)
        summary.holds.push_back({.holdId = hold.id, .holdTypeId = hold.type, .x = hold.x, .y = hold.y});
    summary.signUpActivity = kSignUpActivity;
    session.send(summary);
}

/// A guild flies the banner it chose last, as its own pages show it.
GuildWar_Holds_Simple simpleOf(const LegionWorld& guilds, const Hold& hold, int64_t at) {
    GuildWar_Holds_Simple simple{.holdId = hold.id, .holdState = hold.state, .guildId = hold.owner};
    if (const Owner* owner = ownerOf(hold.owner)) {
        simple.guildName = owner->name;
        const auto guild = guilds.guilds.find(hold.owner);
        // The guild's present banner wins. The one in kOwners is used only if the guild is not in
        // the LegionWorld.
        simple.guildFlagId = guild != guilds.guilds.end() ? guild->second.bannerId : owner->banner;
    }
    // A bought protection tells its real end. The seeded battle and protected states have no
    // stored end, so the answer gives 45 minutes from the time of asking, and a quiet stronghold
    // gives 0.
    simple.statusEndTime = hold.protectEnd > at                                          ? hold.protectEnd
                           : hold.state == kStateProtected || hold.state == kStateBattle ? at + 45 * 60
                                                                                         : 0;
    // The stored state stays as it was, so the stronghold returns to it by itself once protectEnd
    // has passed, with no step to undo.
    if (hold.protectEnd > at)
        simple.holdState = kStateProtected;
    return simple;
}

void sendMain(Session& session, const LegionWorld& guilds, const LegionWarWorld& war, const WarMap& map) {
    const int64_t at = now();
    MsgGuildWarMainInfoNewRes main;
    main.isSignedUp = war.signedUp ? 1 : 0;
    main.endTime = war.warEnd;
    main.supportCallsUsed = war.callsUsed;
    main.guildPoints = war.guildPoints;
    main.signedUpGuilds = war.signedUpGuilds;
    main.isHeader = 1;
    for (const Hold& hold : map.holds)
        main.holds.push_back(simpleOf(guilds, hold, at));
    session.send(main);
}

void sendDetails(Session& session, WarMap& map, const std::vector<int32_t>& ids) {
    MsgGuildWarHoldDetailsRes details;
    const int64_t at = now();
    // Unknown ids are passed over, so the answer may hold fewer entries than were asked for. A
    // client must match them by holdId and not by position.
    for (const int32_t id : ids) {
        const Hold* hold = holdOf(map, id);
        if (!hold)
            continue;
        // A stronghold of the monsters has no owner to earn points or rewards, so its two times
        // are 0. For an owned one they lie 600 and 3600 seconds after the question.
        details.details.push_back({.holdId = hold->id,
                                   .nextPointTime = hold->owner != 0 ? at + 10 * kMarchSeconds : 0,
                                   .nextRewardTime = hold->owner != 0 ? at + 60 * kMarchSeconds : 0,
                                   .level = hold->defLevel,
                                   .attackerCount = hold->attackers,
                                   .defenderCount = hold->defenders});
    }
    session.send(details);
}

// Kind 0 lists the player's own troops in any stage. Kind 1 lists the mates' troops and then the
// player's, but only during the fight. In other cases the list goes out empty, so the client still
// gets its answer.
void sendTroops(Session& session, const LegionWarWorld& war, WarMap& map, uint8_t kind) {
    advance(map);
    MsgGuildWarToopRes answer;
    answer.troopListKind = kind;
    if (kind == 0) {
        for (const Troop& troop : map.myTroops)
            answer.troops.push_back(summaryOf(troop));
    } else if (kind == 1 && isOwnStage(war, LegionWarWorld::Stage::Fight)) {
        for (const Troop& troop : map.guildTroops)
            answer.troops.push_back(summaryOf(troop));
        for (const Troop& troop : map.myTroops)
            answer.troops.push_back(summaryOf(troop));
    }
    session.send(answer);
}

/// A troop's deck: the player's own as built, another member's from the head of the pool.
template <class Answer, class Request>
void sendGroup(Session& session, WarMap& map, const SandboxPlayer& player, const Request& request) {
    advance(map);
    Answer answer;
    answer.playerId = request.playerId;
    answer.troopId = request.troopId;
    Troop* troop = troopOf(map.myTroops, request.troopId);
    // A mate's troop is seeded without a deck. The first look builds one and stores it in the
    // troop, so that later looks show the same cards. The player's own troop with that id goes
    // first and is never rebuilt.
    if (Troop* other = troopOf(map.guildTroops, request.troopId); !troop && other && other->hero == 0) {
        // Built in the player's name but used for its hero and cards alone; the owner and name of
        // the mate's troop are left as they are.
        Troop built = makeTroop(other->id, player, map.copies, 0, 0);
        other->hero = built.hero;
        other->cards = built.cards;
    }
    if (!troop)
        troop = troopOf(map.guildTroops, request.troopId);
    if (!troop) {
        answer.result = R::WrongTroop;
        session.send(answer);
        return;
    }
    answer.group.playerId = troop->owner;
    answer.group.name = troop->ownerName;
    if (const auto hero = std::ranges::find(map.copies.heroes, troop->hero, &MirroBattleHero::heroInsId);
        hero != map.copies.heroes.end())
        answer.group.hero = *hero;
    // An id that the pool does not know is left out of the answer, as is an unknown hero above;
    // the rest of the deck is still sent.
    for (const int64_t id : troop->cards) {
        if (const auto card = std::ranges::find(map.copies.cards, id, &MirroBattleCard::cardInsId);
            card != map.copies.cards.end())
            answer.group.cards.push_back(*card);
    }
    answer.group.artifacts = troop->artifacts;
    // The mate's hero is borrowed from the player's pool, so its type is put back to the troop's
    // own. Otherwise the deck would show another hero than the troop list does.
    if (troop->owner != player.profile.playerId)
        answer.group.hero.heroType = troop->heroType;
    session.send(answer);
}

// The gate before any order to a troop. The first reason that applies is told: a guild not signed
// up hears that even when the stage is wrong too. FightOver stands for every time outside the
// fight, the sign-up before it included.
R checkTroopOrder(const LegionWarWorld& war, const SandboxPlayer& player) {
    if (!war.signedUp)
        return R::NotSignedUp;
    if (player.profile.level < 20)
        return R::UserCannotJoin;
    return isOwnStage(war, LegionWarWorld::Stage::Fight) ? R::Ok : R::FightOver;
}

// The hero must be in the pool and so must each card. An empty card list passes, since there is
// nothing in it to refuse.
bool isInPool(const WarCopies& copies, int64_t hero, const std::vector<int64_t>& cards) {
    const bool heroKnown = std::ranges::any_of(copies.heroes, [&](const auto& h) { return h.heroInsId == hero; });
    return heroKnown && std::ranges::all_of(cards, [&](int64_t id) {
               return std::ranges::any_of(copies.cards, [&](const auto& c) { return c.cardInsId == id; });
           });
}

// Changes a troop, or makes a new one when the request's troopId is not above 0. The answer
// carries the id of the troop that was saved, which is how the client learns the id of a new one.
void setTroop(Session& session, const LegionWarWorld& war, WarMap& map, SandboxPlayer& player,
              const MsgGuildWarSetToopReq& request) {
    advance(map);
    MsgGuildWarSetToopRes answer;
    answer.troopId = request.troopId;
    answer.result = checkTroopOrder(war, player);
    // A null troop has two meanings below: with a positive id it is an unknown troop, and
    // otherwise it is a request for a new one. The checks must keep this order, for WrongTroop has
    // to come before the test for free slots.
    Troop* troop = request.troopId > 0 ? troopOf(map.myTroops, request.troopId) : nullptr;
    if (answer.result == R::Ok && request.troopId > 0 && !troop)
        answer.result = R::WrongTroop;
    else if (answer.result == R::Ok && troop && troop->state != 0)
        answer.result = R::CannotEdit;
    else if (answer.result == R::Ok && !troop && static_cast<int32_t>(map.myTroops.size()) >= kTroopSlots)
        answer.result = R::TroopFull;
    else if (answer.result == R::Ok && !isInPool(map.copies, request.heroId, request.cardIds))
        answer.result = request.heroId == 0 ? R::InvalidHero : R::InvalidCard;
    if (answer.result == R::Ok) {
        if (!troop) {
            map.myTroops.push_back(
                {.id = ++map.nextTroopId, .owner = player.profile.playerId, .ownerName = player.profile.name});
            // The pointer is taken after push_back, because adding may move the whole list to new
            // memory.
            troop = &map.myTroops.back();
        }
        troop->hero = request.heroId;
        const auto hero = std::ranges::find(map.copies.heroes, request.heroId, &MirroBattleHero::heroInsId);
        troop->heroType = hero != map.copies.heroes.end() ? hero->heroType : 0;
        troop->cards = request.cardIds;
        troop->artifacts = request.artifacts;
        answer.troopId = troop->id;
    }
    session.send(answer);
}

// Operation 0 disbands a troop that is at home; any other value calls back one that is out. Troops
// at home or already walking home cannot be called back, and a troop that is out cannot be
// disbanded.
void orderTroop(Session& session, const LegionWarWorld& war, WarMap& map, SandboxPlayer& player,
                const MsgGuildWarToopOptReq& request) {
    advance(map);
    MsgGuildWarToopOptRes answer;
    answer.troopId = request.troopId;
    answer.operation = request.operation;
    answer.result = checkTroopOrder(war, player);
    Troop* troop = troopOf(map.myTroops, request.troopId);
    // This check stands before those that read troop->state. They are reached only when the troop
    // exists, and when the result is already a refusal they stop before touching the pointer.
    if (answer.result == R::Ok && !troop)
        answer.result = R::WrongTroop;
    else if (answer.result == R::Ok && request.operation == 0 && troop->state != 0)
        answer.result = R::CannotRetreat;
    else if (answer.result == R::Ok && request.operation != 0 && (troop->state == 0 || troop->state == 2))
        answer.result = R::CannotRetreat;
    if (answer.result == R::Ok) {
        if (request.operation == 0) {
            // The troop pointer is no longer valid after this, so the answer uses the ids copied
            // from the request above.
            std::erase_if(map.myTroops, [&](const Troop& t) { return t.id == request.troopId; });
        } else {
            // The walk home takes a minute from wherever the troop was, and advance ends it. The
            // gatherId is cleared so that dismissing that gathering later does not send the troop
            // home a second time.
            troop->state = 2;
            troop->endTime = now() + kMarchSeconds;
            troop->gatherId = 0;
        }
    }
    session.send(answer);
}

// Sends a troop from home, or straight on from the stronghold where it stands. Troops that walk or
// belong to a gathering get TroopInUse. Only the march starts here: advance makes it state 3 after
// 60 seconds.
void fight(Session& session, const LegionWarWorld& war, WarMap& map, SandboxPlayer& player,
           const MsgGuildWarFightReq& request) {
    advance(map);
    MsgGuildWarFightRes answer;
    answer.isOwnHold = request.isOwnHold;
    answer.holdId = request.holdId;
    answer.troopId = request.troopId;
    answer.result = checkTroopOrder(war, player);
    Troop* troop = troopOf(map.myTroops, request.troopId);
    const Hold* hold = holdOf(map, request.holdId);
    if (answer.result == R::Ok && !troop)
        answer.result = R::WrongTroop;
    else if (answer.result == R::Ok && !hold)
        answer.result = R::WrongHold;
    else if (answer.result == R::Ok && troop->state != 0 && troop->state != 3)
        answer.result = R::TroopInUse;
    else if (answer.result == R::Ok && hold->state == kStateProtected)
        answer.result = R::HoldCannotBeAttacked;
    if (answer.result == R::Ok) {
        troop->state = 1;
        // The owner of the stronghold decides the side, whatever isOwnHold says in the request;
        // that value is just echoed. Sent to stronghold 3 a troop defends, sent to 4 it attacks.
        troop->side = hold->owner == LegionWorld::kEmberHall ? 1 : 0;
        troop->holdId = hold->id;
        troop->endTime = now() + kMarchSeconds;
    }
    session.send(answer);
}

// Sign-up and withdrawal share their checks and differ in one: signing up twice gives
// GuildApplied, and withdrawing without a sign-up gives NotSignedUp. Stage and duty are checked
// before either.
void apply(Session& session, LegionWarWorld& war, const SandboxPlayer& player, bool signUp) {
    R result = R::Ok;
    if (!isOwnStage(war, LegionWarWorld::Stage::SignUp))
        result = R::SignUpOver;
    else if (player.profile.guildDuty < kOfficer)
        result = R::NoAuthority;
    else if (signUp && war.signedUp)
        result = R::GuildApplied;
    else if (!signUp && !war.signedUp)
        result = R::NotSignedUp;
    if (result == R::Ok) {
        war.signedUp = signUp;
        // The count follows the flag. The checks above let each change through once only, so
        // repeated requests cannot push the count up or down.
        war.signedUpGuilds += signUp ? 1 : -1;
    }
    if (signUp) {
        MsgGuildWarApplyRes answer;
        answer.result = result;
        session.send(answer);
    } else {
        MsgGuildWarCancelApplyRes answer;
        answer.result = result;
        session.send(answer);
    }
}

/// Each part takes its share of the heroes and of the cards, in order.
std::vector<MsgGetGuildWarCardsRes> partsOf(const WarCopies& copies, size_t parts) {
    // Needs at least one part, since the shares divide by this number and sendCopies takes the
    // first answer. Its callers see to that.
    std::vector<MsgGetGuildWarCardsRes> answers(parts);
    // Each share ends where the next begins, so nothing is lost or sent twice even when the number
    // does not divide evenly. Eight cards in three parts are cut at 0, 2, 5 and 8, which gives 2,
    // 3 and 3. With more parts than cards some shares are empty.
    const auto share = [parts](const auto& all, size_t part) {
        return std::vector(all.begin() + static_cast<ptrdiff_t>(all.size() * part / parts),
                           all.begin() + static_cast<ptrdiff_t>(all.size() * (part + 1) / parts));
    };
    for (size_t part = 0; part < parts; ++part) {
        // With a single part both marks are set on the same answer, so the client knows that the
        // pool is complete.
        answers[part].isFirstPart = part == 0 ? 1 : 0;
        answers[part].isLastPart = part + 1 == parts ? 1 : 0;
        answers[part].heroes = share(copies.heroes, part);
        answers[part].cards = share(copies.cards, part);
    }
    return answers;
}

void sendCopies(Session& session, const WarMap& map) {
    session.send(partsOf(map.copies, 1).front());
}

GuildWar_Reinforcements* gatherOf(WarMap& map, int32_t gatherId) {
    const auto found =
        std::ranges::find(map.gathers, static_cast<int64_t>(gatherId), &GuildWar_Reinforcements::gatherId);
    return found == map.gathers.end() ? nullptr : &*found;
}

// Opens a gathering at a stronghold. A stronghold takes one at a time, and the guild has two calls
// for the war. A refused call costs nothing, because callsUsed rises only at the end. The caller's
// own troops do not join by themselves: they come through joinGather.
void callGather(Session& session, LegionWarWorld& war, WarMap& map, SandboxPlayer& player,
                const MsgGuildWarReinforcementsReq& request) {
    MsgGuildWarReinforcementsRes answer;
    answer.holdId = request.holdId;
    answer.result = checkTroopOrder(war, player);
    const Hold* hold = holdOf(map, request.holdId);
    if (answer.result == R::Ok && !hold)
        answer.result = R::WrongHold;
    else if (answer.result == R::Ok &&
             std::ranges::any_of(map.gathers, [&](const auto& g) { return g.holdId == request.holdId; }))
        answer.result = R::SupportExists;
    else if (answer.result == R::Ok && war.callsUsed >= kSupportCalls)
        answer.result = R::NoSupportCallsLeft;
    else if (answer.result == R::Ok &&
             (request.durationIndex < 0 || request.durationIndex >= static_cast<int32_t>(kSupportSeconds.size())))
        answer.result = R::Failed;
    if (answer.result == R::Ok) {
        GuildWar_Reinforcements gather{.playerId = player.profile.playerId,
                                       .holdId = request.holdId,
                                       .gatherId = ++map.nextGatherId,
                                       .statusEndTime = now() + kSupportSeconds[request.durationIndex],
                                       .status = 5,
                                       .durationIndex = request.durationIndex};
        gather.name = player.profile.name;
        map.gathers.push_back(gather);
        ++war.callsUsed;
    }
    session.send(answer);
}

// Puts a troop that is at home into a gathering. The troop is checked before the gathering, and
// one that stands at a stronghold gets an answer of its own, apart from those that are in use.
void joinGather(Session& session, const LegionWarWorld& war, WarMap& map, SandboxPlayer& player,
                const MsgGuildWarJoinReinforcementsReq& request) {
    advance(map);
    MsgGuildWarJoinReinforcementsRes answer;
    answer.gatherId = request.gatherId;
    answer.troopId = request.troopId;
    answer.result = checkTroopOrder(war, player);
    Troop* troop = troopOf(map.myTroops, request.troopId);
    GuildWar_Reinforcements* gather = gatherOf(map, request.gatherId);
    if (answer.result == R::Ok && !troop)
        answer.result = R::WrongTroop;
    else if (answer.result == R::Ok && (!gather || gather->status != 5 || gather->statusEndTime <= now()))
        answer.result = R::SupportHasLeft;
    else if (answer.result == R::Ok && troop->state != 0)
        answer.result = troop->state == 3 ? R::WaitingTroopCannotGather : R::TroopInUse;
    else if (answer.result == R::Ok && gather->troopCount >= kSupportTroopMax)
        answer.result = R::SupportFull;
    if (answer.result == R::Ok) {
        troop->state = 6;
        troop->side = 0;
        troop->holdId = gather->holdId;
        troop->gatherId = gather->gatherId;
        // The walk never outlasts the gathering: with 20 seconds left the troop arrives in 20 and
        // not in 60. advance then moves it from state 6 to 5.
        troop->endTime = std::min(now() + kMarchSeconds, gather->statusEndTime);
        ++gather->troopCount;
    }
    session.send(answer);
}

// Only the player who called a gathering may dismiss it. His troops in it, waiting or still on
// their way, all start a walk home of one minute.
void dismissGather(Session& session, WarMap& map, const SandboxPlayer& player,
                   const MsgGuildWarRetreatReinReq& request) {
    advance(map);
    MsgGuildWarRetreatReinRes answer;
    const GuildWar_Reinforcements* gather = gatherOf(map, request.gatherId);
    if (!gather)
        answer.result = R::WrongSupport;
    else if (gather->playerId != player.profile.playerId)
        answer.result = R::NoAuthority;
    if (answer.result == R::Ok) {
        for (Troop& troop : map.myTroops) {
            if (troop.gatherId == gather->gatherId) {
                troop.state = 2;
                troop.endTime = now() + kMarchSeconds;
                troop.gatherId = 0;
            }
        }
        // This comes after the loop, which still reads the gathering through a pointer into this
        // list.
        std::erase_if(map.gathers, [&](const auto& g) { return g.gatherId == request.gatherId; });
    }
    session.send(answer);
}

/// The orders of the guild's officers over one of its strongholds.
template <class Answer, class Request, class Order>
void orderHold(Session& session, LegionWarWorld& war, WarMap& map, const SandboxPlayer& player, const Request& request,
               int32_t cost, Order order) {
    // Every order over a stronghold runs the same checks: the fight stage, a stronghold of the
    // player's guild, an officer's duty and enough guild points. The order itself is a callable
    // that gets the stronghold once all have passed, so it need not check anything again.
    Answer answer;
    answer.holdId = request.holdId;
    Hold* hold = holdOf(map, request.holdId);
    if (!isOwnStage(war, LegionWarWorld::Stage::Fight))
        answer.result = R::FightOver;
    else if (!hold || hold->owner != LegionWorld::kEmberHall)
        answer.result = R::WrongHold;
    else if (player.profile.guildDuty < kOfficer)
        answer.result = R::NoAuthority;
    else if (war.guildPoints < cost)
        answer.result = R::NotEnoughPoints;
    if (answer.result == R::Ok) {
        // Points are taken only after every check, so a refusal is free. A cost of 0, as for the
        // retreat, passes with no points at all.
        war.guildPoints -= cost;
        order(*hold);
    }
    session.send(answer);
}

/// The monsters that hold a stronghold nobody has taken: two troops of the pool's first copies.
std::vector<GuildWar_Troop_Summary> monstersOf(const Hold& hold) {
    // The two troops are made anew at each call and always get the ids 901 and 902, whatever the
    // stronghold. sendMonsterDeck relies on this to find again the troop that sendGarrison listed.
    constexpr std::array<std::pair<const char*, int32_t>, 2> kMonsters{{{"Marsh Troll", 3}, {"Stone Golem", 5}}};
    std::vector<GuildWar_Troop_Summary> troops;
    int32_t id = 900;
    for (const auto& [name, heroType] : kMonsters) {
        GuildWar_Troop_Summary troop;
        troop.troopId = ++id;
        troop.heroDefId = heroType;
        troop.name = name;
        troop.troopType = 1;
        troop.status = 3;
        troop.holdId = hold.id;
        troops.push_back(troop);
    }
    return troops;
}

// Lists the troops that are present, in state 3 or 4; those still marching are left out. advance
// runs first, so a march that has just ended already counts. Monsters are added only while the
// stronghold has no owner.
void sendGarrison(Session& session, WarMap& map, int32_t holdId) {
    advance(map);
    MsgGuildWarHoldTroopsRes answer;
    answer.holdId = holdId;
    const Hold* hold = holdOf(map, holdId);
    if (!hold) {
        answer.result = R::WrongHold;
        session.send(answer);
        return;
    }
    for (const auto* troops : {&map.myTroops, &map.guildTroops}) {
        for (const Troop& troop : *troops) {
            if (troop.holdId != holdId || (troop.state != 3 && troop.state != 4))
                continue;
            (troop.side == 0 ? answer.attackers : answer.defenders).push_back(summaryOf(troop));
        }
    }
    if (hold->owner == 0)
        answer.monsters = monstersOf(*hold);
    session.send(answer);
}

void sendMonsterDeck(Session& session, WarMap& map, SandboxPlayer& player, const MsgGuildWarMonsterDetailReq& request) {
    MsgGuildWarMonsterDetailRes answer;
    answer.monsterId = request.monsterId;
    answer.troopId = request.troopId;
    // The monsterId of the request is the id of the stronghold, and the troopId picks one of its
    // two monsters. An unknown stronghold gives an empty list and so ends in WrongMonster too.
    const Hold* hold = holdOf(map, request.monsterId);
    const std::vector<GuildWar_Troop_Summary> monsters =
        hold ? monstersOf(*hold) : std::vector<GuildWar_Troop_Summary>{};
    const auto monster = std::ranges::find(monsters, request.troopId, &GuildWar_Troop_Summary::troopId);
    if (monster == monsters.end()) {
        answer.result = R::WrongMonster;
        session.send(answer);
        return;
    }
    // The price is taken after the monster is found, so a wrong id costs nothing.
    if (!player.charge(session, money_type::Cash, kScoutPrice)) {
        answer.result = R::NotEnoughCash;
        session.send(answer);
        return;
    }
    // The deck starts at the fourth copy, so with a full pool it shows cards 3 to 5. The hero is
    // the pool's first with its type replaced by the monster's, so that it matches the garrison
    // list.
    const Troop built = makeTroop(monster->troopId, player, map.copies, 0, kTroopCards);
    answer.group.name = monster->name.str();
    if (!map.copies.heroes.empty())
        answer.group.hero = map.copies.heroes.front();
    answer.group.hero.heroType = monster->heroDefId;
    for (const int64_t id : built.cards) {
        if (const auto card = std::ranges::find(map.copies.cards, id, &MirroBattleCard::cardInsId);
            card != map.copies.cards.end())
            answer.group.cards.push_back(*card);
    }
    session.send(answer);
}

// Serves two pairs of messages that share the fields isCard and instanceId. A nonzero isCard looks
// for the id among the cards, and 0 looks among the heroes.
template <class Answer, class Request>
void care(Session& session, WarMap& map, const Request& request) {
    Answer answer;
    answer.isCard = request.isCard;
    answer.instanceId = request.instanceId;
    if (request.isCard != 0) {
        const auto card = std::ranges::find(map.copies.cards, request.instanceId, &MirroBattleCard::cardInsId);
        if (card == map.copies.cards.end())
            answer.result = R::InvalidCard;
        else
            card->deathTime = 0;
    } else if (std::ranges::none_of(map.copies.heroes,
                                    [&](const auto& hero) { return hero.heroInsId == request.instanceId; })) {
        answer.result = R::InvalidHero;
    }
    session.send(answer);
}

} // namespace

// Works backwards from the present, so that it lies kIntoStage after the start of the wanted
// stage. For the stage with value 1, the sign-up began one kStageSeconds earlier still, which
// makes signUpEnd equal to now - kIntoStage.
void LegionWarWorld::place(Stage stage, int64_t now) {
    const int64_t start = now - kIntoStage - static_cast<int64_t>(stage) * kStageSeconds;
    signUpStart = start;
    signUpEnd = start + kStageSeconds;
    fightEnd = signUpEnd + kStageSeconds;
    warEnd = fightEnd + kStageSeconds;
    isPlaced = true;
}

// The first call fixes the times and later calls change nothing. A war that was placed by hand
// earlier keeps its times.
void LegionWarWorld::placeOnce(int64_t now) {
    if (!isPlaced)
        place(firstStage, now);
}

LegionWarWorld& legionWarOf(Sandbox& sandbox) {
    return sandbox.state<LegionWarWorld>();
}

// Gives the same pool that the handlers use, seeding it if nobody has asked yet, so instance ids
// agree between both ways. A request for 0 parts is raised to 1.
std::vector<MsgGetGuildWarCardsRes> warCopiesInParts(Sandbox& sandbox, size_t parts) {
    WarMap& map = sandbox.state<WarMap>();
    seed(sandbox, map);
    return partsOf(map.copies, std::max<size_t>(parts, 1));
}

/// The war as the answers see it: on the clock from the first question on.
LegionWarWorld& placedWar(Sandbox& sandbox) {
    LegionWarWorld& war = legionWarOf(sandbox);
    war.placeOnce(now());
    return war;
}

// The handlers keep references to the sandbox, its map and its players, so these must live as long
// as the message server can call them. Each handler seeds and places what it needs, so questions
// about the map and the war may come in any order.
void answerLegionWar(Sandbox& sandbox) {
    WarMap& map = sandbox.state<WarMap>();
    MessageServer& server = sandbox.messages();
    auto& players = playersOf(sandbox);
    server.on([&](Session& session, const MsgGuildWarSummaryReq&) {
        seed(sandbox, map);
        sendSummary(session, placedWar(sandbox), map);
    });
    server.on([&](Session& session, const MsgGuildWarMainInfoNewReq&) {
        seed(sandbox, map);
        sendMain(session, legionOf(sandbox), placedWar(sandbox), map);
    });
    server.on([&](Session& session, const MsgGuildWarHoldDetailsReq& request) {
        seed(sandbox, map);
        sendDetails(session, map, request.holdIds);
    });
    // No seeding here or in the withdrawal below: both touch the war's schedule and flags and not
    // the map.
    server.on([&](Session& session, const MsgGuildWarApplyReq&) {
        apply(session, placedWar(sandbox), players.current(), true);
    });
    server.on([&](Session& session, const MsgGuildWarCancelApplyReq&) {
        apply(session, placedWar(sandbox), players.current(), false);
    });
    server.on([&](Session& session, const MsgGuildWarToopReq& request) {
        seed(sandbox, map);
        sendTroops(session, placedWar(sandbox), map, request.troopListKind);
    });
    server.on([&](Session& session, const MsgGuildWarCheckTroopReq& request) {
        seed(sandbox, map);
        sendGroup<MsgGuildWarCheckTroopRes>(session, map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarSetToopReq& request) {
        seed(sandbox, map);
        setTroop(session, placedWar(sandbox), map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarToopOptReq& request) {
        seed(sandbox, map);
        orderTroop(session, placedWar(sandbox), map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarFightReq& request) {
        seed(sandbox, map);
        fight(session, placedWar(sandbox), map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGetGuildWarCardsReq&) {
        seed(sandbox, map);
        sendCopies(session, map);
    });
    server.on([&](Session& session, const MsgGuildWarCardsReliveReq& request) {
        care<MsgGuildWarCardsReliveRes>(session, map, request);
    });
    server.on([&](Session& session, const MsgGuildWarCardsCureReq& request) {
        care<MsgGuildWarCardsCureRes>(session, map, request);
    });
    server.on([&](Session& session, const MsgGuildWarTroopDetailReq& request) {
        seed(sandbox, map);
        SandboxPlayer& player = players.current();
        // The deck of a guild mate's troop is free to see; another guild's costs its price.
        const LegionWorld::Guild* guild = guildOfPlayer(legionOf(sandbox), player);
        // Without a guild the pointer is null, and then only the player's own id is free to see.
        const bool isMate = request.playerId == player.profile.playerId ||
                            (guild && std::ranges::find(guild->members, request.playerId, &LegionWorld::Member::id) !=
                                          guild->members.end());
        if (!isMate && !player.charge(session, money_type::Cash, kScoutPrice)) {
            MsgGuildWarTroopDetailRes refused;
            refused.playerId = request.playerId;
            refused.troopId = request.troopId;
            refused.result = R::NotEnoughCash;
            return session.send(refused);
        }
        sendGroup<MsgGuildWarTroopDetailRes>(session, map, player, request);
    });
    server.on([&](Session& session, const MsgGuildWarReinforcementsReq& request) {
        seed(sandbox, map);
        callGather(session, placedWar(sandbox), map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarJoinReinforcementsReq& request) {
        seed(sandbox, map);
        joinGather(session, placedWar(sandbox), map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarRetreatReinReq& request) {
        seed(sandbox, map);
        dismissGather(session, map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarAddProtectTimeReq& request) {
        seed(sandbox, map);
        orderHold<MsgGuildWarAddProtectTimeRes>(session, placedWar(sandbox), map, players.current(), request,
                                                kProtectCost,
                                                [](Hold& hold) { hold.protectEnd = now() + kProtectSeconds; });
    });
    server.on([&](Session& session, const MsgGuildWarHoldUpLevReq& request) {
        seed(sandbox, map);
        orderHold<MsgGuildWarHoldUpLevRes>(session, placedWar(sandbox), map, players.current(), request, kDefenceCost,
                                           [](Hold& hold) { ++hold.defLevel; });
    });
    // Giving a stronghold up costs nothing and hands it to the monsters: with owner 0 sendGarrison
    // lists them there, and further orders over it get WrongHold.
    server.on([&](Session& session, const MsgGuildWarGuildRetreatReq& request) {
        seed(sandbox, map);
        orderHold<MsgGuildWarGuildRetreatRes>(session, placedWar(sandbox), map, players.current(), request, 0,
                                              [](Hold& hold) {
                                                  hold.owner = 0;
                                                  hold.defenders = 0;
                                              });
    });
    server.on([&](Session& session, const MsgGuildWarHoldTroopsReq& request) {
        seed(sandbox, map);
        sendGarrison(session, map, request.holdId);
    });
    server.on([&](Session& session, const MsgGuildWarMonsterDetailReq& request) {
        seed(sandbox, map);
        sendMonsterDeck(session, map, players.current(), request);
    });
    server.on([&](Session& session, const MsgGuildWarReinListReq&) {
        seed(sandbox, map);
        MsgGuildWarReinListRes answer;
        // Outside the fight the list goes out empty, though the gatherings stay stored.
        if (isOwnStage(placedWar(sandbox), LegionWarWorld::Stage::Fight))
            answer.reinforcements = map.gathers;
        session.send(answer);
    });
}

} // namespace qf
