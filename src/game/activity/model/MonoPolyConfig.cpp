/*
 * Loads the board game's tables from one XML file and answers lookups on them: props, house
 * levels, floor costs and the maps with their cells. initialize() fills everything in one pass,
 * and the getters then hand out pointers into those containers, which hold only until the next
 * load. Houses and floor costs are stored by the floor where they begin to apply, so a lookup
 * falls back to the nearest lower row. Cells link to each other by index, and the path functions
 * follow these links.
 */
#include "game/activity/model/MonoPolyConfig.h"

#include "base/StringBuilder.h"
#include "base/Translate.h"
#include "base/XmlTable.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/RewardKinds.h"
#include "game/social/model/HandlerChat.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace qf {

namespace {

constexpr char kFile[] = "configs/RichmanCfg.xml";
/// However a board declares its cells, no more are looked for than this.
constexpr int32_t kCellSearchLimit = 1'000'000;

struct PropLook {
    int32_t type;
    std::string_view icon;
    std::string_view nameKey;
};

// Type 1 and types 31 to 34 have no look here, so their rows get no icon, name or description from
// this table.
constexpr std::array kPropLooks{
    PropLook{2, "formal_icon_a590", "E_RICHMAN_PROPERTY_DICE_CONTROL"},
    PropLook{3, "formal_icon_a588", "E_RICHMAN_PROPERTY_DICE_THREE"},
    PropLook{4, "formal_icon_a592", "E_RICHMAN_PROPERTY_MOVE"},
    PropLook{5, "formal_icon_a589", "E_RICHMAN_PROPERTY_GUN"},
    PropLook{6, "formal_icon_a591", "E_RICHMAN_PROPERTY_HANDCUFFS"},
    PropLook{7, "formal_icon_a587", "E_RICHMAN_PROPERTY_ILLEGAL"},
    PropLook{8, "formal_icon_a580", "E_RICHMAN_PROPERTY_VIP"},
    PropLook{9, "formal_icon_a593", "E_RICHMAN_PROPERTY_ROBBER"},
};

/// The types that the table holds a row of: the props and the board actions that share their numbering.
constexpr std::array kPropRanges{std::pair{1, 9}, std::pair{31, 34}};

/// By player id; 0 repeats the first colour.
constexpr std::array<std::string_view, MonoPolyConfig::kLastPlayer + 1> kOwnerColours{"red", "red", "green", "bule",
                                                                                      "yellow"};

// Guards the colour lookup in houseIcon, which indexes the array with the owner unchecked.
bool isPlayer(int32_t owner) {
    return owner >= MonoPolyConfig::kOwnPlayer && owner <= MonoPolyConfig::kLastPlayer;
}

// The owner must have passed isPlayer. Owner 2 at level 3 gives "green_builing_03"; the level is
// padded to two digits to match the icon names.
std::string houseIcon(int32_t owner, int32_t level) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", level);
    return formatText("#0_builing_#1", kOwnerColours[static_cast<size_t>(owner)], std::string_view(number));
}

/// The key of the highest floor not above `floor`, or null.
template <class Floors>
const typename Floors::mapped_type* floorAtOrBelow(const Floors& floors, int32_t floor) {
    // upper_bound finds the first floor above the one asked for, so the row before it is the
    // wanted one. With rows for floors 1, 5 and 10, floor 7 gives row 5, floor 10 gives row 10,
    // and floor 0 gives null.
    auto found = floors.upper_bound(floor);
    if (found == floors.begin())
        return nullptr;
    return &std::prev(found)->second;
}

/// The element whose name is the pattern with "#0" as that number: a house level's or a cell's.
XmlField numbered(const XmlRow& row, std::string_view pattern, int number) {
    return row.field(formatText(pattern, number).c_str());
}

} // namespace

MonoPolyConfig::PropItem_Cfg::PropItem_Cfg(int32_t type, int32_t count) : type(type), count(count) {
    for (const PropLook& look : kPropLooks) {
        if (look.type != type)
            continue;
        icon = std::string(look.icon);
        name = tr(look.nameKey);
        // The description's key is built from the name's key, so a new prop needs both texts, such
        // as E_RICHMAN_PROPERTY_GUN and E_RICHMAN_PROPERTY_GUN_DESC.
        desc = tr(formatText("#0_DESC", look.nameKey));
    }
}

std::string MonoPolyConfig::MonoPolyBlock_Cfg::getIcon(int32_t level, int32_t owner) const {
    using namespace MonoPolyCellType;
    // Level 0 stands for the cell's own house level; another value overrides it.
    if (level == 0)
        level = houseLevel;
    switch (cellType) {
    case kStart: return "formal_icon_a605";
    case kHousePlot:
        // The owner passed in goes before the one stored in the cell. Only if neither is a player
        // does the plot show as a billboard.
        if (isPlayer(owner))
            return houseIcon(owner, level);
        if (isPlayer(ownerUser))
            return houseIcon(ownerUser, level);
        return "monopoly_billboard";
    case kMonster: return "icon_maze_monster";
    case kPrison: return "formal_icon_a603";
    case kChest: return "icon_maze_chest4";
    // The cell's parameter tells the two shops apart; whatever is not the prop shop gets the other
    // icon.
    case kShop: return cellParam == kPropShop ? "formal_icon_a602" : "formal_icon_a604";
    case kBoss: return "monopoly_boss";
    case kTemple: return "monopoly_temple";
    case kTimeTunnel: return "formal_icon_a601";
    case kGodBuilding: return "formal_icon_a606";
    default: return {};
    }
}

bool MonoPolyConfig::initialize() {
    // The hook and the reward texts are registered before the file is opened, so they stand even
    // if loading fails. They look the prop up at each call and keep no pointer, so a reload cannot
    // leave them with a stale row.
    HandlerChat::getInstance()->hooks.setBoardGameDebug = [](bool on) { getInstance()->debug = on; };
    RewardKinds::getInstance()->supply({ERewardItemType::MonopolyProp},
                                       {.name =
                                            [](int id) {
                                                const PropItem_Cfg* prop = getInstance()->getPropItem(id);
                                                return prop ? prop->name : std::string();
                                            },
                                        .icon =
                                            [](int id) {
                                                const PropItem_Cfg* prop = getInstance()->getPropItem(id);
                                                return prop ? prop->icon : std::string();
                                            }});
    const XmlTable table(kFile);
    // Returning before anything is cleared keeps the tables of an earlier load.
    if (!table)
        return false;
    for (MonoPolyMap_Cfg& map : maps)
        map.cells.clear();
    // readMaps only appends, so without this a second load would list each map twice. The other
    // readers clear their own containers.
    maps.clear();
    readGlobal(table.section("Global"));
    readHouses(table);
    readFloors(table);
    readMaps(table);
    fillProps();
    return true;
}

void MonoPolyConfig::terminate() {
    // Taken back so that the chat no longer switches the debug flag once this table has ended.
    HandlerChat::getInstance()->hooks.setBoardGameDebug = nullptr;
    ConfigTable::terminate();
}

void MonoPolyConfig::readGlobal(const XmlRow& global) {
    global.readFields("InitCardCount", InitCardCount, "InitHeroCount", InitHeroCount, "MaxBagCard", MaxBagCard,
                      "MaxBagHero", MaxBagHero, "FreeTickets", FreeTickets, "FreeTicketIntervalTime",
                      FreeTicketIntervalTime, "ShopRefreshTime", ShopRefreshTime, "ShopRefreshCost", ShopRefreshCost);
    global.readFields("UserTempleFloor", UserTempleFloor, "CellBossRefreshCost", CellBossRefreshCost,
                      "UserTempleCostRate", UserTempleCostRate);
    // The drop id is needed only here, to resolve the temple's award into a list for display.
    // DefineConfig therefore has to hold its gifts before this table loads; an id it does not find
    // leaves the preview empty.
    int32_t templeAwardDropId = 0;
    global.readFields("ClientTempleAwardDropId", templeAwardDropId);
    templeAwardPreview.clear();
    if (const auto* gift = DefineConfig::getInstance()->getGiftInfoById(templeAwardDropId)) {
        for (const DefineConfig::GiftItem& item : gift->items)
            templeAwardPreview.push_back({static_cast<int32_t>(item.kind), item.id, item.count});
    }
}

void MonoPolyConfig::readHouses(const XmlRow& root) {
    houses.clear();
    for (const XmlRow& row : root.rows("FloorHouseCfg")) {
        int32_t floor = 0;
        row.readFields("Floor", floor);
        std::map<int32_t, Hourse_Cfg> levels;
        // One row holds all levels of a floor, told apart by the number at the end of the field's
        // name: level 2 reads LvUpCost2, HouseRacket2 and so on.
        for (int level = 1; level <= kHouseLevels; ++level) {
            Hourse_Cfg house{.floor = floor, .level = level};
            numbered(row, "LvUpCost#0", level).read(house.LvUpCost);
            numbered(row, "HouseRacket#0", level).read(house.HouseRacket);
            numbered(row, "SellPrice#0", level).read(house.SellPrice);
            numbered(row, "MonsterDropId#0", level).read(house.MonsterDropId);
            numbered(row, "ForceBuy#0", level).read(house.ForceBuy);
            levels.emplace(level, house);
        }
        // A second row for the same floor replaces the first with all its levels.
        houses[floor] = std::move(levels);
    }
}

void MonoPolyConfig::readFloors(const XmlRow& root) {
    floorMaps.clear();
    for (const XmlRow& row : root.rows("FloorMapCfg")) {
        int32_t floor = 0;
        row.readFields("Floor", floor);
        // A repeated floor is read into the same entry, unlike in readHouses, where the later row
        // takes the place of the earlier one.
        FloorMap_Cfg& cost = floorMaps[floor];
        cost.Floor = floor;
        row.readFields("PrisionMoney", cost.PrisionMoney, "TempleCostMoney", cost.TempleCostMoney, "BOSSAwardDropId",
                       cost.BOSSAwardDropId, "BOSSHurtAwardMoney", cost.BOSSHurtAwardMoney, "HouseOccupy",
                       cost.HouseOccupy, "MonsterAwardDropId", cost.MonsterAwardDropId);
    }
}

void MonoPolyConfig::readMaps(const XmlRow& root) {
    for (const XmlRow& row : root.rows("RichmanMap")) {
        MonoPolyMap_Cfg map;
        row.readFields("MapID", map.MapID, "planID", map.planID, "ActTimes", map.ActTimes, "CellNums", map.CellNums,
                       "HouseWinRacketFreeRate", map.HouseWinRacketFreeRate, "UserNpcWinMoneyRateBase",
                       map.UserNpcWinMoneyRateBase, "UserNpcWinMoneyRateRange", map.UserNpcWinMoneyRateRange);
        row.readFields("GodBuildRate", map.GodBuildRate, "ItemshopDropID", map.ItemshopDropID, "CardshopDropID",
                       map.CardshopDropID);
        // Cells are numbered from 1 without gaps, since the first number that has no cellIndex
        // ends the search. A map that declares 0 cells or fewer gets none. The number n is only
        // the place in the row; cellIndex is what the links and lookups use.
        for (int n = 1; map.CellNums > 0 && n <= kCellSearchLimit; ++n) {
            MonoPolyBlock_Cfg cell;
            if (!numbered(row, "cellIndex#0", n).read(cell.cellIndex))
                break;
            numbered(row, "cellType#0", n).read(cell.cellType);
            numbered(row, "ForwardType#0", n).read(cell.ForwardType);
            numbered(row, "PreCell#0", n).read(cell.PreCell);
            numbered(row, "NextCell#0", n).read(cell.NextCell);
            numbered(row, "ForkCell#0", n).read(cell.ForkCell);
            numbered(row, "cellParam#0", n).read(cell.cellParam);
            // The first cell with a given index is kept and a repeat is dropped. Repeats do not
            // count towards CellNums: with 3 cells declared and the indices 1, 1, 2, 3, the search
            // goes on to the fourth entry.
            map.cells.try_emplace(cell.cellIndex, cell);
            if (static_cast<int64_t>(map.cells.size()) >= map.CellNums)
                break;
        }
        maps.push_back(std::move(map));
    }
}

void MonoPolyConfig::fillProps() {
    props.clear();
    for (const auto& [first, last] : kPropRanges) {
        // Both ends are included, so the ranges give 9 and 4 rows. These rows describe a type, not
        // something held, hence the count of 0.
        for (int32_t type = first; type <= last; ++type)
            props.insert_or_assign(type, PropItem_Cfg(type, 0));
    }
}

const MonoPolyConfig::PropItem_Cfg* MonoPolyConfig::getPropItem(int32_t type) const {
    return findRow(props, type);
}

// A floor below the lowest row gets that lowest row, so null means that there are no rows at all.
// With rows for floors 5 and 10, floor 2 gives row 5 and floor 12 gives row 10.
const MonoPolyConfig::FloorMap_Cfg* MonoPolyConfig::getFloorMapCfg(int32_t floor) const {
    if (floorMaps.empty())
        return nullptr;
    const FloorMap_Cfg* row = floorAtOrBelow(floorMaps, floor);
    return row ? row : &floorMaps.begin()->second;
}

// Unlike getFloorMapCfg, this has no fallback for a floor below the lowest row and gives null
// there. The level is matched exactly, from 1 to kHouseLevels.
const MonoPolyConfig::Hourse_Cfg* MonoPolyConfig::getHourse(int32_t level, int32_t floor) const {
    const auto* levels = floorAtOrBelow(houses, floor);
    return levels ? findRow(*levels, level) : nullptr;
}

// A map is known by both ids together, as one map id may occur under several plans. If a pair
// repeats, the first in the file is found.
const MonoPolyConfig::MonoPolyMap_Cfg* MonoPolyConfig::getMap(int32_t mapId, int32_t planId) const {
    for (const MonoPolyMap_Cfg& map : maps) {
        if (map.MapID == mapId && map.planID == planId)
            return &map;
    }
    return nullptr;
}

const MonoPolyConfig::MonoPolyBlock_Cfg* MonoPolyConfig::getBlock(int32_t mapId, int32_t planId,
                                                                  int32_t cellIndex) const {
    const MonoPolyMap_Cfg* map = getMap(mapId, planId);
    return map ? findRow(map->cells, cellIndex) : nullptr;
}

// Gives at most one cell: the branch in ForkCell is not listed, even where the cell has one. An
// unknown map or cell gives an empty list.
std::vector<int32_t> MonoPolyConfig::getNextBlock(int32_t mapId, int32_t planId, int32_t cellIndex) const {
    const MonoPolyBlock_Cfg* cell = getBlock(mapId, planId, cellIndex);
    return cell ? std::vector{cell->NextCell} : std::vector<int32_t>();
}

std::vector<int32_t> MonoPolyConfig::getPrevBlock(int32_t mapId, int32_t planId, int32_t cellIndex) const {
    const MonoPolyBlock_Cfg* cell = getBlock(mapId, planId, cellIndex);
    return cell ? std::vector{cell->PreCell} : std::vector<int32_t>();
}

std::vector<int32_t> MonoPolyConfig::getMovePath(int32_t from, int32_t to, int32_t mapId, int32_t planId,
                                                 bool forward) const {
    const MonoPolyMap_Cfg* map = getMap(mapId, planId);
    return map ? movePath(map->cells, from, to, forward) : std::vector<int32_t>();
}

// Follows the links cell by cell and returns the route with both ends in it. On a chain 1, 2, 3,
// 4, going forward from 2 to 4 gives 2, 3, 4. The route can end without reaching the target, so a
// caller that depends on it must look at the last entry.
std::vector<int32_t> MonoPolyConfig::movePath(const std::map<int32_t, MonoPolyBlock_Cfg>& cells, int32_t from,
                                              int32_t to, bool forward) {
    std::vector<int32_t> path;
    const MonoPolyBlock_Cfg* cell = findRow(cells, from);
    // Standing still gives an empty path, not one that holds the starting cell.
    if (from == to || !cell)
        return path;
    // A fork is taken only when the move starts on it. A fork passed on the way is crossed along
    // NextCell, as the loop below does not look at ForkCell.
    int32_t step = forward ? (cell->ForkCell != 0 ? cell->ForkCell : cell->NextCell) : cell->PreCell;
    while (true) {
        path.push_back(step);
        cell = findRow(cells, step);
        // The size check ends a walk round a closed loop that the target is not on. A link to a
        // cell that is not in the map ends it as well, with that index already in the path.
        if (path.size() >= cells.size() || step == to || !cell)
            break;
        step = forward ? cell->NextCell : cell->PreCell;
    }
    // The start is added last so that the check above counts steps only. On a ring of 4 cells that
    // never meets the target, the walk takes 4 steps and the result has 5 entries, the start at
    // both ends.
    path.insert(path.begin(), from);
    return path;
}

} // namespace qf
