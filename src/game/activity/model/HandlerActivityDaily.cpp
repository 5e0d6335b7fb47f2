// The daily rewards: the monthly sign-in, the boons, the timed energy, the money tree, the online boxes and the
// lucky bag. Their screens read the members; the handler only follows the server.

#include "base/Saturating.h"
#include "game/activity/model/ActivityRules.h"
#include "game/activity/model/HandlerActivity.h"
#include "game/common/model/Prompts.h"
#include "game/login/model/FeatureSwitches.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Welfare.h"

namespace qf {

// The handlers listed here store what the server sends and then raise an event for the screens.
// The requests below only send, so their effect shows when the matching handler runs.
void HandlerActivity::subscribeDailyRewards() {
    subscribe(&HandlerActivity::onMsgBoonInfo);
    subscribe(&HandlerActivity::onMsgSignInConfig);
    subscribe(&HandlerActivity::onMsgSignInCount);
    subscribe(&HandlerActivity::onMsgSignInResult);
    subscribe(&HandlerActivity::onMsgEnergyInfo);
    subscribe(&HandlerActivity::onMsgTakeEnergyResult);
    subscribe(&HandlerActivity::onMsgCashCowInfo);
    subscribe(&HandlerActivity::onMsgShakeResult);
    subscribe(&HandlerActivity::onMsgCashCowPlayerList);
    subscribe(&HandlerActivity::onMsgLuckyBagInfo);
    subscribe(&HandlerActivity::onMsgGetLuckyBag);
    subscribe(&HandlerActivity::onMsgDragonBroadcastPasv);
    subscribe(&HandlerActivity::onMsgOnlineAwardInfoResult);
    subscribe(&HandlerActivity::onMsgOnlineAwardGetResult);
}

bool HandlerActivity::requestSignInReward() {
    return sendMessage(MsgSignInReq{});
}

// The kind is cast without a check, so callers must pass a value of MsgReqGetBoon::Group.
bool HandlerActivity::requestGetBoon(int32_t kind, int32_t index) {
    MsgReqGetBoon request;
    request.group = static_cast<MsgReqGetBoon::Group>(kind);
    request.index = index;
    return sendMessage(request);
}

// Claims all open level rewards in a single request: kAllOpenRewards takes the place of a reward's
// index.
bool HandlerActivity::getAllReward() {
    return requestGetBoon(static_cast<int32_t>(MsgReqGetBoon::Group::Level), MsgReqGetBoon::kAllOpenRewards);
}

bool HandlerActivity::requestEnergyList() {
    return sendMessage(MsgSysEnergyInfoReq{});
}

bool HandlerActivity::requestTakeEnergy(int32_t slot) {
    MsgTakeSysEnergyReq request;
    request.giftIndex = slot;
    return sendMessage(request);
}

bool HandlerActivity::requestCashCowInfo() {
    return sendMessage(MsgMoneyTreeInfoReq{});
}

bool HandlerActivity::requestShakeCashCowResult() {
    return sendMessage(MsgMoneyTreeShakeReq{});
}

bool HandlerActivity::requestOnlineAwardInfo() {
    return sendMessage(MsgOnlineBoxInfoReq{});
}

bool HandlerActivity::requestGetOnlineAward(int32_t level) {
    MsgOnlineBoxTakeReq request;
    request.boxLevel = level;
    return sendMessage(request);
}

bool HandlerActivity::requestLuckyBagInfo() {
    return sendMessage(MsgDragonGachaInfo{});
}

bool HandlerActivity::requestGetLuckyBag() {
    return sendMessage(MsgDragonGacha{});
}

namespace {

/// Forgets what is the player's own, and keeps the lucky bag, which is the same for every player.
void forgetThePlayers(DailyRewardState& daily) {
    // Only the tree's info is reset further down. The last winner's name and amount stay, because
    // they come from a broadcast and not from the player's own tree.
    daily.boonValues = {};
    daily.energy.slots.clear();
    daily.moneyTree.info = {};
}

} // namespace

// After a change of player, the stored state still holds the previous player's values until
// playersDaily runs. A const getter cannot clear it, so it hands out a cleaned copy instead. Which
// object the reference names depends on the current player, so fetch it anew rather than keeping
// it.
const DailyRewardState& HandlerActivity::getDailyRewards() const {
    if (m_dailyOwner == currentPlayer())
        return m_daily;
    // The copy is a member because the function returns a reference, which would dangle if it
    // named a local. Each call in this state overwrites it.
    m_dailyOfAnother = m_daily;
    forgetThePlayers(m_dailyOfAnother);
    return m_dailyOfAnother;
}

// Handlers that store a player's own values must come through here before they write. If A's
// values are stored and B is now playing, the first such message for B wipes A's values and
// records B as owner; later calls return the state untouched. Writing to m_daily directly would
// let getDailyRewards hide B's new values, since the owner would still be A.
DailyRewardState& HandlerActivity::playersDaily() {
    if (m_dailyOwner != currentPlayer()) {
        forgetThePlayers(m_daily);
        m_dailyOwner = currentPlayer();
    }
    return m_daily;
}

int32_t HandlerActivity::getCurrSignRewardType() const {
    return ActivityRules::nextSignInKind(m_daily.signIn);
}

// Seconds left until the online box is due, not a time of day: an end of 1000 read at 940 gives
// 60. Once the moment has passed the result is negative, so callers must expect values below zero.
int32_t HandlerActivity::getOnLineCurrEndTime() const {
    return clampToInt32(saturatingSub(m_daily.onlineBox.endTime, now()));
}

bool HandlerActivity::isOnlineAwardEnable() const {
    return isFeatureOn(Feature::OnlineAward);
}

// The first and the last second both count as open.
bool HandlerActivity::isLuckyBagOpen() const {
    const int64_t time = now();
    return m_daily.luckyBag.startTime <= time && time <= m_daily.luckyBag.endTime;
}

// Answers whether a bag can be opened now, as 1 or 0, and not how many the player can afford: with
// a price of 50, a balance of 500 still gives 1. Outside the window the balance is not looked at.
int32_t HandlerActivity::getLuckyBagCanOpenCount() const {
    if (!isLuckyBagOpen())
        return 0;
    return HandlerRole::getInstance()->getBalance(money_type::DragonCoin) >= m_daily.luckyBag.price ? 1 : 0;
}

// Rebuilds the preview from the stored prizes, in their order. Clearing first keeps a second call
// from listing each prize twice.
void HandlerActivity::initLuckyBagPrewData() {
    LuckyBagState& bag = m_daily.luckyBag;
    bag.preview.clear();
    for (const RewardItem& prize : bag.prizes)
        bag.preview.push_back({.kind = static_cast<int32_t>(prize.kind), .defId = prize.id, .unused = 0});
}

// Raises no event. Screens are told by onMsgSignInCount, which raises SIGNIN_INFO_UPDATE.
void HandlerActivity::onMsgSignInConfig(const MsgSignInConfig& message) {
    m_daily.signIn.month = ActivityRules::signInMonth(message.monthCode);
    m_daily.signIn.rewards = ActivityRules::signInRewards(message.rewardKinds, message.rewardAmounts);
}

// The count is narrowed to a byte, which is ample for the days of a month.
void HandlerActivity::onMsgSignInCount(const MsgSignInCount& message) {
    m_daily.signIn.signedDays = static_cast<uint8_t>(message.daysSigned);
    m_daily.signIn.signedToday = message.signedToday;
    raise(HandlerActivityEvent::SIGNIN_INFO_UPDATE);
}

// The result is kept for failures too, so that the screen can explain them. Only Ok marks today as
// signed; signedDays is not touched here and changes with onMsgSignInCount.
void HandlerActivity::onMsgSignInResult(const MsgSignInRes& answer) {
    m_daily.signIn.result = static_cast<int32_t>(answer.result);
    if (answer.result == MsgSignInRes::Result::Ok)
        m_daily.signIn.signedToday = 1;
    raise(HandlerActivityEvent::SIGNIN_RESULT_UPDATE);
}

void HandlerActivity::onMsgBoonInfo(const MsgBoonInfo& message) {
    // The values are stored by position, so readers depend on this order: the claimed recharge
    // rewards come second and the recharge total third.
    playersDaily().boonValues = {message.unused, message.claimedRechargeRewards, message.rechargeTotal};
    raise(HandlerActivityEvent::LVAWARDLIST_UPDATE);
}

void HandlerActivity::onMsgEnergyInfo(const MsgSysEnergyInfoRes& message) {
    playersDaily().energy.slots = message.gifts;
    raise(HandlerActivityEvent::ENERGYINFO_UPDATE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
}

void HandlerActivity::onMsgTakeEnergyResult(const MsgTakeSysEnergyRes& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    // This call must come before the direct write to m_daily below. It returns the same object,
    // but first makes sure that it belongs to the current player.
    playersDaily().energy.takenIndex = answer.giftIndex;
    m_daily.energy.takenAmount = answer.energy;
    raise(HandlerActivityEvent::ENERGY_TAKE_RESULT, {.flag = answer.eventValue});
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
}

void HandlerActivity::onMsgCashCowInfo(const MsgMoneyTreeInfoRes& message) {
    playersDaily().moneyTree.info = message.tree;
    raise(HandlerActivityEvent::CASECOW_INFO_UPDATE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
}

// A refused shake leaves the tree as it was. After a good one the answer brings the tree's new
// state, so no further info request is needed.
void HandlerActivity::onMsgShakeResult(const MsgMoneyTreeShakeRes& answer) {
    if (answer.result != PlainResult::Ok)
        return;
    announce(AmountTip{.type = TipType::Cash, .amount = answer.coins}, {.keepDoubles = true});
    playersDaily().moneyTree.info = answer.tree;
    raise(HandlerActivityEvent::CASECOW_INFO_UPDATE);
    raise(HandlerActivityEvent::ACTIVITY_INFO_UPDATE);
}

// Writes to m_daily without playersDaily, because the winner is news from a broadcast and says
// nothing about whose values are stored.
void HandlerActivity::onMsgCashCowPlayerList(const MsgMoneyTreeBroadcast& message) {
    m_daily.moneyTree.lastWinnerName = message.playerName;
    m_daily.moneyTree.lastWinnerAmount = message.coins;
    raise(HandlerActivityEvent::CASECOW_PLAYER_INFO_UPDATE, {.treeWinner = message});
}

void HandlerActivity::onMsgOnlineAwardInfoResult(const MsgOnlineBoxInfoRes& message) {
    // The server's clock and ours differ: only the seconds that remain count.
    m_daily.onlineBox.level = message.boxLevel;
    // Both counts are widened before the subtraction, so it can go below zero without wrapping.
    // With 600 seconds required, 200 spent online and a clock at 5000, the end is 5400 and
    // getOnLineCurrEndTime starts at 400. More time online than required puts the end in the past.
    m_daily.onlineBox.endTime =
        now() + (static_cast<int64_t>(message.requiredSeconds) - static_cast<int64_t>(message.onlineSeconds));
    raise(HandlerActivityEvent::ONLINE_AWARD_INFO);
}

// The event tells listeners only that an answer came; it passes on nothing from the message.
void HandlerActivity::onMsgOnlineAwardGetResult(const MsgOnlineBoxTakeRes& /*answer*/) {
    raise(HandlerActivityEvent::ONLINE_AWARD_GET);
}

void HandlerActivity::onMsgLuckyBagInfo(const MsgDragonGachaInfoR& message) {
    if (message.result != PlainResult::Ok)
        return;
    LuckyBagState& bag = m_daily.luckyBag;
    bag.value = message.unused2;
    bag.startTime = message.startTime;
    bag.endTime = message.endTime;
    bag.price = message.price;
    bag.prizes = message.rewards;
    // Must follow the assignment of the prizes, which it reads, and precede the event, so that
    // listeners find a preview that fits the new bag.
    initLuckyBagPrewData();
    raise(HandlerActivityEvent::LUCKY_BAG_INFO);
}

void HandlerActivity::onMsgGetLuckyBag(const MsgDragonGachaR& answer) {
    if (answer.result == PlainResult::Ok)
        raise(HandlerActivityEvent::LUCKY_BAG_GET);
}

// Nothing is stored: the broadcast travels inside the event, so a listener that needs it later
// must keep it itself.
void HandlerActivity::onMsgDragonBroadcastPasv(const MsgDragonBroadcastPasv& message) {
    raise(HandlerActivityEvent::LUCKY_BAG_INFO_UPDATE, {.broadcast = message});
}

} // namespace qf
