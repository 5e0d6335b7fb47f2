#pragma once

#include "game/activity/model/GiftCouponConfig.h"
#include "net/IMsgHandler.h"
#include "protocol/records/Common.h"
#include "protocol/records/RankPage.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qf {

struct MsgPeachHouseInfoRes;
struct MsgPHItemChange;
struct MsgPHExchangeGiftBoxRes;
struct MsgPHUseItemRes;
struct MsgPHRankInfoRes;
struct MsgPHRankRewardCfgRes;
struct MsgPHGetRewardRes;

struct HandlerGiftCouponEvent : Event<HandlerGiftCouponEvent> {
    QF_EVENT(ACT_GIFT_MAIN_INFO);
    QF_EVENT(ACT_GIFT_ITEM_CHANGE);
    /// After every compose answer, refused ones too.
    QF_EVENT(ACT_GIFT_BOX_EXCHANGE);
    /// After a box opened or a certificate exchanged.
    QF_EVENT(ACT_GIFT_ITEM_USE);
    QF_EVENT(ACT_GIFT_RANK_INFO);
    QF_EVENT(ACT_GIFT_RANK_AWARD_CFG);
    QF_EVENT(ACT_GIFT_SELECT_BOX);
    /// After every claim answer; a granted claim has set ranking 0's `rankFlag`.
    QF_EVENT(ACT_GIFT_RANK_GET_AWARD);
};

/// One of the event's rankings, as its last answer left it.
struct GiftRankData {
    int32_t rankKey = 0;  ///< 0 until an answer is stored.
    int32_t selfRank = 0; ///< From 1; 0 unranked.
    int32_t selfScore = 0;
    uint8_t rankFlag = 0; ///< Rankings 1 and 2: live while set. Ranking 0: the own reward was claimed.
    int64_t rewardEndTime = 0;
    std::vector<WQXUserBetScoreInfo> users;
    std::vector<WQXReward> rewards;
};

/// The gift-box event: the certificates and boxes held, the score, the times and the three rankings.
class HandlerGiftCoupon final : public IMsgHandler {
public:
    QF_RTTI(HandlerGiftCoupon, IMsgHandler);

    static constexpr int kRankingCount = 3;
    static constexpr int32_t kScoreItemType = 9999; ///< Not an item: the event score.
    static constexpr int64_t kSettleSeconds = 60;   ///< The ranking is settled this long after the end.
    static constexpr int32_t kOpenState = 1;

    static HandlerGiftCoupon* getInstance();

    bool initialize() override;
    void terminate() override;
    /// Forgets the items and the rankings; the event's times and the choices made in its boxes stay.
    bool reset() override;

    static bool requestGiftMainInfo();
    static bool requestGiftExchange(int productTypeId, int count);
    static bool requestGiftUseItem(int typeId, int count);
    static bool requestGiftRankCfg(int rankingIndex);
    static bool requestGiftRankInfo(int rankingIndex);
    static bool requestGiftGetRewardInfo();

    const KEY_VAL* getGiftItemByType(int typeId) const;
    /// The count held, or 0.
    int getGiftItemCount(int typeId) const;
    void setGiftItemCount(int typeId, int count);
    const std::vector<KEY_VAL>& getGiftItems() const { return m_giftItems; }

    void setSelectTypeId(int typeId);
    int getSelectTypeId() const { return m_selectTypeId; }
    /// The page of the selected box: boxes 2001 to 2005 are pages 0 to 4.
    int getSelectIndex() const;

    int getExchangeMaxCount(int typeId) const;
    /// Whole boxes only: each takes its formula's number of every ingredient.
    int getGiftBoxExchangeMaxCount(int productTypeId) const;
    /// Whether `count` boxes' share of the ingredient is held: some of it, and at least `count` x its number.
    bool holdsIngredient(const GiftCouponConfig::Ingredient& ingredient, int count) const;
    /// Whether every ingredient that the table knows is held for `count` boxes; true for a box without a formula.
    bool canCompose(int productTypeId, int count) const;

    int64_t getRemainGiftCouponEndTime() const;
    /// 1 running, 0 not yet (or closed), -1 over.
    int isGiftCouponStart(int kind) const;
    int64_t getRemainGiftRankRewardEndTime(int rankingIndex) const;
    bool isGiftRankRewardOpen(int rankingIndex) const;
    /// 0 live, 1 rewarding, -1 over.
    int isGiftRankRewardStart(int rankingIndex) const;
    /// -2 before the end, -1 while settling, 0 at the settled second, 1 after.
    int getGiftRankEndingTime(int rankingIndex) const;
    /// -1 outside the reward phase, 1 when the own rank is rewarded, else 0.
    int getRewardState(int rankingIndex) const;
    int getMaxHaveRewardRank(int rankingIndex);
    const WQXReward& getGiftRankAwardItemData(int rank, int rankingIndex) const;
    /// `position` counts from 1.
    const WQXUserBetScoreInfo& getRankUserInfo(int position, int rankingIndex) const;
    int getRankUserInfoCount(int rankingIndex) const;

    const GiftRankData& getRanking(int rankingIndex) const;
    int32_t getScore() const { return m_rankings[0].selfScore; }
    int64_t getStartTime() const { return m_startTime; }
    int64_t getEndTime() const { return m_endTime; }
    int32_t getMaxRewardRank() const { return m_maxRewardRank; }

    /// The tab last chosen in the rank list box, which keeps it here.
    int selectedRankIndex = 0;

private:
    static bool isRanking(int index) { return index >= 0 && index < kRankingCount; }
    static int64_t now();

    void onMsgGiftMainInfoResult(const MsgPeachHouseInfoRes& info);
    void onMsgGiftItemChange(const MsgPHItemChange& change);
    void onMsgGiftBoxExchange(const MsgPHExchangeGiftBoxRes& answer);
    void onMsgGiftUseItemResult(const MsgPHUseItemRes& answer);
    void onMsgGiftRankInfoResult(const MsgPHRankInfoRes& answer);
    void onMsgRankAwardCfgResult(const MsgPHRankRewardCfgRes& answer);
    void onMsgGiftGetRewardResult(const MsgPHGetRewardRes& answer);

    std::vector<KEY_VAL> m_giftItems;
    int64_t m_startTime = 0;
    int64_t m_endTime = 0;
    int64_t m_settleEndTime = 0;
    int64_t m_rankRewardEndTime = 0;
    int32_t m_state = 0;
    std::array<GiftRankData, kRankingCount> m_rankings;
    int32_t m_maxRewardRank = 0;
    int32_t m_selectTypeId = 0;
};

} // namespace qf
