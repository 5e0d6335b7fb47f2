#pragma once

#include "game/activity/model/MonoPolyConfig.h"
#include "game/common/model/InstanceRecords.h"
#include "protocol/messages/BoardGame.h"
#include "protocol/messages/BoardGameRewards.h"
#include "protocol/records/Ranking.h"
#include "protocol/records/SecretShopSlot.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// What the activity handler keeps of the board-game event: the player's standing and bag, the board being played, the
// events of a turn still to be shown, and the shops.

namespace qf {

/// The board actions that a request names, and the props whose types share the numbering.
namespace MonoPolyAction {
constexpr int32_t kNone = 0;
constexpr int32_t kRoll = 1;
constexpr int32_t kDiceControl = 2;
constexpr int32_t kUpgradeHouse = 31;
constexpr int32_t kFightOwner = 32;
constexpr int32_t kPayRent = 34;
constexpr int32_t kFightBoss = 35;
constexpr int32_t kTempleRoll = 36;
constexpr int32_t kRobber = 37;
constexpr int32_t kOccupy = 38;
constexpr int32_t kPayBail = 39;
constexpr int32_t kFightPrison = 40;
/// What a board decision is charged in: gold, not a prop.
constexpr bool costsGold(int32_t action) {
    return action == kPayRent || action == kRobber;
}
} // namespace MonoPolyAction

/// The kinds of the events of a turn: the server's, then those that the client adds to show them.
namespace MonoPolyEvent {
constexpr int32_t kGoldGained = 1;
constexpr int32_t kGoldLost = 2;
constexpr int32_t kCardGained = 3;
constexpr int32_t kCardLost = 4;
constexpr int32_t kPropGained = 5;
constexpr int32_t kPlotOccupied = 6;
constexpr int32_t kPrison = 8;
constexpr int32_t kHeroGained = 10;
constexpr int32_t kTimeTunnel = 11;
constexpr int32_t kGodBuilding = 12;
constexpr int32_t kDice = 41;
constexpr int32_t kSentBack = 42;
constexpr int32_t kPassStart = 43;
constexpr int32_t kHouseRaised = 44;
constexpr int32_t kPropSpent = 45;
constexpr int32_t kFight = 46;
constexpr int32_t kFightReplay = 48;
constexpr int32_t kAllGoldLost = 49;
constexpr int32_t kCellChanged = 50;
constexpr int32_t kHeroLost = 51;
constexpr int32_t kHouseLost = 52;
constexpr int32_t kBoxOpened = 53;
constexpr int32_t kMystery = 54;
constexpr int32_t kMoved = 55;
constexpr int32_t kTempleAward = 57;
constexpr int32_t kRent = 58;
constexpr int32_t kRobbery = 59;
constexpr int32_t kBail = 60;
constexpr int32_t kFightWithReplay = 61;
constexpr int32_t kBossHurt = 62;

constexpr int32_t kCellChange = 101;
constexpr int32_t kTokenChange = 102;
constexpr int32_t kGameOver = 103;
constexpr int32_t kRunMarker = 104;
constexpr int32_t kListEnd = 105;
constexpr int32_t kTempleVisit = 108;
constexpr int32_t kTempleReward = 109;
constexpr int32_t kTimeTunnelTip = 111;
constexpr int32_t kFreeDiceTip = 112;
} // namespace MonoPolyEvent

/// Seats at the board: the own player's is always the first.
constexpr int16_t kOwnMonoPolyUser = 1;

/// The board being played, as the server last told it, with the table's cells and the floor's costs copied in.
struct MONOPOLY_MAP_tag {
    int32_t MapID = 0; ///< 0 or less: no board.
    int32_t planID = 0;
    int32_t currRound = 0;
    int32_t currCell = 0;
    int32_t userStatus = 0; ///< 1: the server waits for a decision on the current cell.
    int32_t ActionStatus = 0;
    std::vector<int16_t> excludedUsers;
    std::vector<RichmanUserInfo> players; ///< The first is the own player, 1.
    int32_t OptType = 0;
    int16_t targetUser = 0;
    int32_t param = 0;
    std::map<int32_t, MonoPolyConfig::MonoPolyBlock_Cfg> cells;
    int32_t ActTimes = 0;
    int32_t CellNums = 0;
    int32_t HouseWinRacketFreeRate = 0;
    int32_t UserNpcWinMoneyRateBase = 0;
    int32_t UserNpcWinMoneyRateRange = 0;
    bool mapReady = false;
    int32_t PrisionMoney = 0;
    int32_t TempleCostMoney = 0;
    int32_t HouseOccupy = 0;
    int32_t bossMaxHp = 0;
    int32_t bossHp = 0;
    static constexpr int32_t kDefaultGodBuildRate = 100;
    int32_t GodBuildRate = kDefaultGodBuildRate;
    std::map<int32_t, int32_t> freeDice; ///< Free throws earned by doubles, by player.

    /// The cell's entry, or null for one that is not on the board.
    const MonoPolyConfig::MonoPolyBlock_Cfg* findCell(int32_t index) const {
        const auto cell = cells.find(index);
        return cell == cells.end() ? nullptr : &cell->second;
    }
};

/// The bits of a board request's progress.
namespace MonoPolyState {
constexpr int32_t kSent = 1;
constexpr int32_t kAnswered = 16;
constexpr int32_t kPlaying = 32;
constexpr int32_t kReadyToPlay = kSent | kAnswered;
} // namespace MonoPolyState

struct MonoPolyEventState {
    /// At most this many lobby shop slots are kept.
    static constexpr size_t kLobbyShopSlots = 20;

    int32_t monoPolyState = 0;
    int64_t monoPolyStartTime = 0;
    int64_t monoPolyRewardTime = 0;
    int64_t monoPolyEndTime = 0;
    int32_t monoPolyScore = 0;
    int32_t monoPolyRank = 0;
    int32_t monoPolyFloor = 0;
    int32_t monoPolyTickets = 0;
    int64_t monoPolyTicketTime = 0;
    int64_t monoPolyClaimTime = 0;
    int32_t groupHero = -1;
    std::vector<int32_t> groupCards;
    std::map<int32_t, int32_t> bagCards;  ///< Instance to definition.
    std::map<int32_t, int32_t> bagHeroes; ///< Instance to definition.
    std::vector<SC_CARDINFO_EX> bagCardInfos;
    std::vector<SC_HEROINFO_EX> bagHeroInfos;
    std::vector<MonoPolyConfig::PropItem_Cfg> propBag;
    std::vector<TowerUserRankInfo> rankList;
    std::vector<RankAward> rankRewards;
    std::vector<RankAward> floorRewards;
    std::deque<RICHMAN_ACTION_EVENT> eventQueue; ///< Oldest first.
    int64_t lobbyShopTime = 0;
    std::vector<SecretShopSlot> lobbyShop;
    int32_t merchantBought = 0; ///< Bit i: goods i is bought.
    int64_t merchantTime = 0;
    std::vector<RICHMAN_SHOP_ITEM> merchantGoods;
    /// A turn answer that comes in parts, as received so far.
    std::string stringBuffer;
    /// The boss was asked for by a map load, whose answer the board waits for to load, whatever the cell.
    bool bossAskedByMapLoad = false;
};

} // namespace qf
