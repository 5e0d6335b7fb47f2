#pragma once

#include "game/common/model/ConfigTable.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qf {

class XmlRow;

/// The kinds of board cell that the event's code tells apart.
namespace MonoPolyCellType {
constexpr int32_t kStart = 1;
constexpr int32_t kHousePlot = 2;
constexpr int32_t kMonster = 3;
constexpr int32_t kPrison = 4;
constexpr int32_t kChest = 5;
constexpr int32_t kBlank = 6;
constexpr int32_t kShop = 7;
constexpr int32_t kBoss = 8;
constexpr int32_t kTemple = 9;
constexpr int32_t kTimeTunnel = 10;
constexpr int32_t kGodBuilding = 11;
/// The `cellParam` of a shop cell that sells props; any other sells cards.
constexpr int32_t kPropShop = 1;
} // namespace MonoPolyCellType

/// The board-game event's table: its limits and prices, the houses and costs of each floor, the boards with their
/// cells and links, and the props. Read once at start; the handler copies a board's cells and changes only its copy.
class MonoPolyConfig : public ConfigTable<MonoPolyConfig> {
public:
    QF_RTTI(MonoPolyConfig, IBaseConfig);

    /// The players of a board: 0 none, 1 the own player, 2 to 4 the rivals.
    static constexpr int32_t kNoOwner = 0;
    static constexpr int32_t kOwnPlayer = 1;
    static constexpr int32_t kLastPlayer = 4;
    static constexpr int32_t kHouseLevels = 5;

    /// One house level of one floor.
    struct Hourse_Cfg {
        int32_t floor = 0;
        int32_t level = 0;
        int32_t LvUpCost = 0;    ///< Gold to raise the house to this level.
        int32_t HouseRacket = 0; ///< Rent that a visitor pays.
        int32_t SellPrice = 0;
        int32_t ForceBuy = 0; ///< What the robber pays to take the house over.
        int32_t MonsterDropId = 0;
    };

    /// The costs of one floor.
    struct FloorMap_Cfg {
        int32_t Floor = 0;
        int32_t PrisionMoney = 0; ///< Bail.
        int32_t BOSSAwardDropId = 0;
        int32_t BOSSHurtAwardMoney = 0;
        int32_t MonsterAwardDropId = 0;
        int32_t TempleCostMoney = 0;
        int32_t HouseOccupy = 0; ///< Price of occupying a free plot.
    };

    /// One cell of a board. Owner and house level change only on the handler's copy.
    struct MonoPolyBlock_Cfg {
        int32_t ownerUser = kNoOwner;
        int32_t houseLevel = 1;
        int32_t cellIndex = 0; ///< Equal to its key.
        int32_t cellType = 0;
        int32_t ForwardType = 0;
        int32_t cellParam = 0;
        int32_t PreCell = 0;
        int32_t NextCell = 0;
        int32_t ForkCell = 0; ///< 0 when the cell has no branch.

        /// The picture of the cell; a level of 0 means its own. An owner outside 1 to 4 counts as none.
        std::string getIcon(int32_t level, int32_t owner) const;
    };

    /// One board. `MapID` and `planID` name it together: a floor may have several plans.
    struct MonoPolyMap_Cfg {
        int32_t MapID = 0;
        int32_t planID = 0;
        int32_t ActTimes = 0;
        int32_t CellNums = 0; ///< As the board declares; `cells.size()` is what was read.
        int32_t HouseWinRacketFreeRate = 0;
        int32_t UserNpcWinMoneyRateBase = 0;
        int32_t UserNpcWinMoneyRateRange = 0;
        int32_t GodBuildRate = 0;
        int32_t ItemshopDropID = 0;
        int32_t CardshopDropID = 0;
        std::map<int32_t, MonoPolyBlock_Cfg> cells;
    };

    /// A prop and, in the player's bag, how many are held.
    struct PropItem_Cfg {
        PropItem_Cfg() = default;
        /// Icon and texts from the fixed list of props; "null" and no texts for another type.
        PropItem_Cfg(int32_t type, int32_t count);

        int32_t type = 0; ///< E_RICHMAN_PROPERTY_TYPE
        int32_t count = 0;
        std::string icon = "null";
        std::string name; ///< Translated.
        std::string desc; ///< Translated.
    };

    struct TempleAward {
        int32_t type = 0;
        int32_t id = 0;
        int32_t count = 0;
    };

    bool initialize() override;
    void terminate() override;

    const PropItem_Cfg* getPropItem(int32_t type) const;
    /// The row of the highest floor not above `floor`, or of the lowest floor when all are above it.
    const FloorMap_Cfg* getFloorMapCfg(int32_t floor) const;
    /// That level in the house table of the highest floor not above `floor`.
    const Hourse_Cfg* getHourse(int32_t level, int32_t floor) const;
    const MonoPolyMap_Cfg* getMap(int32_t mapId, int32_t planId) const;
    /// Never adds a cell.
    const MonoPolyBlock_Cfg* getBlock(int32_t mapId, int32_t planId, int32_t cellIndex) const;
    /// The next (or previous) cell along the board; the branch is not followed. Empty for a missing board or cell.
    std::vector<int32_t> getNextBlock(int32_t mapId, int32_t planId, int32_t cellIndex) const;
    std::vector<int32_t> getPrevBlock(int32_t mapId, int32_t planId, int32_t cellIndex) const;
    /// The cells that a token visits on that board, start and end included; see `movePath`.
    std::vector<int32_t> getMovePath(int32_t from, int32_t to, int32_t mapId, int32_t planId, bool forward) const;

    /// The walk from one cell to another: forward it takes the start cell's branch, if it has one, and then the next
    /// cells; backward the previous ones. It stops at `to`, at a cell the board lacks (which it keeps), or after as
    /// many steps as the board has cells, so a ring never loops. Empty when there is nowhere to go.
    static std::vector<int32_t> movePath(const std::map<int32_t, MonoPolyBlock_Cfg>& cells, int32_t from, int32_t to,
                                         bool forward);

    const std::vector<MonoPolyMap_Cfg>& getMaps() const { return maps; }
    const std::vector<TempleAward>& getTempleAwardPreview() const { return templeAwardPreview; }

    // The global values, with the defaults of a file that does not give them.
    int32_t MaxBagCard = 50;
    int32_t MaxBagHero = 10;
    int32_t FreeTickets = 5;
    int32_t FreeTicketIntervalTime = 3600;
    int32_t ShopRefreshTime = 600;
    int32_t ShopRefreshCost = 100;
    int32_t UserTempleCostRate = 10;
    int32_t UserTempleFloor = 1000;
    int32_t CellBossRefreshCost = 1000;
    int32_t InitCardCount = 0;
    int32_t InitHeroCount = 0;

    /// Set by the chat's debug command.
    bool debug = false;

private:
    void readGlobal(const XmlRow& global);
    void readHouses(const XmlRow& root);
    void readFloors(const XmlRow& root);
    void readMaps(const XmlRow& root);
    void fillProps();

    std::vector<MonoPolyMap_Cfg> maps;
    std::map<int32_t, PropItem_Cfg> props;
    std::map<int32_t, std::map<int32_t, Hourse_Cfg>> houses;
    std::map<int32_t, FloorMap_Cfg> floorMaps;
    std::vector<TempleAward> templeAwardPreview;
};

} // namespace qf
