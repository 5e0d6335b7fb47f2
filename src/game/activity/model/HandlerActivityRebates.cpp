// The rebates, claimed tier by tier, the consumption ranking and the daily offer.

#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/shop/model/HandlerRecharge.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Offers.h"

#include <algorithm>

namespace qf {
namespace {

using ConsumeResult = MsgConsumeGetAwardRes::Result;

// Rows for the refusals that have a text of their own, looked up by notifyConsume. Ok has no row
// because notifyConsume returns before the lookup. A code without a row is still told, but by the
// general text with its number, so a new server code works before it gets a row here.
constexpr ResultText<ConsumeResult> kConsumeRefusals[] = {
    {ConsumeResult::None, "CONSUME_C_RES_FAILE_NONE"},
    {ConsumeResult::Failed, "CONSUME_C_RES_FAIL"},
    {ConsumeResult::Closed, "CONSUME_C_RES_FAIL_CLOSE"},
    {ConsumeResult::ServerClosed, "CONSUME_C_RES_FAIL_SERVER_CLOSE"},
    {ConsumeResult::SystemError, "CONSUME_C_RES_FAIL_SYS"},
    {ConsumeResult::AlreadyClaimed, "CONSUME_C_RES_FAIL_GET"},
    {ConsumeResult::NoReward, "CONSUME_C_RES_FAIL_NO_REWARD"},
    {ConsumeResult::RewardTaken, "CONSUME_C_RES_FAIL_TAKE_REWARD"},
    {ConsumeResult::NotQualified, "CONSUME_C_RES_FAIL_NO_QUALIFICATIONS"},
};

/// A refused claim of a rebate tier: the server's code, shown as it stands in a plain notice.
void noticeClaimRefusal(PlainResult result) {
    announce(AmountTip{.type = TipType::Text, .amount = static_cast<int32_t>(result)});
}

// Asked anew on each call, so a change of player shows at the very next comparison with
// m_offersOwner.
int64_t presentPlayer() {
    return HandlerCommon::getInstance()->hooks.getPlayerId();
}

/// The value when it is the present player's, or else nothing.
template <class Value>
const Value& ifOwned(bool owned, const Value& value) {
    // Static because the function returns a reference: a local empty value would be gone by the
    // time the caller reads it. There is one such value for each type, shared by the calls that
    // find another owner.
    static const Value kNone{};
    return owned ? value : kNone;
}

} // namespace

// Only the handler is passed, so its parameter type decides which message it gets. A new answer of
// this group needs its line here as well as its handler.
void HandlerActivity::subscribeRebates() {
    subscribe(&HandlerActivity::onMsgRebateResult);
    subscribe(&HandlerActivity::onMsgRebateAwardResult);
    subscribe(&HandlerActivity::onMsgRechargeRebateResult);
    subscribe(&HandlerActivity::onMsgRechargeRebateAwardResult);
    subscribe(&HandlerActivity::onMsgDailyOffInfo);
    subscribe(&HandlerActivity::onMsgDailyOffBuy);
    subscribe(&HandlerActivity::onMsgConsumeSummaryRes);
    subscribe(&HandlerActivity::onMsgConsumeInfoRes);
    subscribe(&HandlerActivity::onMsgConsumeAwardCfgRes);
    subscribe(&HandlerActivity::onMsgConsumeGetAwardRes);
    subscribe(&HandlerActivity::onMsgConsumeRankListRes);
}

// Ties the three offers to the present player. The first answer after a change of player empties
// them and records the new owner; for the same player nothing happens. A handler must call this
// before it writes: called afterwards, it would wipe what was just stored.
void HandlerActivity::adoptOffers() {
    if (m_offersOwner == presentPlayer())
        return;
    m_offersOwner = presentPlayer();
    m_offers.rebate = {};
    m_offers.rechargeRebate = {};
    m_offers.dailyOff = {};
}

// Being const, it can't empty another player's data as adoptOffers does, so it compares the owner
// and gives an empty rebate until an answer for the present player has come. Otherwise the
// reference is to the live state, which the next answer rewrites.
const REBATE_INFO_tag& HandlerActivity::getRebate() const {
    return ifOwned(m_offersOwner == presentPlayer(), m_offers.rebate);
}

const RECHARGE_REBATE_INFO_tag& HandlerActivity::getRechargeRebate() const {
    return ifOwned(m_offersOwner == presentPlayer(), m_offers.rechargeRebate);
}

const DAILY_OFF_INFO_tag& HandlerActivity::getDailyOff() const {
    return ifOwned(m_offersOwner == presentPlayer(), m_offers.dailyOff);
}

bool HandlerActivity::requestRebate(E_CASH_AWARD_TYPE kind) {
    MsgCashAwardInfoReq request;
    request.awardType = static_cast<int32_t>(kind);
    return sendMessage(request);
}

bool HandlerActivity::requestRebateAward(E_CASH_AWARD_TYPE kind, int32_t index) {
    MsgGetCashAwardReq request;
    request.awardType = static_cast<int32_t>(kind);
    // The argument goes out as a tier's id, whereas the answer's mask is read by position in the
    // tier list.
    request.tierId = index;
    return sendMessage(request);
}

bool HandlerActivity::requestRechargeRebate() {
    return sendMessage(MsgCashShopAwardInfoReq{});
}

bool HandlerActivity::requestRechargeRebateAward(int32_t index) {
    MsgGetCashShopAwardReq request;
    request.tierId = index;
    return sendMessage(request);
}

bool HandlerActivity::requestDailyOff() {
    return sendMessage(MsgQueryConditionBuyInfo{});
}

bool HandlerActivity::requestDailyOffBuy(int32_t value) {
    MsgConditionBuyReq request;
    request.count = value;
    return sendMessage(request);
}

// With no rank awards stored, this starts a chain: the summary's answer asks for the award
// configuration, whose answer asks for the player's own figures, and these raise CONSUME_UPDATE.
// Once awards are stored, only the last step is repeated, and the times from the earlier summary
// are kept.
void HandlerActivity::requestConsumeSummary() {
    if (!isConsumeEnable())
        return;
    if (m_offers.consume.rankAwards.empty())
        sendMessage(MsgConsumeSummaryReq{});
    else
        requestConsumeInfo();
}

void HandlerActivity::requestConsumeAwardCfg() {
    sendMessage(MsgConsumeAwardCfgReq{});
}

void HandlerActivity::requestConsumeInfo() {
    sendMessage(MsgConsumeInfoReq{});
}

void HandlerActivity::requestConsumeRankList() {
    sendMessage(MsgConsumeRankListReq{});
}

void HandlerActivity::requestConsumeGetAward() {
    sendMessage(MsgConsumeGetAwardReq{});
}

bool HandlerActivity::isConsumeEnable() const {
    return isFeatureOn(Feature::Consume);
}

// Returns true when the code was a refusal, which has then already been told, so the caller only
// has to stop. Ok returns false and shows nothing.
bool HandlerActivity::notifyConsume(int32_t code) const {
    const auto result = static_cast<ConsumeResult>(code);
    if (result == ConsumeResult::Ok)
        return false;
    const std::string_view key = findResultKey(kConsumeRefusals, result);
    // Told in place, without sliding in.
    noticeText(key.empty() ? trMarkup("CONSUME_C_RES_FAIL_ERROR_#0", code) : trMarkup(key), {.slideIn = false});
    return true;
}

const RankAward* HandlerActivity::getConsumeRankAward(int32_t rank) const {
    return ActivityRules::findConsumeRankAward(m_offers.consume, rank);
}

// Worked out from the clock and the feature switch on each call, so the status can change without
// a message from the server.
int32_t HandlerActivity::getConsumeAwardStatus() const {
    return static_cast<int32_t>(ActivityRules::consumeAwardStatus(m_offers.consume, isConsumeEnable(), now()));
}

int32_t HandlerActivity::getConsumeSelfRank() const {
    return ActivityRules::consumeSelfRank(m_offers.consume);
}

void HandlerActivity::onMsgRebateResult(const MsgCashAwardInfoRes& message) {
    adoptOffers();
    REBATE_INFO_tag& rebate = m_offers.rebate;
    rebate.kind = static_cast<E_CASH_AWARD_TYPE>(message.awardType);
    rebate.beginTime = message.beginTime;
    rebate.endTime = message.endTime;
    rebate.tiers.clear();
    // Counted by index because the claimed mask goes by position in the list, not by tierId. The
    // total is the same for every tier and only the target differs: a total of 300 gives 300 of
    // 100 on one tier and 300 of 500 on the next.
    for (size_t index = 0; index < message.tiers.size(); ++index) {
        const SC_CashRewardItem& tier = message.tiers[index];
        rebate.tiers.push_back({.tierId = tier.tierId,
                                .claimed = ActivityRules::maskBit(message.claimedMask, index),
                                .progress = message.total,
                                .target = tier.condition,
                                .rewards = tier.rewards});
    }
    raise(HandlerActivityEvent::REBATE_UPDATE);
}

void HandlerActivity::onMsgRebateAwardResult(const MsgGetCashAwardRes& answer) {
    if (answer.result != PlainResult::Ok) {
        noticeClaimRefusal(answer.result);
        return;
    }
    adoptOffers();
    std::vector<REBATE_AWARD_INFO_tag>& tiers = m_offers.rebate.tiers;
    // The mask covers the whole list, so every tier is rewritten, not just the one claimed. This
    // relies on the tiers still standing in the order in which onMsgRebateResult stored them.
    for (size_t index = 0; index < tiers.size(); ++index)
        tiers[index].claimed = ActivityRules::maskBit(answer.claimedMask, index);
    raise(HandlerActivityEvent::REBATE_AWARD_UPDATE);
}

void HandlerActivity::onMsgRechargeRebateResult(const MsgCashShopAwardInfoRes& message) {
    // Must come before the first write. setRechargeRebateStates below adopts too, and if that were
    // the first call for a new player, it would empty the tiers and times filled in here.
    adoptOffers();
    RECHARGE_REBATE_INFO_tag& rebate = m_offers.rechargeRebate;
    rebate.isKnown = true;
    rebate.beginTime = message.beginTime;
    rebate.endTime = message.endTime;
    rebate.tiers.clear();
    const HandlerRecharge& store = *HandlerRecharge::getInstance();
    for (const SC_CashRewardItem& tier : message.tiers) {
        RECHARGE_REBATE_AWARD_INFO_tag& entry = rebate.tiers.emplace_back();
        entry.tierId = tier.tierId;
        // Here the tier's condition is a product number, not an amount to reach as in the other
        // rebate: 1006 becomes the product id "1006".
        entry.productId = std::to_string(tier.condition);
        entry.rewards = tier.rewards;
        // A product the store doesn't know leaves the price at its default. The price is looked up
        // only here, so it stays as it is until the next such answer.
        if (HandlerRecharge::RECHARGE_ORDER_INFO_tag order; store.getRechargeInfo(entry.productId, order))
            entry.price = HandlerRecharge::getProductPrice(order);
    }
    // Needs the tiers in place, since it walks the stored list.
    setRechargeRebateStates(message.boughtMask, message.claimedMask);
    rebate.texts = message.texts;
    raise(HandlerActivityEvent::RECHARGE_REBATE_UPDATE);
}

void HandlerActivity::onMsgRechargeRebateAwardResult(const MsgGetCashShopAwardRes& answer) {
    if (answer.result != PlainResult::Ok) {
        noticeClaimRefusal(answer.result);
        return;
    }
    setRechargeRebateStates(answer.boughtMask, answer.claimedMask);
    raise(HandlerActivityEvent::RECHARGE_REBATE_AWARD_UPDATE);
}

// Shared by the list's answer and the claim's answer. It adopts the offers itself, as the claim's
// handler relies on it for that.
void HandlerActivity::setRechargeRebateStates(int32_t reachedMask, int32_t claimedMask) {
    using Tier = RECHARGE_REBATE_AWARD_INFO_tag;
    adoptOffers();
    std::vector<Tier>& tiers = m_offers.rechargeRebate.tiers;
    for (size_t index = 0; index < tiers.size(); ++index) {
        // The reached bit is tested first, so a tier not reached is NotReached whatever its
        // claimed bit says. Reached and not claimed gives Claimable; both bits give Claimed.
        if (!ActivityRules::maskBit(reachedMask, index))
            tiers[index].state = Tier::NotReached;
        else
            tiers[index].state = ActivityRules::maskBit(claimedMask, index) ? Tier::Claimed : Tier::Claimable;
    }
}

void HandlerActivity::onMsgDailyOffInfo(const MsgConditionBuyInfo& message) {
    adoptOffers();
    // Replaces the whole offer, so nothing of an earlier one remains. The named fields have to
    // stay in the order of their declaration.
    m_offers.dailyOff = {.flag = message.open,
                         .beginTime = message.beginTime,
                         .endTime = message.endTime,
                         .totalLimit = message.stock,
                         .totalSold = message.sold,
                         .personalLimit = message.buyLimit,
                         .personalBought = message.bought,
                         .price = message.price,
                         .discountPercent = message.pricePercent,
                         .rewards = message.rewards};
    raise(HandlerActivityEvent::DAILY_OFF_INFO_UPDATE);
}

void HandlerActivity::onMsgDailyOffBuy(const MsgConditionBuyRes& answer) {
    using Result = MsgConditionBuyRes::Result;
    switch (answer.result) {
    case Result::Ok:
        adoptOffers();
        // Both counts are the server's totals and are set, not added, so the same answer arriving
        // twice changes nothing.
        m_offers.dailyOff.totalSold = answer.sold;
        m_offers.dailyOff.personalBought = answer.bought;
        break;
    case Result::SoldOut: notice("DAILY_OFF_SOLD_OUT"); return;
    default: break; // Only announced: the counts stay as they are.
    }
    raise(HandlerActivityEvent::DAILY_OFF_BUY_UPDATE);
}

// The awards start when the spending ends. No event is raised yet; that waits for
// onMsgConsumeInfoRes at the end of the chain.
void HandlerActivity::onMsgConsumeSummaryRes(const MsgConsumeSummaryRes& message) {
    ConsumeRankingState& consume = m_offers.consume;
    consume.rankingStart = message.startTime;
    consume.awardStart = message.spendEndTime;
    consume.awardEnd = message.endTime;
    requestConsumeAwardCfg();
}

void HandlerActivity::onMsgConsumeAwardCfgRes(const MsgConsumeAwardCfgRes& message) {
    // A list that isn't empty makes later calls of requestConsumeSummary skip the summary and this
    // configuration.
    m_offers.consume.rankAwards = message.rankAwards;
    requestConsumeInfo();
}

void HandlerActivity::onMsgConsumeInfoRes(const MsgConsumeInfoRes& message) {
    ConsumeRankingState& consume = m_offers.consume;
    consume.spent = message.cashSpent;
    consume.ownRank = message.rank;
    consume.awardTaken = message.rewardTaken != 0;
    raise(HandlerActivityEvent::CONSUME_UPDATE);
}

void HandlerActivity::onMsgConsumeRankListRes(const MsgConsumeRankListRes& message) {
    ConsumeRankingState& consume = m_offers.consume;
    // The list carries the player's rank too, which may differ from the stored one. With 12
    // stored, an answer of 9 raises CONSUME_UPDATE and then CONSUME_RANK; an answer of 12 raises
    // only CONSUME_RANK.
    if (message.myRank != consume.ownRank) {
        consume.ownRank = message.myRank;
        raise(HandlerActivityEvent::CONSUME_UPDATE);
    }
    consume.rankList = message.ranks;
    raise(HandlerActivityEvent::CONSUME_RANK);
}

void HandlerActivity::onMsgConsumeGetAwardRes(const MsgConsumeGetAwardRes& answer) {
    if (notifyConsume(static_cast<int32_t>(answer.result)))
        return;
    // Set here on success, without asking for the player's figures again. A refusal leaves the
    // flag as it was and raises no event.
    m_offers.consume.awardTaken = true;
    raise(HandlerActivityEvent::CONSUME_UPDATE);
}

} // namespace qf
