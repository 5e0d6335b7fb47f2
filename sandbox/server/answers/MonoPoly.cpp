#include "sandbox/server/answers/MonoPoly.h"

#include "base/StreamWriter.h"
#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/BoardGameRewards.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"

#include <algorithm>
#include <array>
#include <utility>

// The board game of one player: the event runs from a day ago for three more days and then pays its rewards for two.
// A ticket enters the board of floor 1, a ring of eighteen cells with a branch at cell 8 that rejoins at the temple.
// The player starts on cell 15, so the first throw (2 and 3) passes the start and stops on the free plot 2. Each
// rival throws in turn from its own list, takes a free plot it stops on and pays rent on the player's. A test may line
// up the player's next throws, and what the chest cell holds.
//
// The monster on cell 4 fights whoever stops there, and a rival's house is paid for or fought for: each fight is
// replayed from its whole script, which the player loses or wins as the sandbox's battles go. The prison on cell 7
// holds the player until the bail is paid, its guard is beaten, or a double is thrown. The time tunnel on 16 takes the
// player to one of their houses, and the god building on 20 raises one. The game ends after the round a test names.
// A throw sent while the board waits for a decision at the temple passes it by unprayed and throws; on any other cell
// that waits, it comes at the wrong moment.

namespace qf {
namespace {

using enum ERewardItemType;
using Result = E_Richman_RES;
/// The board's actions and the kinds of its events, as the client numbers them.
namespace Act {
constexpr int32_t kGoldGained = 1;
constexpr int32_t kGoldLost = 2;
constexpr int32_t kPlotOccupied = 6;
constexpr int32_t kDice = 41;
constexpr int32_t kPassStart = 43;
constexpr int32_t kHouseRaised = 44;
constexpr int32_t kRent = 58;
constexpr int32_t kUpgradeHouse = 31;
constexpr int32_t kOccupy = 38;
constexpr int32_t kFightBoss = 35;
constexpr int32_t kCardLost = 4;
constexpr int32_t kPropSpent = 45;
constexpr int32_t kFight = 46;
constexpr int32_t kBossHurt = 62;
constexpr int32_t kPrison = 8;
constexpr int32_t kPrisonFight = 9;
constexpr int32_t kSentBack = 42;
constexpr int32_t kAllGoldLost = 49;
constexpr int32_t kCellChanged = 50;
constexpr int32_t kHouseLost = 52;
constexpr int32_t kBoxOpened = 53;
constexpr int32_t kMystery = 54;
constexpr int32_t kMoved = 55;
constexpr int32_t kBail = 60;
constexpr int32_t kFightWithReplay = 61;
constexpr int32_t kTunnelArrival = 110;
/// The player's actions that the board answers beyond the throw.
constexpr int32_t kThrow = 1;
constexpr int32_t kTimeTunnel = 4;
constexpr int32_t kFightOwner = 32;
constexpr int32_t kPayRent = 34;
constexpr int32_t kPayBail = 39;
constexpr int32_t kFightOutOfPrison = 40;
/// The props that are used on a rival.
constexpr int32_t kGun = 5;
constexpr int32_t kHandcuffs = 6;
/// The props that throw in place of the dice, move the token, knock a rival's house down, and pay for the player.
constexpr int32_t kDiceControl = 2;
constexpr int32_t kTripleDice = 3;
constexpr int32_t kMove = 4;
constexpr int32_t kIllegalBuilding = 7;
constexpr int32_t kVip = 8;
constexpr int32_t kRobberCard = 9;
/// The decisions on a rival's house beyond rent and fight: the robber's takeover, and passing.
constexpr int32_t kPass = 0;
constexpr int32_t kRobber = 37;
constexpr int32_t kRobbery = 59;
} // namespace Act

/// The turn's action status: a prop has been used on a rival before the throw, so the bag takes no other; the robber
/// card offers the takeover of the rival's house the player stands on.
constexpr int32_t kPropUsed = 4;
constexpr int32_t kRobberOffered = 16;

constexpr int16_t kOwnSeat = 1;

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int64_t kHour = 60 * 60;

// The board, as RichmanCfg.xml has it.
constexpr int32_t kFloor = 1;
constexpr int32_t kMapId = 1;
constexpr int32_t kPlanId = 1;
constexpr int16_t kEntryCell = 15;
constexpr int32_t kCellTypeStart = 1;
constexpr int32_t kCellTypePlot = 2;
constexpr int32_t kCellTypePrison = 4;
constexpr int32_t kCellTypeShop = 7;
constexpr int32_t kCellTypeBoss = 8;
constexpr int32_t kCellTypeTemple = 9;
constexpr int32_t kCellTypeMonster = 3;
constexpr int32_t kCellTypeChest = 5;
constexpr int32_t kCellTypeTunnel = 10;
constexpr int32_t kCellTypeGodBuilding = 11;
constexpr int16_t kPrisonCell = 7;
constexpr int16_t kStartCell = 1;

struct BoardCell {
    int32_t index;
    int32_t type;
    int32_t next;
    int32_t fork;
};

constexpr BoardCell kBoard[] = {
    {1, 1, 2, 0},   {2, 2, 3, 0},    {3, 2, 4, 0},   {4, 3, 5, 0},   {5, 7, 6, 0},   {6, 2, 7, 0},    {7, 4, 8, 0},
    {8, 2, 9, 19},  {9, 2, 10, 0},   {10, 9, 11, 0}, {11, 2, 12, 0}, {12, 5, 13, 0}, {13, 2, 14, 0},  {14, 8, 15, 0},
    {15, 2, 16, 0}, {16, 10, 17, 0}, {17, 7, 18, 0}, {18, 2, 1, 0},  {19, 2, 20, 0}, {20, 11, 10, 0},
};

// Money and prices, as the floor's rows have them.
constexpr int32_t kEntryGold = 2000;
constexpr int32_t kPassStartGold = 200;
constexpr int32_t kOccupyPrice = 400;
constexpr int32_t kRaisePrice = 200; ///< A level.
constexpr int32_t kRent = 100;       ///< A level.
constexpr int32_t kMaxHouseLevel = 5;
constexpr int32_t kRobberPrice = 400; ///< A level, as the floor's ForceBuy.
constexpr int32_t kBossHp = 5000;
/// The boss of the lair and its guards, each at level 10, with their health, a little below their full health there.
constexpr int32_t kBossHero = 701;
constexpr std::array kBossGuards{std::pair{1410, 900}, std::pair{1510, 420}, std::pair{1910, 950}};
/// A fresh boss costs this much board gold, as the table's CellBossRefreshCost.
constexpr int32_t kBossRefreshCost = 1000;
/// The boss always wins: it hurts itself this much on the player's deck, who pays this much and loses a card.
constexpr int32_t kBossDamage = 1200;
constexpr int32_t kBossFightLoss = 300;
/// A rival shot at loses this much.
constexpr int32_t kGunLoss = 250;
/// The floor's PrisionMoney.
constexpr int32_t kBailPrice = 300;
/// What a fight against the monster, a house's owner or the prison's guard pays or costs.
constexpr int32_t kFightPrize = 300;
constexpr int32_t kFightLoss = 200;
/// The kinds of fight, as the fight's event tells them.
constexpr int32_t kHouseFight = 1;
constexpr int32_t kMonsterFight = 2;
constexpr int32_t kPrisonFightKind = 4;
/// The monster on its cell, and the prison's guard.
/// The monsters of the board, by their numbers in MonsterName.xml, and the level that they fight at.
constexpr size_t kCellMonster = 2;
constexpr size_t kPrisonGuard = 3;
constexpr int32_t kMonsterLevel = 10;
constexpr int32_t kMonsterCards[] = {203, 303, 1503};
/// A chest's gold, and how far it sends the player back.
constexpr int32_t kChestGold = 150;
constexpr int32_t kChestSteps = 3;
/// The game's end: the score and the coins it gives the winner, and the loser's score.
constexpr int32_t kWinScore = 120;
constexpr int32_t kLoseScore = 30;
constexpr int32_t kWinCoins = 50;

/// The player's throws, in turn: 2 and 3, then a double, then the rest.
constexpr int32_t kOwnThrows[] = {23, 33, 41, 15, 62, 24};
/// The triple dice add this die to a throw of two, in the hundreds.
constexpr int32_t kThirdDie = 4;
constexpr int32_t kHundreds = 100;
constexpr int32_t kHighestFace = 6;
constexpr int32_t kRivalThrows[] = {4, 3, 5, 2, 6, 1};
constexpr int32_t kDecimal = 10;
/// The rivals on entry, by seat: those whom the event's ranking lists too, as they are everywhere else.
constexpr std::string_view kRivalNames[] = {"Elowen", "Aldric", "Corvin"};
constexpr int16_t kRivalCells[] = {11, 4, 9};
constexpr int16_t kFirstRivalSeat = 2;

const Rival& personOf(const MonoPolyVault::Rival& seat) {
    return rivalNamed(seat.name);
}

/// A turn's answer with more events than this comes in parts.
constexpr size_t kEventsInOneAnswer = 8;
constexpr size_t kAnswerParts = 3;

const BoardCell* cellOf(int32_t index) {
    const auto* found = std::ranges::find(kBoard, index, &BoardCell::index);
    return found == std::end(kBoard) ? nullptr : found;
}

int32_t stepsOf(int32_t faces) {
    int32_t steps = 0;
    for (; faces > 0; faces /= kDecimal)
        steps += faces % kDecimal;
    return steps;
}

/// The cells walked, the start left out; only the start cell's branch is taken.
std::vector<int32_t> walk(int32_t from, int32_t steps) {
    std::vector<int32_t> path;
    const BoardCell* cell = cellOf(from);
    for (int32_t step = 0; cell && step < steps; ++step) {
        const int32_t next = step == 0 && cell->fork > 0 ? cell->fork : cell->next;
        path.push_back(next);
        cell = cellOf(next);
    }
    return path;
}

RICHMAN_ACTION_EVENT event(int16_t owner, int32_t cell, int32_t action, int32_t num = 0, int32_t param1 = 0,
                           int16_t target = 0) {
    RICHMAN_ACTION_EVENT made;
    made.ownerUser = owner;
    made.userCellIndex = static_cast<int16_t>(cell);
    made.targetUser = target;
    made.action = action;
    made.num = num;
    made.param1 = param1;
    return made;
}

struct MonoPolyDecisions {
    std::map<int32_t, MonoPolyDecision> byAction;
    /// What a decision sends once its turn's answer has gone.
    std::vector<MonoPolyFollowUp> followUps;
};

MonoPolyVault freshVault() {
    MonoPolyVault vault;
    vault.origin = TimeUtil::getNowTimeStamp();
    vault.score = 1200;
    vault.rank = 7;
    vault.floor = kFloor;
    vault.tickets = 3;
    vault.nextTicketTime = vault.origin + kHour;
    vault.deckHero = 1;
    vault.deckCards = {1, 2, 3};
    vault.bagCards = {{1, 101}, {2, 201}, {3, 601}, {4, 1101}, {5, 401}};
    vault.bagHeroes = {{1, 301}, {2, 501}};
    vault.props = {{2, 1}, {3, 2}, {4, 1}, {5, 1}, {9, 1}};
    vault.nextInstance = 6;
    return vault;
}

MsgRichmanInfoRes standing(const MonoPolyVault& vault) {
    MsgRichmanInfoRes info;
    info.score = vault.score;
    info.rank = vault.rank;
    info.floor = vault.floor;
    info.tickets = vault.tickets;
    info.nextTicketTime = vault.nextTicketTime;
    info.deckHeroId = vault.deckHero;
    info.deckCardIds = vault.deckCards;
    for (const auto& [insId, defId] : vault.bagHeroes)
        info.heroes.push_back({insId, defId});
    for (const auto& [insId, defId] : vault.bagCards)
        info.cards.push_back({insId, defId});
    for (const auto& [type, count] : vault.props)
        info.props.push_back({type, count});
    info.claimTime = vault.claimTime;
    return info;
}

MsgRichmanMapInfoRes boardOf(const MonoPolyVault& vault) {
    MsgRichmanMapInfoRes board;
    board.floor = vault.mapId;
    board.mapIndex = vault.planId;
    board.gold = vault.gold;
    board.cellIndex = vault.cell;
    board.round = vault.round;
    board.userStatus = vault.userStatus;
    board.actionStatus = vault.actionStatus;
    for (const auto& [index, cell] : vault.owned)
        board.cells.push_back({static_cast<int16_t>(index), cell.owner, cell.level});
    for (const MonoPolyVault::Rival& rival : vault.rivals) {
        RichmanUserInfo user;
        user.userIndex = rival.seat;
        user.playerId = rival.seat;
        user.name = std::string(personOf(rival).name);
        user.cellIndex = rival.cell;
        user.gold = rival.gold;
        user.level = personOf(rival).level;
        user.headHeroId = personOf(rival).face;
        board.users.push_back(user);
    }
    return board;
}

void enterBoard(MonoPolyVault& vault) {
    vault.mapId = kMapId;
    vault.planId = kPlanId;
    vault.gold = kEntryGold;
    vault.cell = kEntryCell;
    vault.round = 1;
    vault.userStatus = 0;
    vault.actionStatus = 0;
    vault.owned = {{13, {2, 2}}, {18, {3, 1}}};
    vault.rivals.clear();
    for (size_t place = 0; place < std::size(kRivalNames); ++place)
        vault.rivals.push_back(
            {static_cast<int16_t>(kFirstRivalSeat + place), kRivalNames[place], kRivalCells[place], kEntryGold});
    vault.ownThrows = 0;
    vault.rivalThrows = 0;
    vault.bossMaxHp = kBossHp;
    vault.bossHp = kBossHp;
    vault.isJailed = false;
    vault.lastRound = 0;
}

/// The events of a walk: the throw, then the start passed on the way.
int32_t throwAndWalk(std::vector<RICHMAN_ACTION_EVENT>& events, int16_t seat, int32_t from, int32_t faces,
                     int32_t& gold) {
    const std::vector<int32_t> path = walk(from, stepsOf(faces));
    const int32_t landing = path.empty() ? from : path.back();
    events.push_back(event(seat, landing, Act::kDice, faces));
    for (const int32_t passed : path) {
        const BoardCell* cell = cellOf(passed);
        if (cell && cell->type == kCellTypeStart) {
            events.push_back(event(seat, passed, Act::kPassStart));
            events.push_back(event(seat, passed, Act::kGoldGained, kPassStartGold));
            gold += kPassStartGold;
        }
    }
    return landing;
}

void credit(MonoPolyVault& vault, int16_t seat, int32_t amount) {
    if (seat == kOwnSeat)
        vault.gold += amount;
    const auto rival = std::ranges::find(vault.rivals, seat, &MonoPolyVault::Rival::seat);
    if (rival != vault.rivals.end())
        rival->gold += amount;
}

/// A rival's move: it takes a free plot it can pay for, and pays rent on another's.
void moveRival(MonoPolyVault& vault, MonoPolyVault::Rival& rival, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const int32_t faces = kRivalThrows[vault.rivalThrows++ % std::size(kRivalThrows)];
    rival.cell = static_cast<int16_t>(throwAndWalk(events, rival.seat, rival.cell, faces, rival.gold));
    const BoardCell* cell = cellOf(rival.cell);
    if (!cell || cell->type != kCellTypePlot)
        return;
    const auto owned = vault.owned.find(rival.cell);
    if (owned == vault.owned.end()) {
        if (rival.gold < kOccupyPrice)
            return;
        rival.gold -= kOccupyPrice;
        events.push_back(event(rival.seat, rival.cell, Act::kGoldLost, kOccupyPrice, Act::kPlotOccupied));
        events.push_back(event(rival.seat, rival.cell, Act::kPlotOccupied, rival.cell));
        vault.owned[rival.cell] = {rival.seat, 1};
        return;
    }
    if (owned->second.owner == rival.seat)
        return;
    const int32_t rent = std::min(kRent * owned->second.level, rival.gold);
    rival.gold -= rent;
    events.push_back(event(rival.seat, rival.cell, Act::kRent, 0, 0, owned->second.owner));
    events.push_back(event(rival.seat, rival.cell, Act::kGoldLost, rent, Act::kRent, owned->second.owner));
    credit(vault, owned->second.owner, rent);
    if (owned->second.owner == kOwnSeat)
        events.push_back(event(kOwnSeat, vault.cell, Act::kGoldGained, rent));
}

/// The player's side: the board's own deck, by the bag's definitions.
LineUp deckOf(const MonoPolyVault& vault) {
    LineUp own;
    own.name = "monster_1";
    if (const auto hero = vault.bagHeroes.find(vault.deckHero); hero != vault.bagHeroes.end())
        own.heroDefId = hero->second;
    for (const int16_t card : vault.deckCards) {
        if (const auto found = vault.bagCards.find(card); found != vault.bagCards.end())
            own.cardDefIds.push_back(found->second);
    }
    return own;
}

struct FoughtOut {
    std::string script;
    bool isWon = false;
};

/// Fights the board's battle through at once; the client replays its script.
FoughtOut fightOut(Sandbox& sandbox, const MonoPolyVault& vault, LineUp enemy) {
    enemy.cardDefIds.assign(std::begin(kMonsterCards), std::end(kMonsterCards));
    const Fight fight{.type = static_cast<int32_t>(CombatType::WithoutResult), .enemy = enemy, .own = deckOf(vault)};
    auto [script, isWon] = playThrough(sandbox, fight);
    return {std::move(script), isWon};
}

std::string compressed(std::string_view script) {
    return std::string(asText(StringUtil::compressData(asBytes(script)).value_or(Bytes())));
}

/// A lost fight costs gold, as much as the purse holds, and the bag's first card.
void payForFight(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events, int32_t cost) {
    const int32_t paid = std::min(cost, vault.gold);
    vault.gold -= paid;
    events.push_back(event(kOwnSeat, vault.cell, Act::kGoldLost, paid, Act::kFight));
    if (vault.bagCards.empty())
        return;
    const auto [instance, definition] = *vault.bagCards.begin();
    RICHMAN_ACTION_EVENT lost = event(kOwnSeat, vault.cell, Act::kCardLost, 0, definition);
    lost.param2 = instance;
    events.push_back(lost);
    vault.bagCards.erase(vault.bagCards.begin());
}

/// What a fight of the player's gives or takes: prize gold when won; when lost, gold and the bag's first card.
void settleOwnFight(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events, bool isWon, int32_t kind) {
    events.push_back(event(kOwnSeat, vault.cell, Act::kFight, 0, int32_t{isWon}));
    events.back().param2 = kind;
    if (isWon) {
        vault.gold += kFightPrize;
        events.push_back(event(kOwnSeat, vault.cell, Act::kGoldGained, kFightPrize, Act::kFight));
        return;
    }
    payForFight(vault, events, kFightLoss);
}

/// A fight with its replay: the fight's event carries the compressed script.
bool fightWithReplay(Sandbox& sandbox, MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events, LineUp rival,
                     int32_t kind, int16_t target = 0) {
    FoughtOut fought = fightOut(sandbox, vault, std::move(rival));
    RICHMAN_ACTION_EVENT replay = event(kOwnSeat, vault.cell, Act::kFightWithReplay, 0, int32_t{fought.isWon}, target);
    replay.param2 = kind;
    replay.fightData = compressed(fought.script);
    events.push_back(std::move(replay));
    settleOwnFight(vault, events, fought.isWon, kind);
    return fought.isWon;
}

void jail(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events, int32_t cause) {
    RICHMAN_ACTION_EVENT jailed = event(kOwnSeat, vault.cell, Act::kPrison, kPrisonCell, cause);
    if (cause == Act::kMystery)
        jailed.targetUser = kOwnSeat; // Taken there from elsewhere.
    events.push_back(jailed);
    vault.cell = kPrisonCell;
    vault.isJailed = true;
}

/// The chest's next surprise; the player's turn ends with it.
void openChest(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    MonoPolyChest chest = MonoPolyChest::Gold;
    if (!vault.chests.empty()) {
        chest = vault.chests.front();
        vault.chests.pop_front();
    }
    const auto lowestOwn =
        std::ranges::find(vault.owned, kOwnSeat, [](const auto& entry) { return entry.second.owner; });
    if (chest == MonoPolyChest::PlotLost && lowestOwn == vault.owned.end())
        chest = MonoPolyChest::Gold;
    if (chest == MonoPolyChest::Gold) {
        vault.gold += kChestGold;
        events.push_back(event(kOwnSeat, vault.cell, Act::kBoxOpened));
        events.push_back(event(kOwnSeat, vault.cell, Act::kGoldGained, kChestGold, Act::kBoxOpened));
        return;
    }
    events.push_back(event(kOwnSeat, vault.cell, Act::kMystery));
    switch (chest) {
    case MonoPolyChest::SentBack:
        vault.cell = static_cast<int16_t>(vault.cell - kChestSteps);
        events.push_back(event(kOwnSeat, vault.cell, Act::kSentBack, 0, Act::kMystery));
        return;
    case MonoPolyChest::Moved:
        events.push_back(event(kOwnSeat, vault.cell, Act::kMoved, kStartCell, Act::kMystery));
        vault.cell = kStartCell;
        return;
    case MonoPolyChest::AllGoldLost:
        vault.gold = 0;
        events.push_back(event(kOwnSeat, vault.cell, Act::kAllGoldLost, 0, Act::kMystery));
        return;
    case MonoPolyChest::PlotLost:
        events.push_back(event(kOwnSeat, vault.cell, Act::kCellChanged, lowestOwn->first, Act::kMystery));
        vault.owned.erase(lowestOwn);
        return;
    case MonoPolyChest::Prison: return jail(vault, events, Act::kMystery);
    case MonoPolyChest::Gold: return;
    }
}

/// What the player's cell asks of them once the walk ends, and the rent due on a rival's house.
void land(Sandbox& sandbox, MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* cell = cellOf(vault.cell);
    if (!cell)
        return;
    switch (cell->type) {
    case kCellTypePlot: {
        const auto owned = vault.owned.find(vault.cell);
        if (owned == vault.owned.end() || owned->second.owner == kOwnSeat) {
            vault.userStatus = 1;
            return;
        }
        // The owner is paid, or fought for the house; with the robber card it may be taken over.
        vault.userStatus = 1;
        if (const auto card = vault.props.find(Act::kRobberCard); card != vault.props.end() && card->second > 0)
            vault.actionStatus |= kRobberOffered;
        return;
    }
    case kCellTypeMonster:
        fightWithReplay(sandbox, vault, events, monster(kCellMonster).lineUp(kMonsterLevel, {}), kMonsterFight);
        return;
    case kCellTypeChest: return openChest(vault, events);
    case kCellTypePrison: return jail(vault, events, 0);
    case kCellTypeShop:
    case kCellTypeBoss:
    case kCellTypeTemple:
    case kCellTypeGodBuilding: vault.userStatus = 1; return;
    default: return;
    }
}

/// The rent on the rival's house the player stands on.
Result payRent(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const auto owned = vault.owned.find(vault.cell);
    if (owned == vault.owned.end() || owned->second.owner == kOwnSeat)
        return Result::WrongCellType;
    const int32_t rent = std::min(kRent * owned->second.level, vault.gold);
    vault.gold -= rent;
    events.push_back(event(kOwnSeat, vault.cell, Act::kRent, 0, 0, owned->second.owner));
    events.push_back(event(kOwnSeat, vault.cell, Act::kGoldLost, rent, Act::kRent, owned->second.owner));
    credit(vault, owned->second.owner, rent);
    return Result::Ok;
}

/// The owner of the house is fought for it: won, the owner loses the house; lost, the rent is paid on top.
Result fightOwner(Sandbox& sandbox, MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const auto owned = vault.owned.find(vault.cell);
    if (owned == vault.owned.end() || owned->second.owner == kOwnSeat)
        return Result::WrongCellType;
    const int16_t owner = owned->second.owner;
    const auto rival = std::ranges::find(vault.rivals, owner, &MonoPolyVault::Rival::seat);
    // The owner fights under the face that the board shows for him.
    const LineUp side =
        rival == vault.rivals.end() ? monster(1).lineUp(kMonsterLevel, {}) : personOf(*rival).lineUp(owner, {});
    if (!fightWithReplay(sandbox, vault, events, side, kHouseFight, owner))
        return payRent(vault, events);
    events.push_back(event(owner, vault.cell, Act::kHouseLost, vault.cell));
    vault.owned.erase(owned);
    return Result::Ok;
}

/// The rivals move once the player's turn has ended.
void endTurn(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    if (vault.userStatus == 1)
        return;
    for (MonoPolyVault::Rival& rival : vault.rivals)
        moveRival(vault, rival, events);
    ++vault.round;
}

RichmanRoundBody turnAnswer(const MonoPolyVault& vault, const RichmanMoveBody& request,
                            std::vector<RICHMAN_ACTION_EVENT> events, Result result = Result::Ok) {
    RichmanRoundBody answer;
    answer.result = result;
    answer.optionType = request.operation;
    answer.targetUser = request.targetUser;
    answer.param = request.param;
    answer.cellIndex = vault.cell;
    answer.round = vault.round;
    answer.userStatus = vault.userStatus;
    answer.actionStatus = vault.actionStatus;
    answer.events = std::move(events);
    return answer;
}

/// The boss wins every fight: the player pays, loses the bag's first card, and the boss is hurt.
Result fightBoss(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* cell = cellOf(vault.cell);
    if (!cell || cell->type != kCellTypeBoss)
        return Result::WrongCellType;
    constexpr int32_t kLost = 0;
    events.push_back(event(kOwnSeat, vault.cell, Act::kFight, 0, kLost));
    payForFight(vault, events, kBossFightLoss);
    vault.bossHp = std::max(0, vault.bossHp - kBossDamage);
    events.push_back(event(kOwnSeat, vault.cell, Act::kBossHurt, kBossDamage));
    return Result::Ok;
}

/// Takes one of the player's props of that kind; false when none is held.
bool spendProp(MonoPolyVault& vault, int32_t type) {
    const auto held = vault.props.find(type);
    if (held == vault.props.end() || held->second < 1)
        return false;
    if (--held->second == 0)
        vault.props.erase(held);
    return true;
}

RICHMAN_ACTION_EVENT propSpent(const MonoPolyVault& vault, int32_t type, int16_t target = 0) {
    return event(kOwnSeat, vault.cell, Act::kPropSpent, 0, type, target);
}

/// A gun or handcuffs used on a rival: the prop is spent, and a shot rival pays. The turn goes on.
void useProp(Session& session, MonoPolyVault& vault, const RichmanMoveBody& request) {
    constexpr bool kThrow = false;
    const auto rival = std::ranges::find(vault.rivals, request.targetUser, &MonoPolyVault::Rival::seat);
    if (rival == vault.rivals.end())
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::WrongTarget), kThrow);
    if (!spendProp(vault, request.operation))
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::NeedProp), kThrow);
    vault.actionStatus |= kPropUsed;
    std::vector<RICHMAN_ACTION_EVENT> events;
    events.push_back(propSpent(vault, request.operation, rival->seat));
    if (request.operation == Act::kGun) {
        const int32_t loss = std::min(kGunLoss, rival->gold);
        rival->gold -= loss;
        events.push_back(event(rival->seat, rival->cell, Act::kGoldLost, loss));
    }
    sendMonoPolyTurn(session, turnAnswer(vault, request, std::move(events)), kThrow);
}

/// The illegal building knocks down the rival's house the player tapped; the plot is free again. The turn goes on.
void knockDown(Session& session, MonoPolyVault& vault, const RichmanMoveBody& request) {
    constexpr bool kThrow = false;
    const auto owned = vault.owned.find(request.param);
    const auto rival = std::ranges::find(vault.rivals, request.targetUser, &MonoPolyVault::Rival::seat);
    if (owned == vault.owned.end() || rival == vault.rivals.end() || owned->second.owner != rival->seat)
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::WrongTarget), kThrow);
    if (!spendProp(vault, Act::kIllegalBuilding))
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::NeedProp), kThrow);
    vault.actionStatus |= kPropUsed;
    std::vector<RICHMAN_ACTION_EVENT> events;
    events.push_back(propSpent(vault, Act::kIllegalBuilding, rival->seat));
    events.push_back(event(rival->seat, rival->cell, Act::kHouseLost, owned->first));
    vault.owned.erase(owned);
    sendMonoPolyTurn(session, turnAnswer(vault, request, std::move(events)), kThrow);
}

int32_t nextThrow(MonoPolyVault& vault) {
    if (vault.throws.empty())
        return kOwnThrows[vault.ownThrows++ % std::size(kOwnThrows)];
    const int32_t faces = vault.throws.front();
    vault.throws.pop_front();
    return faces;
}

/// A throw of one die counts as a double, as do two or three dice that all agree.
bool isDouble(int32_t faces) {
    const int32_t units = faces % kDecimal;
    for (int32_t rest = faces / kDecimal; rest > 0; rest /= kDecimal) {
        if (rest % kDecimal != units)
            return false;
    }
    return true;
}

void throwAndLand(Sandbox& sandbox, MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events, int32_t faces) {
    vault.cell = static_cast<int16_t>(throwAndWalk(events, kOwnSeat, vault.cell, faces, vault.gold));
    land(sandbox, vault, events);
}

/// The dice control throws the face the player chose, one die; the triple dice add a third die to the throw.
Result throwWithProp(Sandbox& sandbox, MonoPolyVault& vault, const RichmanMoveBody& request,
                     std::vector<RICHMAN_ACTION_EVENT>& events) {
    const bool isControlled = request.operation == Act::kDiceControl;
    if (isControlled && (request.param < 1 || request.param > kHighestFace))
        return Result::WrongParam;
    if (!spendProp(vault, request.operation))
        return Result::NeedProp;
    int32_t faces = request.param;
    if (!isControlled) {
        faces = nextThrow(vault);
        if (faces < kHundreds)
            faces += kHundreds * kThirdDie;
    }
    events.push_back(propSpent(vault, request.operation));
    throwAndLand(sandbox, vault, events, faces);
    return Result::Ok;
}

/// The move prop takes the player to one of their own houses in place of the throw, where it may be raised.
Result moveWithProp(Sandbox& sandbox, MonoPolyVault& vault, int32_t destination,
                    std::vector<RICHMAN_ACTION_EVENT>& events) {
    const auto owned = vault.owned.find(destination);
    if (destination == vault.cell || owned == vault.owned.end() || owned->second.owner != kOwnSeat)
        return Result::WrongTarget;
    if (!spendProp(vault, Act::kMove))
        return Result::NeedProp;
    events.push_back(propSpent(vault, Act::kMove));
    events.push_back(event(kOwnSeat, vault.cell, Act::kMoved, destination));
    vault.cell = static_cast<int16_t>(destination);
    land(sandbox, vault, events);
    return Result::Ok;
}

/// A way out of the prison, or a throw that stays in it: bail, the guard's fight, or a double.
Result leavePrison(Sandbox& sandbox, MonoPolyVault& vault, int32_t way, std::vector<RICHMAN_ACTION_EVENT>& events) {
    switch (way) {
    case Act::kPayBail:
        if (vault.gold < kBailPrice)
            return Result::WrongParam;
        vault.gold -= kBailPrice;
        events.push_back(event(kOwnSeat, vault.cell, Act::kGoldLost, kBailPrice, Act::kBail));
        vault.isJailed = false;
        break;
    case Act::kFightOutOfPrison: {
        // The guard's fight comes plain, as the server sends a short one.
        const FoughtOut fought = fightOut(sandbox, vault, monster(kPrisonGuard).lineUp(kMonsterLevel, {}));
        RICHMAN_ACTION_EVENT fight = event(kOwnSeat, vault.cell, Act::kPrisonFight, 0, int32_t{fought.isWon});
        fight.fightData = fought.script;
        events.push_back(std::move(fight));
        settleOwnFight(vault, events, fought.isWon, kPrisonFightKind);
        vault.isJailed = !fought.isWon;
        break;
    }
    default: {
        const int32_t faces = nextThrow(vault);
        if (!isDouble(faces)) {
            events.push_back(event(kOwnSeat, vault.cell, Act::kDice, faces));
            return Result::Ok;
        }
        vault.isJailed = false;
        throwAndLand(sandbox, vault, events, faces);
        return Result::Ok;
    }
    }
    if (!vault.isJailed)
        throwAndLand(sandbox, vault, events, nextThrow(vault));
    return Result::Ok;
}

/// The time tunnel takes the player to one of their houses, in place of the throw.
Result goThroughTunnel(MonoPolyVault& vault, int32_t destination, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* cell = cellOf(vault.cell);
    const auto owned = vault.owned.find(destination);
    if (!cell || cell->type != kCellTypeTunnel || owned == vault.owned.end() || owned->second.owner != kOwnSeat)
        return Result::WrongParam;
    events.push_back(event(kOwnSeat, static_cast<int16_t>(destination), Act::kTunnelArrival));
    events.push_back(event(kOwnSeat, vault.cell, Act::kMoved, destination));
    vault.cell = static_cast<int16_t>(destination);
    return Result::Ok;
}

/// Once the last round is over, the game ends for everyone and the player comes first with the most gold.
void endGameIfDue(Session& session, MonoPolyVault& vault) {
    if (vault.lastRound <= 0 || vault.round <= vault.lastRound || !vault.isPlaying())
        return;
    const bool isWon =
        std::ranges::all_of(vault.rivals, [&vault](const auto& rival) { return rival.gold <= vault.gold; });
    MsgRichmanGameOver over;
    over.winnerUser = isWon ? kOwnSeat : vault.rivals.front().seat;
    over.scoreChange = isWon ? kWinScore : kLoseScore;
    over.winFlag = int32_t{isWon};
    over.cashChange = isWon ? kWinCoins : 0;
    vault.score += over.scoreChange;
    vault.mapId = 0;
    vault.planId = 0;
    vault.owned.clear();
    vault.rivals.clear();
    vault.isJailed = false;
    vault.lastRound = 0;
    session.send(over);
}

bool isOnTunnel(const MonoPolyVault& vault) {
    const BoardCell* cell = cellOf(vault.cell);
    return cell && cell->type == kCellTypeTunnel;
}

void roll(Sandbox& sandbox, Session& session, MonoPolyVault& vault, const RichmanMoveBody& request) {
    constexpr bool kThrow = false;
    if (!vault.isPlaying())
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::NotJoined), kThrow);
    if (request.operation == Act::kGun || request.operation == Act::kHandcuffs)
        return useProp(session, vault, request);
    // A throw while the board waits for a decision on the cell comes at the wrong moment.
    if (vault.userStatus == 1)
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::WrongTiming), kThrow);
    const bool isPropThrow = request.operation == Act::kDiceControl || request.operation == Act::kTripleDice;
    const bool isPropMove = request.operation == Act::kMove && !isOnTunnel(vault);
    const bool isProp = isPropThrow || isPropMove || request.operation == Act::kIllegalBuilding;
    if (vault.isJailed && isProp)
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::WrongTiming), kThrow);
    if (request.operation == Act::kIllegalBuilding)
        return knockDown(session, vault, request);
    std::vector<RICHMAN_ACTION_EVENT> events;
    Result result = Result::Ok;
    if (vault.isJailed)
        result = leavePrison(sandbox, vault, request.operation, events);
    else if (request.operation == Act::kPayBail || request.operation == Act::kFightOutOfPrison)
        result = Result::WrongTiming;
    else if (isPropThrow)
        result = throwWithProp(sandbox, vault, request, events);
    else if (isPropMove)
        result = moveWithProp(sandbox, vault, request.param, events);
    else if (request.operation == Act::kTimeTunnel)
        result = goThroughTunnel(vault, request.param, events);
    else
        throwAndLand(sandbox, vault, events, nextThrow(vault));
    if (result != Result::Ok)
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, result), kThrow);
    // The throw is made: the bag is open again for the next turn, whatever the landing offers.
    vault.actionStatus &= ~kPropUsed;
    endTurn(vault, events);
    sendMonoPolyTurn(session, turnAnswer(vault, request, std::move(events)), kThrow);
    endGameIfDue(session, vault);
}

Result occupy(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* cell = cellOf(vault.cell);
    if (!cell || cell->type != kCellTypePlot || vault.owned.contains(vault.cell))
        return Result::WrongCellType;
    if (vault.gold < kOccupyPrice)
        return Result::WrongParam;
    vault.gold -= kOccupyPrice;
    events.push_back(event(kOwnSeat, vault.cell, Act::kGoldLost, kOccupyPrice, Act::kPlotOccupied));
    events.push_back(event(kOwnSeat, vault.cell, Act::kPlotOccupied, vault.cell));
    vault.owned[vault.cell] = {kOwnSeat, 1};
    return Result::Ok;
}

/// The house on the cell, or on the god building the one the player picked.
Result raise(MonoPolyVault& vault, int32_t picked, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* standing = cellOf(vault.cell);
    const int32_t house = standing && standing->type == kCellTypeGodBuilding ? picked : vault.cell;
    const auto owned = vault.owned.find(house);
    if (owned == vault.owned.end() || owned->second.owner != kOwnSeat || owned->second.level >= kMaxHouseLevel)
        return Result::WrongCellType;
    const int32_t price = kRaisePrice * (owned->second.level + 1);
    if (vault.gold < price)
        return Result::WrongParam;
    vault.gold -= price;
    ++owned->second.level;
    // Paid first, as a plot is, unless a test asks for the other order.
    const RICHMAN_ACTION_EVENT paid = event(kOwnSeat, vault.cell, Act::kGoldLost, price, Act::kHouseRaised);
    const RICHMAN_ACTION_EVENT raised = event(kOwnSeat, vault.cell, Act::kHouseRaised, price, house);
    events.push_back(vault.isRaisePaidAfter ? raised : paid);
    events.push_back(vault.isRaisePaidAfter ? paid : raised);
    return Result::Ok;
}

/// The VIP card raises the own house a level for nothing, or pays the rent on a rival's.
Result useVip(MonoPolyVault& vault, int32_t picked, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* standing = cellOf(vault.cell);
    const int32_t house = standing && standing->type == kCellTypeGodBuilding ? picked : vault.cell;
    const auto owned = vault.owned.find(house);
    if (owned == vault.owned.end() || (owned->second.owner == kOwnSeat && owned->second.level >= kMaxHouseLevel))
        return Result::WrongCellType;
    if (!spendProp(vault, Act::kVip))
        return Result::NeedProp;
    if (owned->second.owner != kOwnSeat) {
        events.push_back(propSpent(vault, Act::kVip, owned->second.owner));
        return Result::Ok;
    }
    ++owned->second.level;
    // The raise first, so that the spent card tells what it paid for.
    events.push_back(event(kOwnSeat, vault.cell, Act::kHouseRaised, 0, house));
    events.push_back(propSpent(vault, Act::kVip));
    return Result::Ok;
}

/// The robber card takes the rival's house over for gold, a level higher; the owner is paid.
Result rob(MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const auto owned = vault.owned.find(vault.cell);
    if ((vault.actionStatus & kRobberOffered) == 0 || owned == vault.owned.end() || owned->second.owner == kOwnSeat ||
        owned->second.level >= kMaxHouseLevel)
        return Result::WrongCellType;
    const int32_t price = kRobberPrice * owned->second.level;
    if (vault.gold < price)
        return Result::WrongParam;
    if (!spendProp(vault, Act::kRobberCard))
        return Result::NeedProp;
    const int16_t owner = owned->second.owner;
    vault.gold -= price;
    credit(vault, owner, price);
    events.push_back(propSpent(vault, Act::kRobberCard, owner));
    events.push_back(event(kOwnSeat, vault.cell, Act::kRobbery, 0, 0, owner));
    events.push_back(event(kOwnSeat, vault.cell, Act::kGoldLost, price, Act::kRobbery, owner));
    events.push_back(event(owner, vault.cell, Act::kHouseLost, vault.cell, Act::kRobbery));
    events.push_back(event(kOwnSeat, vault.cell, Act::kPlotOccupied, vault.cell, Act::kRobbery));
    owned->second = {kOwnSeat, owned->second.level + 1};
    return Result::Ok;
}

/// Passing on a rival's house when the robber was offered still pays its rent.
bool isRentDue(const MonoPolyVault& vault) {
    const auto owned = vault.owned.find(vault.cell);
    return (vault.actionStatus & kRobberOffered) != 0 && owned != vault.owned.end() && owned->second.owner != kOwnSeat;
}

/// A throw at the temple leaves it without a prayer: the round ends there, and the throw opens the next. Only the
/// temple is passed by so: a plot or a rival's house, with its rent due, waits for its own decision.
Result passTemple(Sandbox& sandbox, MonoPolyVault& vault, std::vector<RICHMAN_ACTION_EVENT>& events) {
    const BoardCell* cell = cellOf(vault.cell);
    if (!cell || cell->type != kCellTypeTemple)
        return Result::WrongTiming;
    vault.actionStatus = 0;
    endTurn(vault, events);
    throwAndLand(sandbox, vault, events, nextThrow(vault));
    return Result::Ok;
}

void decide(Sandbox& sandbox, Session& session, MonoPolyVault& vault, const RichmanMoveBody& request) {
    constexpr bool kDecision = true;
    if (!vault.isPlaying())
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::NotJoined), kDecision);
    if (vault.userStatus != 1)
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, Result::WrongTiming), kDecision);
    std::vector<RICHMAN_ACTION_EVENT> events;
    vault.userStatus = 0;
    Result result = Result::Ok;
    const auto& decisions = sandbox.state<MonoPolyDecisions>().byAction;
    if (const auto taught = decisions.find(request.operation); taught != decisions.end())
        result = taught->second(session, vault, request, events);
    else if (request.operation == Act::kOccupy)
        result = occupy(vault, events);
    else if (request.operation == Act::kUpgradeHouse)
        result = raise(vault, request.param, events);
    else if (request.operation == Act::kFightBoss)
        result = fightBoss(vault, events);
    else if (request.operation == Act::kPayRent)
        result = payRent(vault, events);
    else if (request.operation == Act::kFightOwner)
        result = fightOwner(sandbox, vault, events);
    else if (request.operation == Act::kVip)
        result = useVip(vault, request.param, events);
    else if (request.operation == Act::kRobber)
        result = rob(vault, events);
    else if (request.operation == Act::kPass && isRentDue(vault))
        result = payRent(vault, events);
    else if (request.operation == Act::kThrow)
        result = passTemple(sandbox, vault, events);
    if (result != Result::Ok) {
        vault.userStatus = 1;
        return sendMonoPolyTurn(session, turnAnswer(vault, request, {}, result), kDecision);
    }
    // The cell's offers are settled; a throw past the temple has already made those of the cell it landed on.
    if (request.operation != Act::kThrow)
        vault.actionStatus = 0;
    endTurn(vault, events);
    sendMonoPolyTurn(session, turnAnswer(vault, request, std::move(events)), kDecision);
    for (const MonoPolyFollowUp& followUp : std::exchange(sandbox.state<MonoPolyDecisions>().followUps, {}))
        followUp(session);
    endGameIfDue(session, vault);
}

std::vector<RankAward> rankAwards() {
    return {{1, 1, {{Cash, 0, 500}}}, {2, 10, {{Cash, 0, 200}}}, {11, 100, {{Gold, 0, 20000}}}};
}

std::vector<RankAward> floorAwards() {
    return {{1, 1, {{Gold, 0, 5000}}}, {2, 5, {{Cash, 0, 100}}}};
}

MsgRichmanBossInfoRes bossOf(const MonoPolyVault& vault) {
    MsgRichmanBossInfoRes boss;
    boss.lineup.bossHeroId = kBossHero;
    // The lineup's places start as ten empty ones, which would leave no room for the guards.
    boss.lineup.cardDefIds.clear();
    boss.lineup.cardHps.clear();
    boss.lineup.cardSkillIds.clear();
    for (const auto& [card, hp] : kBossGuards) {
        boss.lineup.cardDefIds.push_back(card);
        boss.lineup.cardHps.push_back(hp);
        boss.lineup.cardSkillIds.push_back(0);
    }
    boss.bossMaxHp = vault.bossMaxHp;
    boss.bossHp = vault.bossHp;
    return boss;
}

} // namespace

MonoPolyVault& monoPolyOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<MonoPolyVault>();
}

void teachMonoPolyDecision(Sandbox& sandbox, int32_t action, MonoPolyDecision decision) {
    sandbox.state<MonoPolyDecisions>().byAction[action] = std::move(decision);
}

void followMonoPolyTurn(Sandbox& sandbox, MonoPolyFollowUp followUp) {
    sandbox.state<MonoPolyDecisions>().followUps.push_back(std::move(followUp));
}

void sendMonoPolyTurn(Session& session, const RichmanRoundBody& body, bool decision) {
    if (body.events.size() <= kEventsInOneAnswer && decision) {
        MsgRichmanRoundActionRes answer;
        static_cast<RichmanRoundBody&>(answer) = body;
        return session.send(answer);
    }
    MsgRichmanRoundRollRes answer;
    static_cast<RichmanRoundBody&>(answer) = body;
    if (body.events.size() <= kEventsInOneAnswer)
        return session.send(answer);
    session.sendInParts(answer, [&session, &answer] {
        StreamWriter writer;
        answer.toStream(writer);
        const std::span<const uint8_t> bytes = writer.getBytes();
        const size_t partSize = bytes.size() / kAnswerParts + 1;
        for (size_t part = 0; part < kAnswerParts; ++part) {
            MsgRichmanStringRes message;
            message.marker = part == 0                  ? BatchMarker::First
                             : part + 1 == kAnswerParts ? BatchMarker::Last
                                                        : BatchMarker::Middle;
            const size_t begin = std::min(part * partSize, bytes.size());
            const size_t end = std::min(begin + partSize, bytes.size());
            message.part.assign(reinterpret_cast<const char*>(bytes.data()) + begin, end - begin);
            session.send(message);
        }
    });
}

void answerMonoPoly(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) { player.state<MonoPolyVault>() = freshVault(); });
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::BoardGameTicket,
                                  [&sandbox](Session&, SandboxPlayer&, int32_t) { ++monoPolyOf(sandbox).tickets; });
    const auto vault = [&sandbox]() -> MonoPolyVault& { return monoPolyOf(sandbox); };
    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgRichmanSummaryReq&) {
        MsgRichmanSummaryRes summary;
        summary.startTime = vault().origin - kDay;
        summary.playEndTime = vault().origin + 3 * kDay;
        summary.endTime = vault().origin + 5 * kDay;
        session.send(summary);
    });
    server.on([](Session& session, const MsgRichmanAwardCfgReq&) {
        MsgRichmanAwardCfgRes table;
        table.rankAwards = rankAwards();
        table.floorAwards = floorAwards();
        session.send(table);
    });
    server.on([vault](Session& session, const MsgRichmanInfoReq&) { session.send(standing(vault())); });
    server.on([vault](Session& session, const MsgRichmanMapInfoReq&) { session.send(boardOf(vault())); });
    server.on([vault](Session& session, const MsgRichmanEnterMapReq&) {
        MonoPolyVault& state = vault();
        MsgRichmanEnterMapRes answer;
        if (state.isPlaying())
            answer.result = Result::WrongFloor;
        else if (state.tickets <= 0)
            answer.result = Result::NoTicket;
        else if (state.deckHero <= 0 || state.deckCards.empty())
            answer.result = Result::NoDeck;
        if (answer.result == Result::Ok) {
            --state.tickets;
            enterBoard(state);
        }
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgRichmanBossInfoReq&) { session.send(bossOf(vault())); });
    server.on([vault](Session& session, const MsgRichmanCellBossRefreshReq&) {
        // A fresh boss at full health, for the price; the boss answer that follows shows it.
        MonoPolyVault& state = vault();
        if (state.isPlaying() && state.gold >= kBossRefreshCost) {
            state.gold -= kBossRefreshCost;
            state.bossHp = state.bossMaxHp;
        }
        session.send(MsgRichmanCellBossRefreshRes{});
        session.send(bossOf(state));
    });
    server.on([vault](Session& session, const MsgRichmanSetGroupReq& request) {
        MonoPolyVault& state = vault();
        const bool known =
            state.bagHeroes.contains(request.heroId) &&
            std::ranges::all_of(request.cardIds, [&state](int16_t id) { return state.bagCards.contains(id); });
        if (known) {
            state.deckHero = request.heroId;
            state.deckCards = request.cardIds;
        }
        MsgRichmanCardGroup deck;
        deck.heroId = static_cast<int16_t>(state.deckHero);
        deck.cardIds = state.deckCards;
        session.send(deck);
    });
    server.on([&sandbox, vault](Session& session, const MsgRichmanRoundRollReq& request) {
        roll(sandbox, session, vault(), request);
    });
    server.on([&sandbox, vault](Session& session, const MsgRichmanRoundActionReq& request) {
        decide(sandbox, session, vault(), request);
    });
    // The give-up shares its id with its answer, whose class the protocol's registry makes of either.
    server.on([vault](Session& session, const MsgRichmanSurrenderRes&) {
        MonoPolyVault& state = vault();
        MsgRichmanSurrenderRes answer;
        if (!state.isPlaying()) {
            answer.result = Result::NotJoined;
        } else {
            state.mapId = 0;
            state.planId = 0;
            state.owned.clear();
            state.rivals.clear();
            state.isJailed = false;
        }
        session.send(answer);
    });
    server.on([](Session& session, const MsgRichmanCombatInitInfoReq&) { session.send(MsgRichmanCombatInitInfo{}); });
    server.on([vault](Session& session, const MsgRichmanSupplementaryCards&) {
        MonoPolyVault& state = vault();
        MsgRichmanSupplementaryCardsRes answer;
        if (state.claimTime > TimeUtil::getNowTimeStamp()) {
            answer.result = Result::WrongTiming;
            return session.send(answer);
        }
        constexpr int32_t kReplacementCards[] = {101, 201};
        MsgRichmanItemPromp given;
        for (const int32_t defId : kReplacementCards) {
            state.bagCards[state.nextInstance++] = defId;
            given.rewards.push_back({CardVariant, defId, 1});
        }
        state.claimTime = TimeUtil::getNowTimeStamp() + kDay;
        answer.result = Result::Ok;
        session.send(answer);
        session.send(given);
    });
}

} // namespace qf
