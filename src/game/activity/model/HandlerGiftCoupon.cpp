/*
 * Keeps the client's picture of a timed gift-box event and answers questions about it against the
 * server's clock. Requests only send; the onMsg handlers store what comes back and then dispatch
 * an event, so a listener reads state that is already updated. The phase getters depend on the
 * times from the main info answer and, for each ranking, on its stored reward end. Ranking 0 is
 * special: its record also carries the event score, and its flag and phases follow other rules
 * than those of the other two. One reward cutoff, m_maxRewardRank, is shared by all rankings.
 */
#include "game/activity/model/HandlerGiftCoupon.h"

#include "base/Saturating.h"
#include "game/common/model/DefineConfig.h"
#include "game/common/model/Prompts.h"
#include "game/role/model/HandlerRole.h"
#include "net/HandlerHeartbeat.h"
#include "protocol/messages/PeachHouse.h"

#include <algorithm>
#include <limits>

namespace qf {

namespace {

// Empty records for the getters that return a reference: a bad index or a missing row still gives
// them something that outlives the call.
const WQXReward kNoReward{};
const WQXUserBetScoreInfo kNoUser{};
const GiftRankData kNoRanking{};

// The floor of 1 is applied last, so it wins over both the count and the configured limit. With a
// limit of 50, a count of 70 gives 50 and a count of 0 gives 1. A result of 1 therefore does not
// prove that anything is held; ask getGiftItemCount or canCompose for that.
int capOpenCount(int count) {
    return std::max(1, std::min(count, DefineConfig::getInstance()->GiftMaxOpenCount));
}

} // namespace

HandlerGiftCoupon* HandlerGiftCoupon::getInstance() {
    static HandlerGiftCoupon instance;
    return &instance;
}

int64_t HandlerGiftCoupon::now() {
    return HandlerHeartbeat::getInstance()->getServerTime();
}

bool HandlerGiftCoupon::initialize() {
    subscribe(&HandlerGiftCoupon::onMsgGiftMainInfoResult);
    subscribe(&HandlerGiftCoupon::onMsgGiftItemChange);
    subscribe(&HandlerGiftCoupon::onMsgGiftBoxExchange);
    subscribe(&HandlerGiftCoupon::onMsgGiftUseItemResult);
    subscribe(&HandlerGiftCoupon::onMsgGiftRankInfoResult);
    subscribe(&HandlerGiftCoupon::onMsgRankAwardCfgResult);
    subscribe(&HandlerGiftCoupon::onMsgGiftGetRewardResult);
    return true;
}

// reset() keeps the event's times and the reward cutoff, so they are cleared here separately.
void HandlerGiftCoupon::terminate() {
    unsubscribeAll();
    clearAllEvents();
    reset();
    m_startTime = m_endTime = m_settleEndTime = m_rankRewardEndTime = 0;
    m_state = m_maxRewardRank = 0;
}

bool HandlerGiftCoupon::reset() {
    // The event's times and the box and ranking tab last chosen stay: they belong to the event, not to the player.
    m_giftItems.clear();
    // A fresh record sets rankKey back to 0, which lets the next ranking answer count as the same
    // list whatever its key is. The award tiers go too and have to be requested again.
    for (GiftRankData& ranking : m_rankings)
        ranking = GiftRankData{};
    return true;
}

bool HandlerGiftCoupon::requestGiftMainInfo() {
    return sendMessage(MsgPeachHouseInfoReq());
}

bool HandlerGiftCoupon::requestGiftExchange(int productTypeId, int count) {
    MsgPHExchangeGiftBoxReq request;
    request.giftTypeId = productTypeId;
    request.count = count;
    return sendMessage(request);
}

bool HandlerGiftCoupon::requestGiftUseItem(int typeId, int count) {
    MsgPHUseItemReq request;
    request.itemId = typeId;
    request.count = count;
    return sendMessage(request);
}

bool HandlerGiftCoupon::requestGiftRankCfg(int rankingIndex) {
    MsgPHRankRewardCfgReq request;
    request.board = static_cast<uint8_t>(rankingIndex);
    return sendMessage(request);
}

bool HandlerGiftCoupon::requestGiftRankInfo(int rankingIndex) {
    MsgPHRankInfoReq request;
    request.board = static_cast<uint8_t>(rankingIndex);
    return sendMessage(request);
}

bool HandlerGiftCoupon::requestGiftGetRewardInfo() {
    return sendMessage(MsgPHGetRewardReq());
}

// The pointer leads into m_giftItems, so it must not be kept: a main info answer, a reset or a
// newly added item can invalidate it.
const KEY_VAL* HandlerGiftCoupon::getGiftItemByType(int typeId) const {
    const auto found = std::ranges::find(m_giftItems, typeId, &KEY_VAL::key);
    return found == m_giftItems.end() ? nullptr : &*found;
}

int HandlerGiftCoupon::getGiftItemCount(int typeId) const {
    const KEY_VAL* item = getGiftItemByType(typeId);
    return item ? item->value : 0;
}

// The count is the new total, not a difference. The score type is diverted to ranking 0 and never
// enters the item list. An item that drops to 0 keeps its entry with the value 0, while an unknown
// item with 0 is not added.
void HandlerGiftCoupon::setGiftItemCount(int typeId, int count) {
    if (typeId == kScoreItemType) {
        m_rankings[0].selfScore = count;
        return;
    }
    const auto found = std::ranges::find(m_giftItems, typeId, &KEY_VAL::key);
    if (found != m_giftItems.end())
        found->value = count;
    else if (count != 0)
        m_giftItems.push_back({typeId, count});
}

void HandlerGiftCoupon::setSelectTypeId(int typeId) {
    m_selectTypeId = typeId;
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_SELECT_BOX);
}

int HandlerGiftCoupon::getSelectIndex() const {
    constexpr int kBoxesPerSeries = 10;
    // The last digit picks the page: 2003 % 10 is 3, so page 2. With nothing selected the id is 0
    // and the sum gives -1, which is raised to page 0.
    return std::max(0, m_selectTypeId % kBoxesPerSeries - 1);
}

int HandlerGiftCoupon::getExchangeMaxCount(int typeId) const {
    return capOpenCount(getGiftItemCount(typeId));
}

// The scarcest ingredient decides. If a box takes 2 of one and 3 of another, and 9 and 10 are
// held, these allow 4 and 3 boxes, so the answer is 3 before the cap. A box without a formula, or
// with an empty one, gets the floor of 1.
int HandlerGiftCoupon::getGiftBoxExchangeMaxCount(int productTypeId) const {
    const GiftCouponConfig* config = GiftCouponConfig::getInstance();
    const auto* formula = config->getGiftFormulaByTypeId(productTypeId);
    if (!formula || formula->ingredients.empty())
        return capOpenCount(0);
    int fewest = std::numeric_limits<int>::max();
    for (const auto& ingredient : formula->ingredients) {
        // An ingredient that the gift table does not know counts as none held, which pulls the
        // result down to the floor; canCompose skips such an ingredient instead.
        const int held = config->getGiftInfoByTypeId(ingredient.itemId) ? getGiftItemCount(ingredient.itemId) : 0;
        // A box takes `count` of each ingredient, so only whole boxes are offered.
        fewest = std::min(fewest, ingredient.count > 0 ? held / ingredient.count : held);
    }
    return capOpenCount(fewest);
}

bool HandlerGiftCoupon::holdsIngredient(const GiftCouponConfig::Ingredient& ingredient, int count) const {
    const int held = getGiftItemCount(ingredient.itemId);
    // The product is taken in 64 bits because a large count times the formula's number can pass
    // the 32-bit range. An ingredient of which none is held fails even if the formula asks for 0.
    return held > 0 && int64_t{held} >= int64_t{count} * ingredient.count;
}

bool HandlerGiftCoupon::canCompose(int productTypeId, int count) const {
    const GiftCouponConfig* config = GiftCouponConfig::getInstance();
    const auto* formula = config->getGiftFormulaByTypeId(productTypeId);
    if (!formula)
        return true;
    return std::ranges::all_of(formula->ingredients, [&](const GiftCouponConfig::Ingredient& ingredient) {
        return !config->getGiftInfoByTypeId(ingredient.itemId) || holdsIngredient(ingredient, count);
    });
}

int64_t HandlerGiftCoupon::getRemainGiftCouponEndTime() const {
    return std::max<int64_t>(0, saturatingSub(m_endTime, now()));
}

// The kind is only checked for its range; the three valid kinds share one answer. The end is
// tested before the switch, so a finished event gives -1 even when it is closed. The start second
// itself still counts as not started.
int HandlerGiftCoupon::isGiftCouponStart(int kind) const {
    constexpr int kKinds = 3;
    if (kind < 0 || kind >= kKinds)
        return 0;
    const int64_t time = now();
    if (time >= m_endTime)
        return -1;
    return time > m_startTime && m_state == kOpenState ? 1 : 0;
}

int64_t HandlerGiftCoupon::getRemainGiftRankRewardEndTime(int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return 0;
    return std::max<int64_t>(0, saturatingSub(m_rankings[rankingIndex].rewardEndTime, now()));
}

// This spans the whole stretch from the event's start to the ranking's reward end, the running
// time included; isGiftRankRewardStart tells the two phases apart.
bool HandlerGiftCoupon::isGiftRankRewardOpen(int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return false;
    const int64_t time = now();
    return time > m_startTime && time < m_rankings[rankingIndex].rewardEndTime && m_state == kOpenState;
}

int HandlerGiftCoupon::isGiftRankRewardStart(int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return 0;
    const int64_t time = now();
    const GiftRankData& ranking = m_rankings[rankingIndex];
    // Rankings 1 and 2 have no rewarding phase here: they are live until their own end while the
    // flag is set, and over otherwise.
    if (rankingIndex != 0)
        return time < ranking.rewardEndTime && ranking.rankFlag != 0 ? 0 : -1;
    if (time >= ranking.rewardEndTime)
        return -1;
    // The end second still belongs to the live phase, so ranking 0 turns to rewarding one second
    // later. If the event is closed by then, it stays at 0.
    if (time <= m_endTime)
        return 0;
    return m_state == kOpenState ? 1 : 0;
}

// The index is only validated; the times are the event's own. With the end at 1000 and settling
// until 1060, second 999 gives -2, 1000 gives -1, 1060 gives 0 and 1061 gives 1.
int HandlerGiftCoupon::getGiftRankEndingTime(int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return 0;
    const int64_t time = now();
    if (time < m_endTime)
        return -2;
    if (time < m_settleEndTime)
        return -1;
    return time == m_settleEndTime ? 0 : 1;
}

int HandlerGiftCoupon::getRewardState(int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return 0;
    const int64_t time = now();
    const GiftRankData& ranking = m_rankings[rankingIndex];
    if (time >= ranking.rewardEndTime || time <= m_endTime)
        return -1;
    // The cutoff is the one that getMaxHaveRewardRank stored last, whichever ranking it was called
    // for.
    return ranking.selfRank > 0 && ranking.selfRank <= m_maxRewardRank ? 1 : 0;
}

// Not a plain getter: it also stores the result as the cutoff that getRewardState uses. It reads
// the last tier only, so it relies on the tiers being ordered by rank.
int HandlerGiftCoupon::getMaxHaveRewardRank(int rankingIndex) {
    if (!isRanking(rankingIndex))
        return 0;
    const auto& rewards = m_rankings[rankingIndex].rewards;
    m_maxRewardRank = rewards.empty() ? 0 : rewards.back().rankTo;
    return m_maxRewardRank;
}

const WQXReward& HandlerGiftCoupon::getGiftRankAwardItemData(int rank, int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return kNoReward;
    // Both bounds belong to the tier. With tiers 1 to 1, 2 to 3 and 4 to 10, rank 3 gets the
    // second; rank 11 gets the empty reward.
    for (const WQXReward& row : m_rankings[rankingIndex].rewards)
        if (row.rankFrom <= rank && rank <= row.rankTo)
            return row;
    return kNoReward;
}

const WQXUserBetScoreInfo& HandlerGiftCoupon::getRankUserInfo(int position, int rankingIndex) const {
    if (!isRanking(rankingIndex))
        return kNoUser;
    const auto& users = m_rankings[rankingIndex].users;
    if (position < 1 || position > static_cast<int>(users.size()))
        return kNoUser;
    return users[position - 1];
}

int HandlerGiftCoupon::getRankUserInfoCount(int rankingIndex) const {
    return isRanking(rankingIndex) ? static_cast<int>(m_rankings[rankingIndex].users.size()) : 0;
}

const GiftRankData& HandlerGiftCoupon::getRanking(int rankingIndex) const {
    return isRanking(rankingIndex) ? m_rankings[rankingIndex] : kNoRanking;
}

void HandlerGiftCoupon::onMsgGiftMainInfoResult(const MsgPeachHouseInfoRes& info) {
    m_startTime = info.startTime;
    m_endTime = info.endTime;
    m_settleEndTime = info.endTime + kSettleSeconds;
    // Derived here once, so it moves only when a new main info answer arrives.
    m_rankRewardEndTime = info.rankRewardEndTime;
    // Ranking 0's reward end is held twice: the member is the source from which each later ranking
    // answer fills the record again.
    m_rankings[0].rewardEndTime = info.rankRewardEndTime;
    m_state = info.open;
    m_rankings[0].selfScore = info.ownScore;
    m_giftItems = info.giftItems;
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_MAIN_INFO);
}

void HandlerGiftCoupon::onMsgGiftItemChange(const MsgPHItemChange& change) {
    setGiftItemCount(change.itemType, change.count);
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_ITEM_CHANGE);
}

// No counts change here; they follow through onMsgGiftItemChange or the next main info.
void HandlerGiftCoupon::onMsgGiftBoxExchange(const MsgPHExchangeGiftBoxRes&) {
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_BOX_EXCHANGE);
}

void HandlerGiftCoupon::onMsgGiftUseItemResult(const MsgPHUseItemRes& answer) {
    if (answer.result == PlainResult::Ok)
        dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_ITEM_USE);
}

void HandlerGiftCoupon::onMsgGiftRankInfoResult(const MsgPHRankInfoRes& answer) {
    const int index = answer.board;
    if (!isRanking(index) || answer.listMode == RankPageBody::Mode::Unchanged)
        return;
    GiftRankData& stored = m_rankings[index];
    // The new record is built aside. The tiers come in a message of their own, so they are moved
    // over from the old record, or replacing it below would lose them.
    GiftRankData ranking{.rankKey = answer.listKey,
                         .selfRank = answer.myRank,
                         .selfScore = answer.myScore,
                         .rankFlag = static_cast<uint8_t>(answer.rewardTaken ? 1 : 0),
                         .rewardEndTime = stored.rewardEndTime,
                         .users = answer.rows,
                         .rewards = std::move(stored.rewards)};

    const bool sameList = stored.rankKey == answer.listKey || stored.rankKey == 0;
    // The phase is read from the stored record, which still has its old flag and end time. A list
    // under a new key, or one no longer live, keeps the order and ranks that the server sent.
    if (sameList && isGiftRankRewardStart(index) == 0) {
        // The list may be older than the own score: put the own row where that score places it.
        const int64_t playerId = HandlerRole::getInstance()->getPlayerId();
        const auto own = std::ranges::find(ranking.users, playerId, &WQXUserBetScoreInfo::playerId);
        if (own != ranking.users.end())
            own->score = answer.myScore;
        // With rows of 90, 70 and 50, the last being the player's own, and an own score of 80, the
        // own row moves to second place and selfRank becomes 2. A player who is not in the list
        // keeps the server's rank. Rows with equal scores have no fixed order among themselves.
        std::ranges::sort(ranking.users, std::greater{}, &WQXUserBetScoreInfo::score);
        int32_t position = 0;
        for (WQXUserBetScoreInfo& row : ranking.users) {
            row.rank = ++position;
            if (row.playerId == playerId)
                ranking.selfRank = row.rank;
        }
    }

    // The answer gives seconds left for rankings 1 and 2, so they are turned into a point in
    // server time that the getters can compare with now().
    ranking.rewardEndTime = index == 0 ? m_rankRewardEndTime : now() + answer.secondsLeft;
    stored = std::move(ranking);
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_RANK_INFO);
}

void HandlerGiftCoupon::onMsgRankAwardCfgResult(const MsgPHRankRewardCfgRes& answer) {
    const int index = answer.board;
    if (!isRanking(index))
        return;
    auto& rewards = m_rankings[index].rewards;
    // An appending answer continues the tiers already stored; any other replaces them.
    if (answer.append)
        rewards.insert(rewards.end(), answer.tiers.begin(), answer.tiers.end());
    else
        rewards = answer.tiers;
    // The cutoff is taken from ranking 0 again whichever ranking these tiers belong to.
    getMaxHaveRewardRank(0);
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_RANK_AWARD_CFG);
}

void HandlerGiftCoupon::onMsgGiftGetRewardResult(const MsgPHGetRewardRes& answer) {
    // The next ranking answer overwrites this mark with the server's own word on whether the
    // reward was taken.
    if (answer.result == PlainResult::Ok)
        m_rankings[0].rankFlag = 1;
    dispatchEvent(HandlerGiftCouponEvent::ACT_GIFT_RANK_GET_AWARD);
}

} // namespace qf
