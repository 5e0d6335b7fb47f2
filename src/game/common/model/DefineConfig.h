#pragma once

#include "game/common/model/ConfigTable.h"
#include "protocol/records/Common.h"
#include "protocol/records/Kinds.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qf {

class XmlRow;

/// The game-wide constants of define.xml, under the names of their elements, and its five companion files.
class DefineConfig : public ConfigTable<DefineConfig> {
public:
    QF_RTTI(DefineConfig, IBaseConfig);

    static constexpr int kDefaultGiftMaxOpenCount = 999;

    struct LANGE_CONFIG_tag {
        int langeId = 0;
        std::string langeName;
        std::string langeIcon;
        std::string langeBtn;
        std::string lobbyBtn;
        std::string langeFile;
        std::string fontFileDir;
    };

    struct GiftItem {
        ERewardItemType kind{};
        int id = 0; ///< For an amount, the amount again.
        int count = 1;
        int maxCount = 0; ///< Above 0 when the count is drawn from a range.

        bool operator==(const GiftItem&) const = default;
    };

    struct GIFT_INFO_tag {
        int m_iID = 0;
        std::vector<GiftItem> items;
        std::string m_desc; ///< A translation key.
    };

    struct MAZE_REWARD_tag {
        int MazeId = 0;
        int Power = 0;
        int GiftId = 0;
    };

    struct StarAward {
        int reqstars = 0;
        int awardId = 0;
        int giftId = 0;
    };

    struct MAP_AWARD_tag {
        int mapId = 0;
        std::vector<StarAward> awards;
    };

    struct COUNT_BUY_tag {
        E_NORMAL_BUY_TYPE BuyType{};
        int BuyTimes = 0; ///< The last purchase of the day that has this price.
        int VipCost = 0;
        int NormalCost = 0;
    };

    // Global
    int ZetaTauriRank1 = 0; ///< The levels that divide the tabs of the ranking.
    int ZetaTauriRank2 = 0;
    int ZetaTauriRank3 = 0;
    int ZetaTauriRank4 = 0;
    int ZetaTauriSweetLevReq = 0; ///< The level that allows sweeping.
    int ZetaTauriRefreshBuffShopTime = 0;
    int ZetaTauriRefreshBuffShopCost = 0;
    int ZetaTauriBuyScoreCost = 0;
    int ZetaTauriBuyScoreNum = 0;
    int robsearchmoney = 0;        ///< The gold that a search for someone to rob costs.
    int DisplayRewardCardStar = 0; ///< From this star on, a reward gets a box of its own.
    int DisplayRewardHeroStar = 0;
    int MinUserNameCharsCount = 0;
    int MaxUserNameCharsCount = 0;
    int MapSearchCostEnergy = 0;
    int ChgNameCost = 0;
    int EarnCoinRatingLvl = 0;
    int MazeControlDiceCost = 0;
    int StarTipMinLevel = 0; ///< The levels at which better cards are pointed out.
    int StarTipMaxLevel = 0;
    int CashToHonor = 10; ///< The honour that one unit of cash stands in for.
    int TowerAdTime = 0;  ///< Seconds by which the tower's notice comes early.
    int ProphesyFightCount = 0;
    int ProphesyFightEnergy = 0;
    int MagicBookMaxStar = 0;
    int WQXFinalNotice = 0;                          ///< The interval of the tournament finals' broadcast; 0 for none.
    int GiftMaxOpenCount = kDefaultGiftMaxOpenCount; ///< How many gift boxes open at once.
    std::vector<int> CardExpFactors;
    std::vector<int> CardSkillExpFactors;
    std::vector<int> CardSkillExpWreck;

    // Energy
    int AutoRecoverLimit = 0;      ///< Energy regenerates up to this.
    int AutoRecoveTime = 0;        ///< Seconds a step.
    int AutoRecoveEnergy = 0;      ///< Energy a step.
    int SysPresentEnergyLimit = 0; ///< A timed gift can be taken only below this.
    int SysPresentEnergy = 0;
    int SysPresentVipEnergy = 0;
    int BuyLimit = 0;
    int BuyEnergyValPer = 0;
    int BuyEnergyCostParam1 = 0; ///< The price of the first purchase.
    int BuyEnergyCostParam2 = 0; ///< What each purchase adds to it.
    int MaxEnergy = 0;
    int MazeMoveCostEnergy = 0;

    // From the server's global configuration
    int FiveStarFactor = 0;
    int OtherStarFactor = 0;

    /// Loads once: a later call answers true at once, whatever the first one found.
    bool initialize() override;

    /// The price of improving a maze chest from that level, and its currency.
    int getUpdateCostByLv(int chestLevel) const { return getChestPrice(chestLevel).cost; }
    money_type getUpdateCostTypeByLv(int chestLevel) const { return getChestPrice(chestLevel).money; }

    /// The daily limit; 0 for a type without one.
    int getMaxCountByType(E_NORMAL_BUY_TYPE type) const;
    /// The price of the day's nth purchase. Beyond the listed ones it stays at the highest.
    int getCostByTimes(E_NORMAL_BUY_TYPE type, int purchase, bool isVip) const;

    const GIFT_INFO_tag* getGiftInfoById(int id) const { return findRow(m_gifts, id); }
    /// The gift for the first recharge, or null.
    const GIFT_INFO_tag* getFirstGiftInfo() const { return m_firstGiftId ? getGiftInfoById(*m_firstGiftId) : nullptr; }
    /// The store's award table names it.
    void setFirstGiftId(std::optional<int> id) { m_firstGiftId = id; }
    const MAZE_REWARD_tag* getMazeRewardById(int id) const {
        return findRow(m_mazeRewards, &MAZE_REWARD_tag::MazeId, id);
    }
    const MAP_AWARD_tag* getMapAwardById(int mapId) const { return findRow(m_mapAwards, mapId); }
    /// The highest map that has awards.
    int getMapCount() const { return m_mapAwards.empty() ? 0 : m_mapAwards.rbegin()->first; }
    /// An unknown name gives the pool whose name sorts first; empty when there is none.
    const std::vector<RewardItem>& getRewardPool(std::string_view name) const;
    bool hasRewardPool(std::string_view name) const { return m_rewardPools.contains(name); }

    const std::vector<LANGE_CONFIG_tag>& getLanges() const { return m_languages; }
    /// An unknown id gives the first language.
    const LANGE_CONFIG_tag& getLange(int id) const;
    const std::vector<int>& getSpecialSignInDays() const { return m_specialSignInDays; }

    /// See RewardKinds and Currency.
    static std::string getRewardNameByKey(ERewardItemType kind, int id = 0);
    static std::string getRewardIconByKey(ERewardItemType kind, int id = 0);
    static std::string_view getMoneyPieceByType(money_type money);

    /// Appends the integers among the elements of a JSON value; false, with the list as it was, if it is no JSON.
    static bool initIntJsonArray(std::vector<int>& list, std::string_view json);

private:
    struct ChestPrice {
        int cost = 0;
        money_type money = money_type::Cash;
    };

    ChestPrice getChestPrice(int chestLevel) const;

    bool readDefines();
    void readGlobal(const XmlRow& section);
    void readEnergy(const XmlRow& section);
    bool readLanguages(const XmlRow& section);
    void readBuyLimits(const XmlRow& section);
    bool readSignInDays(const XmlRow& section);
    bool readGifts();
    bool readMazeRewards();
    bool readMapAwards();
    bool readBuyCosts();
    bool readRewardPools();

    bool m_isLoaded = false;
    std::optional<int> m_firstGiftId;
    std::vector<ChestPrice> m_chestPrices;
    std::vector<LANGE_CONFIG_tag> m_languages;
    std::map<E_NORMAL_BUY_TYPE, int> m_buyLimits;
    std::vector<int> m_specialSignInDays;
    std::map<int, GIFT_INFO_tag> m_gifts;
    std::vector<MAZE_REWARD_tag> m_mazeRewards;
    std::map<int, MAP_AWARD_tag> m_mapAwards;
    std::vector<COUNT_BUY_tag> m_buyCosts;
    std::map<std::string, std::vector<RewardItem>, std::less<>> m_rewardPools;
};

} // namespace qf
