#pragma once

#include "game/activity/model/ActivityConfig.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Packs.h"
#include "protocol/messages/Trader.h"
#include "protocol/messages/Welfare.h"
#include "protocol/records/Ranking.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// What the activity handler keeps of the player's daily rewards, paid offers and festivals, one record a feature. A
// record's defaults are the player's state before the server has spoken, so forgetting the player assigns `{}`.

namespace qf {

/// The kind of activity that the server reports a state for, and the states it reports.
using E_ACTIVITY_STATE_TYPE = int32_t;
using E_ACTIVITY_STATE_VALUE = int32_t;

/// One prize of a preview list, as the shared preview box shows it.
using AwardBagPreviewItem = _AwardBagPreviewItem;

struct SignInState {
    int32_t month = 0;            ///< 1 to 12.
    std::vector<KEY_VAL> rewards; ///< A reward kind and its id or amount, a day each.
    int32_t signedDays = 0;
    /// The server's byte, kept as it came: not 0 once today's sign-in is done. No sign-in is offered until the server
    /// has told the count.
    uint8_t signedToday = 1;
    int32_t result = 0;
};

struct EnergyState {
    std::vector<MsgSysEnergyInfoRes::Gift> slots;
    int32_t takenIndex = 0;
    int32_t takenAmount = 0;
};

struct MoneyTreeState {
    ClientMoneyTreeInfo info;
    std::string lastWinnerName;
    int32_t lastWinnerAmount = 0;
};

struct OnlineBoxState {
    int32_t level = 0;
    int64_t endTime = 0; ///< On the server's clock.
};

struct LuckyBagState {
    int32_t value = 0; ///< Only kept.
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t price = 0; ///< In dragon coins.
    std::vector<RewardItem> prizes;
    std::vector<AwardBagPreviewItem> preview;
};

/// The daily rewards: sign-in, boons, timed energy, the money tree, the online boxes and the lucky bag.
struct DailyRewardState {
    SignInState signIn;
    std::array<int32_t, 3> boonValues{};
    EnergyState energy;
    MoneyTreeState moneyTree;
    OnlineBoxState onlineBox;
    LuckyBagState luckyBag;
};

/// A money box's milestone: a fill ratio and its text, already translated.
struct MoneyBoxMilestone {
    int32_t ratio = 0; ///< In ten-thousandths of the full cash.
    int32_t value = 0;
    std::string text;
};

struct MONEY_BOX_INFO {
    enum Status : int32_t { NotBought = 0, Filling = 1, Opened = 2 };

    int32_t boxType = 0;
    std::vector<int32_t> productIds; ///< The recharge orders that fill it.
    int32_t baseCash = 0;
    int32_t fullCash = 0;
    int32_t loginTaskCash = 0; ///< The configuration does not carry it.
    int32_t starTaskCash = 0;
    int32_t chargeTaskCash = 0; ///< In hundredths.
    std::vector<MoneyBoxMilestone> milestones;
    int32_t currentCash = 0;
    int32_t status = NotBought;
    std::string name;
    std::string storeIcon;
    std::string closedPicture;
    std::string openPicture;
    std::string spriteName;
    std::vector<AwardBagPreviewItem> preview;
};

struct MoneyBoxState {
    std::map<int32_t, MONEY_BOX_INFO> boxes; ///< By box kind.
    int64_t endTime = 0;
    bool configAsked = false;
};

struct TraderState {
    bool configReceived = false;
    /// The multiples of favour rewards while an order celebrates, and on the first order.
    int32_t celebrateMultiple = 0;
    int32_t firstOrderMultiple = 0;
    std::vector<MsgMysteryCfgRes::FavorLevel> favorLevels;
    int32_t bonusBase = 0;
    std::vector<KEY_VAL> favorBonuses;
    int32_t favor = 0;
    /// Non-zero once the player has bought an order, and the first order's multiple no longer applies.
    int32_t firstOrderUsed = 1;
    int32_t stage = 4;
    int32_t favorTrend = 0;
    std::vector<SC_MYSTERY_ORDER> orders;
    std::map<int32_t, SC_MYSTERY_ORDER_ADDITION> limits; ///< By order id.
};

/// What a rebate totals: the player's recharges, or their spending.
enum class E_CASH_AWARD_TYPE : int32_t { Recharge = 0, Consumption = 1 };

struct REBATE_AWARD_INFO_tag {
    int32_t tierId = 0;
    bool claimed = false;
    int32_t progress = 0;
    int32_t target = 0;
    std::vector<RewardItem> rewards;

    bool isClaimable() const { return !claimed && progress >= target; }
};

struct REBATE_INFO_tag {
    E_CASH_AWARD_TYPE kind = E_CASH_AWARD_TYPE::Recharge;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    std::vector<REBATE_AWARD_INFO_tag> tiers;
};

struct RECHARGE_REBATE_AWARD_INFO_tag {
    enum State : int32_t { Claimable = 0, Claimed = 1, NotReached = 2 };

    int32_t tierId = 0;
    std::string productId;
    int32_t state = NotReached;
    std::string price;
    std::vector<RewardItem> rewards;
};

struct RECHARGE_REBATE_INFO_tag {
    /// The server has answered: before that nothing is known of the rebate, whether it runs least of all.
    bool isKnown = false;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    std::vector<RECHARGE_REBATE_AWARD_INFO_tag> tiers;
    std::vector<std::string> texts;
};

struct DAILY_OFF_INFO_tag {
    bool flag = false;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t totalLimit = 0; ///< Below 1: unlimited.
    int32_t totalSold = 0;
    int32_t personalLimit = 0;
    int32_t personalBought = 0;
    int32_t price = 0;
    int32_t discountPercent = 0; ///< The price paid, in percent of the full price.
    std::vector<RewardItem> rewards;
};

struct ConsumeRankingState {
    int64_t rankingStart = 0;
    int64_t awardStart = 0;
    int64_t awardEnd = 0;
    int32_t spent = 0;
    int32_t ownRank = 0;
    bool awardTaken = false;
    std::vector<RankAward> rankAwards;
    std::vector<TowerUserRankInfo> rankList;
};

/// The paid offers: money boxes, the trader, the rebates, the consumption ranking and the daily offer.
struct PaidOfferState {
    MoneyBoxState moneyBoxes;
    TraderState trader;
    REBATE_INFO_tag rebate;
    RECHARGE_REBATE_INFO_tag rechargeRebate;
    DAILY_OFF_INFO_tag dailyOff;
    ConsumeRankingState consume;
};

struct EVENT_PIECE_RANK_tag {
    std::string name;
    int32_t rank = 0; ///< 1 is the best.
    int32_t level = 0;
    int32_t pieceCount = 0;
    int32_t portraitId = 0;
};

struct FestivalState {
    int32_t pieceDefId = 0;
    int32_t pieceKind = 0; ///< A reward kind: the hero kinds show a hero.
    int32_t festival = 0;  ///< Which festival decorates the lobby.
    int64_t rankStart = 0;
    int64_t rankEnd = 0;
    int64_t festivalStart = 0;
    int64_t festivalEnd = 0;
    int32_t festivalId = 0;
    int32_t questValue = 0;
    std::vector<FestivalMultiCfg::MultiQuest> quests;
    int32_t claimedMask = 0;
    int32_t ownPieceCount = 0;
    int32_t ownRank = -1;
    std::vector<EVENT_PIECE_RANK_tag> ranking;
    std::vector<FestivalPieceCount> serverPieces;
    std::vector<FestivalPieceCount> ownPieces;
};

struct CrossPromotionState {
    int64_t startTime = 0;
    int64_t endTime = 0;
    std::vector<ActivityConfig::ZT_Reward> tasks;
};

} // namespace qf
