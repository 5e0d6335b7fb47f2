/*
 * Answers the client's messages about timed activities from one `ActivityVault` per player, with
 * rewards and prices in constants that the players share. `answerActivity` is the way in: it
 * prepares a newcomer's vault and then registers the handlers of three groups, the daily rewards,
 * the paid offers and the festival. A claim typically checks the vault, marks the reward as taken
 * there, has the player granted it, and answers with the vault's new state. Claims are kept as bit
 * masks, in which a tier's or quest's number is its bit.
 */
#include "sandbox/server/answers/Activity.h"

#include "base/TimeUtil.h"
#include "protocol/messages/ConsumeRanking.h"
#include "protocol/messages/Festival.h"
#include "protocol/messages/Giveaways.h"
#include "protocol/messages/LuckyBag.h"
#include "protocol/messages/Offers.h"
#include "protocol/messages/Welfare.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Recharge.h"

#include <algorithm>
#include <map>

// The timed activities of one player: which are open, the daily rewards, the paid offers and the festival. Every
// window is placed around the clock at the first question, so that each phase can be reached from there.

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

constexpr int32_t kEnergyPerSlot = 30;
constexpr int32_t kShakePrice = 20;
constexpr int32_t kShakeWin = 30;
constexpr int32_t kLuckyBagPrice = 50;
constexpr int32_t kOnlineBoxSeconds = 600;
constexpr int32_t kDailyOffPrice = 200;
// The part of the price that is still to be paid: 200 at 50 percent comes to 100 a bundle.
constexpr int32_t kDailyOffPercent = 50;
constexpr int32_t kDailyOffLimit = 5;
constexpr int32_t kPercent = 100;
/// The veteran's past: what they recharged and spent before the rebates' days, and spent in the spending ranking's.
constexpr int32_t kVeteranRecharged = 250;
constexpr int32_t kVeteranSpentInRebate = 150;
constexpr int32_t kVeteranConsumeSpent = 800;
// The veteran's next sign-in is therefore the fourth day's, 5000 gold.
constexpr int32_t kVeteranSignedDays = 3;
// Enough for the first festival quest, which asks 5 of the player, and short of the second, which
// asks 20.
constexpr int32_t kVeteranFestivalPieces = 6;
constexpr int32_t kVeteranConsumeRank = 5;
/// A place in the spending ranking that the player does not hold.
constexpr int32_t kUnranked = 0;
constexpr int32_t kFestivalPieceDef = 101;
constexpr int32_t kFestivalId = 3;
/// The one serial code that the other game hands out here.
constexpr std::string_view kPromotionSerial = "QUILLFEN";

// The server's activity types and their states.
constexpr int32_t kOpen = 1;
constexpr int32_t kToClaim = 2;
constexpr int32_t kClosed = 0;
// These are keys of the activity list and differ from the award types of a rebate request below:
// the recharge rebate is 2 here and 0 there.
constexpr int32_t kRechargeRebateType = 2;
constexpr int32_t kSpendingRebateType = 3;
/// A rebate request's award type: which total it counts.
constexpr int32_t kRechargeTotal = 0;
constexpr int32_t kSpendingTotal = 1;

// The target is an amount of diamonds in `kRebateTiers` but a store product's number in
// `kRechargeRebateTiers`, so the two lists cannot share a test of whether a tier is reached.
struct RebateTier {
    int32_t target;
    RewardItem reward;
};

// A tier's place in the list is its id in the messages and its bit in the claimed masks, so new
// tiers belong at the end. Both rebates use this list, one against diamonds recharged and the
// other against diamonds spent.
const std::vector<RebateTier> kRebateTiers = {{100, {Cash, 0, 20}}, {200, {Gold, 0, 5000}}, {500, {Card, 101, 1}}};
/// What each task of the sample cross-promotion table (configs/ZTRewardCfg.xml) gives for its code.
const std::map<int32_t, RewardItem> kPromotionRewards = {{1, {Card, 101, 1}}, {2, {Hero, 201, 1}}, {3, {Cash, 0, 100}}};
// Drawn in this order, over and over, so the order decides what the next draw gives.
const std::vector<RewardItem> kLuckyBagPrizes = {{Card, 101, 1}, {Hero, 5, 1}, {Cash, 0, 100}};
/// The server writes each tier's line in the player's language itself.
constexpr std::string_view kRechargeRebateTierText = "Recharge this pack to unlock the reward.";
/// Each names the store product whose purchase unlocks it (answers/Recharge.cpp lists them).
const std::vector<RebateTier> kRechargeRebateTiers = {{6201, {Cash, 0, 60}}, {6202, {Gold, 0, 8000}}};

// One player's progress in all of these activities. The defaults describe the veteran, and
// `freshVault` clears them for a newcomer. Members are initialised in the order they are declared,
// and `origin`, `thisHour` and the slots build on one another, so that order must stay.
struct ActivityVault {
    // Taken once, when the vault is made, and not moved afterwards. Windows are offsets from it,
    // so they stay put while the clock runs through them.
    int64_t origin = TimeUtil::getNowTimeStamp();
    /// The slots of the day begin and end on the hour, as the game's own are: one taken, one open now, one to come.
    int64_t thisHour = origin - origin % kHour;
    // For a vault made at 14:25, `thisHour` is 14:00 and the slots run from 12 to 13, from 14 to
    // 15 and from 18 to 19. A state of 1 means taken; 0, the default that `freshVault` also sets,
    // means not yet.
    std::vector<MsgSysEnergyInfoRes::Gift> energySlots{
        {.startTime = static_cast<int32_t>(thisHour - 2 * kHour),
         .endTime = static_cast<int32_t>(thisHour - kHour),
         .state = 1},
        {.startTime = static_cast<int32_t>(thisHour), .endTime = static_cast<int32_t>(thisHour + kHour)},
        {.startTime = static_cast<int32_t>(thisHour + 4 * kHour),
         .endTime = static_cast<int32_t>(thisHour + 5 * kHour)},
    };
    int32_t signedDays = kVeteranSignedDays;
    bool signedToday = false;
    int32_t onlineBoxLevel = 0; ///< The day's first box.
    int64_t onlineBoxDue = origin + kOnlineBoxSeconds;
    /// Recharged before the account's own purchases, which the rebate adds (SandboxPlayer::Deeds).
    int32_t rechargedBefore = kVeteranRecharged;
    // The first tier, at 100, is claimed already. The 250 recharged also reach the second, at 200,
    // which therefore waits to be claimed, while the third, at 500, is still out of reach.
    int32_t rebateClaimed = 0b001;
    /// The spending rebate counts on from here with the account's own spending, and keeps its claims apart.
    int32_t spentBefore = kVeteranSpentInRebate;
    // The 150 spent reach the first tier alone, and it is unclaimed, so this rebate too starts
    // with something to claim.
    int32_t spendingRebateClaimed = 0;
    // Bit 0 stands for the first pack, product 6201, as bought already. `rechargeClaimed` starts
    // empty, so its reward can be claimed at once.
    int32_t rechargeReached = 0b01;
    /// The spending ranking's period ended before the player came in, so only a past counts there.
    int32_t consumeSpent = kVeteranConsumeSpent;
    int32_t consumeRank = kVeteranConsumeRank;
    int32_t rechargeClaimed = 0;
    // Sold to everyone, out of the offer's stock of 100; what the player bought is counted apart,
    // against the limit of 5.
    int32_t dailyOffSold = 12;
    int32_t dailyOffBought = 0;
    bool consumeAwardTaken = false;
    int32_t festivalClaimed = 0;
    int32_t festivalPieces = kVeteranFestivalPieces;
    // One bit for each task id, which is why the handler takes only ids from 0 to 31.
    int32_t promotionRewarded = 0;
    size_t luckyBagDraws = 0;
};

/// A newcomer has done none of it.
ActivityVault freshVault() {
    // Starts from the veteran's defaults and clears the past out of them, so a new field with a
    // veteran's value needs a line here as well. The 12 bundles already sold stay, as they are no
    // deed of the player's.
    ActivityVault vault;
    vault.signedDays = 0;
    vault.rechargedBefore = 0;
    vault.rebateClaimed = 0;
    vault.spentBefore = 0;
    vault.spendingRebateClaimed = 0;
    vault.rechargeReached = 0;
    vault.consumeSpent = 0;
    vault.consumeRank = kUnranked;
    vault.festivalPieces = 0;
    // The first slot becomes untaken too, but its hour is over, so a claim on it still fails by
    // the clock.
    for (auto& slot : vault.energySlots)
        slot.state = 0;
    return vault;
}

/// What the rebate of that award type counts: diamonds recharged, or diamonds spent.
int64_t rebateTotalOf(const SandboxPlayer& player, const ActivityVault& vault, int32_t awardType) {
    // An award type other than 1 counts as the recharge rebate. `rebateClaims` falls back in the
    // same way, so a total is never paired with the other rebate's claims.
    if (awardType == kSpendingTotal)
        return vault.spentBefore + player.deeds.cashSpent;
    return vault.rechargedBefore + player.deeds.cashBought;
}

/// Where the vault keeps the claimed tiers of the rebate of that award type.
int32_t ActivityVault::* rebateClaims(int32_t awardType) {
    // A pointer to member lets the same choice serve a const vault that is only read and a claim
    // that has to set a bit.
    return awardType == kSpendingTotal ? &ActivityVault::spendingRebateClaimed : &ActivityVault::rebateClaimed;
}

// The bound is tested first because it guards both the list and the shift. For the veteran's
// recharge rebate, with a total of 250 and a mask of 0b001, tier 0 fails as claimed, tier 1
// passes, tier 2 fails at 500, and a tier 3 does not exist.
bool isRebateTierClaimable(const SandboxPlayer& player, const ActivityVault& vault, int32_t awardType, size_t tier) {
    return tier < kRebateTiers.size() && kRebateTiers[tier].target <= rebateTotalOf(player, vault, awardType) &&
           (vault.*rebateClaims(awardType) >> tier & 1) == 0;
}

// Uses the very test that a claim has to pass, so the dot is there exactly while a claim would
// succeed.
bool hasClaimableRebate(const SandboxPlayer& player, const ActivityVault& vault, int32_t awardType) {
    for (size_t tier = 0; tier < kRebateTiers.size(); ++tier) {
        if (isRebateTierClaimable(player, vault, awardType, tier))
            return true;
    }
    return false;
}

int32_t rebateState(const SandboxPlayer& player, const ActivityVault& vault, int32_t awardType) {
    return hasClaimableRebate(player, vault, awardType) ? kToClaim : kOpen;
}

/// Each rebate carries a dot while one of its tiers waits to be claimed; the second card pack is closed.
std::vector<KEY_VAL> activityStates(const SandboxPlayer& player, const ActivityVault& vault) {
    return {{1, kOpen},
            {kRechargeRebateType, rebateState(player, vault, kRechargeTotal)},
            {kSpendingRebateType, rebateState(player, vault, kSpendingTotal)},
            {4, kOpen},
            {5, kOpen},
            {6, kClosed},
            {7, kOpen}};
}

/// The month's calendar, an entry a day: a kind and its amount, or an item's definition. Every day gives something, so
/// each has its cell; every seventh day is one of the table's special days.
constexpr std::pair<ERewardItemType, int32_t> kSignInDays[] = {
    {Gold, 2000},      {Cash, 20},         {Card, 101},   {Gold, 5000}, {Honor, 50},      {Scroll, 3},   {Cash, 50},
    {Experience, 500}, {Scroll, 5},        {Gold, 8000},  {Honor, 100}, {CardPiece, 101}, {Gold, 10000}, {Cash, 80},
    {Experience, 800}, {GuildPoint, 50},   {Gold, 12000}, {Scroll, 10}, {HeroPiece, 5},   {Gold, 15000}, {Cash, 120},
    {Honor, 200},      {Experience, 1200}, {Gold, 20000}, {Scroll, 15}, {Card, 101},      {Gold, 25000}, {Cash, 200},
};

// The leading entry makes the index the day's number: the 28 days give 29 entries, and entry 1
// belongs to the first day.
std::vector<int32_t> signInKinds() {
    // Both lists lead with an entry that is no day's.
    std::vector<int32_t> kinds{0};
    for (const auto& [kind, value] : kSignInDays)
        kinds.push_back(static_cast<int32_t>(kind));
    return kinds;
}

// Runs in step with `signInKinds`: the same index in both lists describes the same day, so both
// must come from the one table with the same leading entry.
std::vector<int32_t> signInValues() {
    std::vector<int32_t> values{0};
    for (const auto& [kind, value] : kSignInDays)
        values.push_back(value);
    return values;
}

void pushSignIn(Session& session, const ActivityVault& vault) {
    MsgSignInCount count;
    // Fits its 8 bits, since signing stops at the calendar's 28 days.
    count.daysSigned = static_cast<int8_t>(vault.signedDays);
    count.signedToday = vault.signedToday;
    session.send(count);
}

void pushEnergy(Session& session, const ActivityVault& vault) {
    MsgSysEnergyInfoRes answer;
    answer.gifts = vault.energySlots;
    session.send(answer);
}

ClientMoneyTreeInfo moneyTree(const ActivityVault& vault) {
    return {.shakePrice = kShakePrice, .startTime = vault.origin - kHour, .endTime = vault.origin + 3 * kDay + kHour};
}

MsgCashAwardInfoRes rebateInfo(const SandboxPlayer& player, const ActivityVault& vault, int32_t kind) {
    MsgCashAwardInfoRes answer;
    answer.awardType = kind;
    answer.beginTime = vault.origin - kDay;
    answer.endTime = vault.origin + 2 * kDay;
    // The kind picks both the total and the mask below, so the two always belong to the same
    // rebate.
    answer.total = static_cast<int32_t>(rebateTotalOf(player, vault, kind));
    answer.claimedMask = vault.*rebateClaims(kind);
    // The index goes out as the tier's id, and a claim sends it back as `tierId`.
    for (size_t index = 0; index < kRebateTiers.size(); ++index)
        answer.tiers.push_back({.tierId = static_cast<int32_t>(index),
                                .condition = kRebateTiers[index].target,
                                .rewards = {kRebateTiers[index].reward}});
    return answer;
}

MsgCashShopAwardInfoRes rechargeRebateInfo(const ActivityVault& vault) {
    MsgCashShopAwardInfoRes answer;
    answer.beginTime = vault.origin - kDay;
    answer.endTime = vault.origin + 2 * kDay;
    answer.boughtMask = vault.rechargeReached;
    answer.claimedMask = vault.rechargeClaimed;
    // The texts run beside the tiers, one for each, so both lists must grow together. The
    // condition sent is the product's number, not an amount.
    for (size_t index = 0; index < kRechargeRebateTiers.size(); ++index) {
        answer.tiers.push_back({.tierId = static_cast<int32_t>(index),
                                .condition = kRechargeRebateTiers[index].target,
                                .rewards = {kRechargeRebateTiers[index].reward}});
        answer.texts.push_back(std::string(kRechargeRebateTierText));
    }
    return answer;
}

// Serves both as the answer about the offer and as the terms of a purchase, so the player is
// charged and given what the page showed.
MsgConditionBuyInfo dailyOffInfo(const ActivityVault& vault) {
    MsgConditionBuyInfo answer;
    answer.open = true;
    answer.beginTime = vault.origin - kHour;
    answer.endTime = vault.origin + 20 * kHour;
    answer.stock = 100;
    answer.sold = vault.dailyOffSold;
    answer.buyLimit = kDailyOffLimit;
    answer.bought = vault.dailyOffBought;
    answer.price = kDailyOffPrice;
    answer.pricePercent = kDailyOffPercent;
    answer.rewards = {{Card, 101, 1}, {Gold, 0, 10000}};
    return answer;
}

// The quest ids double as bits of `festivalClaimed`, so each must be unique and small enough for a
// shift within 32 bits. Both quests count the same piece, the card piece of definition 101.
std::vector<FestivalMultiCfg::MultiQuest> festivalQuests() {
    return {{.questId = 0,
             .pieceKind = static_cast<int32_t>(CardPiece),
             .pieceDefId = kFestivalPieceDef,
             .serverTarget = 100,
             .personalTarget = 5,
             .rewards = {{Cash, 0, 50}}},
            {.questId = 1,
             .pieceKind = static_cast<int32_t>(CardPiece),
             .pieceDefId = kFestivalPieceDef,
             .serverTarget = 1000,
             .personalTarget = 20,
             .rewards = {{Card, 101, 1}}}};
}

void answerDailyRewards(Sandbox& sandbox) {
    // Looks the vault up at each call instead of once at registration, so a handler works on
    // whichever player `playerOf` gives at that moment.
    const auto vault = [&sandbox]() -> ActivityVault& { return playerOf(sandbox).state<ActivityVault>(); };
    whenPlayerEnters(sandbox, [vault](Session& session) {
        MsgSignInConfig config;
        // Runs from 1 to 12 with the count of days since the epoch: day 20000 leaves a remainder
        // of 8 and gives 9.
        config.monthCode = static_cast<int32_t>(TimeUtil::getNowTimeStamp() / kDay % 12 + 1);
        config.rewardKinds = signInKinds();
        config.rewardAmounts = signInValues();
        session.send(config);
        pushSignIn(session, vault());
    });

    MessageServer& server = sandbox.messages();
    server.on([&sandbox, vault](Session& session, const MsgSignInReq&) {
        MsgSignInRes answer;
        ActivityVault& state = vault();
        // The day about to be signed, not the last one signed. With 3 days signed it is 4; with
        // all 28 signed it is 29, the size of the lists, and the calendar is full.
        const auto day = static_cast<size_t>(state.signedDays) + 1;
        if (state.signedToday) {
            answer.result = MsgSignInRes::Result::AlreadySigned;
        } else if (day >= signInKinds().size()) {
            answer.result = MsgSignInRes::Result::MonthFull;
        } else {
            state.signedToday = true;
            ++state.signedDays;
            // A currency's value is its amount; an item's is its definition.
            const auto kind = static_cast<ERewardItemType>(signInKinds()[day]);
            const int32_t value = signInValues()[day];
            const bool isItem = kind == Card || kind == Hero || kind == CardPiece || kind == HeroPiece;
            // Day 3's entry of Card and 101 becomes one card of definition 101, while day 4's of
            // Gold and 5000 becomes 5000 gold.
            playersOf(sandbox).grantShown(session, {isItem ? RewardItem{kind, value, 1} : RewardItem{kind, 0, value}});
        }
        // The outcome first, then the count that it changed: the calendar marks today before it is built anew.
        session.send(answer);
        if (answer.result == MsgSignInRes::Result::Ok)
            pushSignIn(session, state);
    });
    server.on([vault](Session& session, const MsgSysEnergyInfoReq&) { pushEnergy(session, vault()); });
    server.on([&sandbox, vault](Session& session, const MsgTakeSysEnergyReq& request) {
        ActivityVault& state = vault();
        MsgTakeSysEnergyRes answer;
        answer.giftIndex = request.giftIndex;
        const auto now = TimeUtil::getNowTimeStamp();
        const bool inRange =
            request.giftIndex >= 0 && static_cast<size_t>(request.giftIndex) < state.energySlots.size();
        // An index outside the slots gives null, which the condition below tests before it reads
        // anything of the slot.
        auto* slot = inRange ? &state.energySlots[static_cast<size_t>(request.giftIndex)] : nullptr;
        // Both ends of the window count as open. Of a new vault's slots only the middle one
        // passes, and it does so once, since taking it sets its state.
        if (!slot || slot->state != 0 || now < slot->startTime || now > slot->endTime) {
            answer.result = PlainResult::Failed;
            return session.send(answer);
        }
        slot->state = 1;
        answer.energy = kEnergyPerSlot;
        playerOf(sandbox).earn(session, money_type::Energy, kEnergyPerSlot);
        session.send(answer);
        // The list goes out again so that the client sees the slot as taken; a refusal changes
        // nothing and returns before this.
        pushEnergy(session, state);
    });
    server.on([vault](Session& session, const MsgMoneyTreeInfoReq&) {
        MsgMoneyTreeInfoRes answer;
        answer.tree = moneyTree(vault());
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgMoneyTreeShakeReq&) {
        MsgMoneyTreeShakeRes answer;
        answer.tree = moneyTree(vault());
        // `charge` both tests and takes the price, so nothing may be earned before it succeeds. A
        // shake costs 20 and wins 30, which leaves the player 10 ahead.
        if (!playerOf(sandbox).charge(session, money_type::Cash, kShakePrice)) {
            answer.result = PlainResult::Failed;
            return session.send(answer);
        }
        answer.coins = kShakeWin;
        playerOf(sandbox).earn(session, money_type::Cash, kShakeWin);
        session.send(answer);
        // Every player hears of the win.
        MsgMoneyTreeBroadcast win;
        win.playerName = playerOf(sandbox).profile.name;
        win.coins = kShakeWin;
        session.send(win);
    });
    server.on([vault](Session& session, const MsgOnlineBoxInfoReq&) {
        MsgOnlineBoxInfoRes answer;
        const auto now = TimeUtil::getNowTimeStamp();
        answer.boxLevel = vault().onlineBoxLevel;
        answer.onlineSeconds = static_cast<int32_t>(now - vault().origin);
        // Both times count from `origin`, so the client can compare them directly. The first box
        // asks for 600 seconds; if it is taken at 700, the next one is due at 1300 on the same
        // scale.
        answer.requiredSeconds = static_cast<int32_t>(vault().onlineBoxDue - vault().origin);
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgOnlineBoxTakeReq& request) {
        ActivityVault& state = vault();
        // The request must name the box that is next, so a repeated request for one already taken
        // grants nothing and does not move the clock.
        if (request.boxLevel == state.onlineBoxLevel && TimeUtil::getNowTimeStamp() >= state.onlineBoxDue) {
            // The box holds what the client's preview of it shows.
            playersOf(sandbox).grantShown(
                session, ContentTables(sandbox).readPreview("OnlineAwardPreView.xml", state.onlineBoxLevel));
            ++state.onlineBoxLevel;
            // The next wait counts from the moment of taking, not from when this box fell due.
            state.onlineBoxDue = TimeUtil::getNowTimeStamp() + kOnlineBoxSeconds;
        }
        session.send(MsgOnlineBoxTakeRes{});
    });
    server.on([vault](Session& session, const MsgDragonGachaInfo&) {
        MsgDragonGachaInfoR answer;
        answer.result = PlainResult::Ok;
        answer.price = kLuckyBagPrice;
        answer.startTime = vault().origin - kDay;
        answer.endTime = vault().origin + 2 * kDay;
        answer.rewards = kLuckyBagPrizes;
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgDragonGacha&) {
        MsgDragonGachaR answer;
        // Paid in dragon coins, not in the diamonds that the money tree takes. Without enough of
        // them the answer goes out with the result it starts with, and the turn of the prizes does
        // not move on.
        const bool paid = playerOf(sandbox).charge(session, money_type::DragonCoin, kLuckyBagPrice);
        if (!paid)
            return session.send(answer);
        // The bag gives its prizes in turn; the player receives what every player hears of.
        const RewardItem& prize = kLuckyBagPrizes[vault().luckyBagDraws++ % kLuckyBagPrizes.size()];
        answer.result = PlainResult::Ok;
        playersOf(sandbox).grant(session, prize);
        session.send(answer);
        MsgDragonBroadcastPasv win;
        win.playerName = playerOf(sandbox).profile.name;
        win.prizeKind = static_cast<int32_t>(prize.kind);
        win.prizeId = prize.id;
        session.send(win);
    });
}

void answerPaidOffers(Sandbox& sandbox) {
    const auto vault = [&sandbox]() -> ActivityVault& { return playerOf(sandbox).state<ActivityVault>(); };
    MessageServer& server = sandbox.messages();
    server.on([&sandbox, vault](Session& session, const MsgCashAwardInfoReq& request) {
        session.send(rebateInfo(playerOf(sandbox), vault(), request.awardType));
    });
    server.on([&sandbox, vault](Session& session, const MsgGetCashAwardReq& request) {
        ActivityVault& state = vault();
        MsgGetCashAwardRes answer;
        const auto index = static_cast<size_t>(request.tierId);
        // A reference into the vault: setting the bit below changes the mask of the rebate asked
        // for, and the answer then reads the changed value.
        int32_t& claims = state.*rebateClaims(request.awardType);
        // The sign has to be tested on the request itself, since a negative id converted to
        // `size_t` is no longer negative.
        if (request.tierId >= 0 && isRebateTierClaimable(playerOf(sandbox), state, request.awardType, index)) {
            claims |= 1 << index;
            // The rebate's page shows only that the tier was claimed: the notice tells what it brought.
            playersOf(sandbox).grantShown(session, {kRebateTiers[index].reward});
        } else {
            answer.result = PlainResult::Failed;
        }
        // Sent after a refusal as well, so a client with an outdated mask is put right.
        answer.claimedMask = claims;
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgCashShopAwardInfoReq&) { session.send(rechargeRebateInfo(vault())); });
    // Buying a tier's product unlocks the tier, and the client hears of it.
    whenRecharged(sandbox, [vault](Session& session, std::string_view productId) {
        for (size_t index = 0; index < kRechargeRebateTiers.size(); ++index) {
            // The purchase names its product as text, so the number is compared as text. "6202"
            // matches the second tier and sets bit 1; a product that is not in the list changes
            // nothing and sends nothing.
            if (productId != std::to_string(kRechargeRebateTiers[index].target))
                continue;
            vault().rechargeReached |= 1 << index;
            session.send(rechargeRebateInfo(vault()));
        }
    });
    server.on([&sandbox, vault](Session& session, const MsgGetCashShopAwardReq& request) {
        ActivityVault& state = vault();
        MsgGetCashShopAwardRes answer;
        const auto index = static_cast<size_t>(request.tierId);
        // The tests of the range come before the shifts that depend on them. Beyond that the pack
        // must have been bought and its reward not yet taken: a new veteran can claim the first
        // tier, but the second only after buying 6202.
        const bool claimable = request.tierId >= 0 && index < kRechargeRebateTiers.size() &&
                               (state.rechargeReached >> index & 1) != 0 && (state.rechargeClaimed >> index & 1) == 0;
        if (claimable) {
            state.rechargeClaimed |= 1 << index;
            playersOf(sandbox).grantShown(session, {kRechargeRebateTiers[index].reward});
        } else {
            answer.result = PlainResult::Failed;
        }
        answer.boughtMask = state.rechargeReached;
        answer.claimedMask = state.rechargeClaimed;
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgQueryConditionBuyInfo&) { session.send(dailyOffInfo(vault())); });
    server.on([&sandbox, vault](Session& session, const MsgConditionBuyReq& request) {
        using Result = MsgConditionBuyRes::Result;
        ActivityVault& state = vault();
        MsgConditionBuyRes answer;
        const MsgConditionBuyInfo offer = dailyOffInfo(state);
        const int32_t count = request.count;
        // The first factor is widened so that the whole product is worked out in 64 bits. Three
        // bundles cost 200 * 50 / 100 * 3 = 300.
        const int64_t price = int64_t{offer.price} * offer.pricePercent / kPercent * count;
        // The order of the tests matters. `charge` comes last because it takes the money, so a
        // count below 1 or above what is left of the limit is turned down before anything is paid.
        if (state.dailyOffSold + count > offer.stock) {
            answer.result = Result::SoldOut;
        } else if (count < 1 || state.dailyOffBought + count > offer.buyLimit ||
                   !playerOf(sandbox).charge(session, money_type::Cash, price)) {
            // The general failure value, carried in this message's own result type.
            answer.result = static_cast<Result>(PlainResult::Failed);
        } else {
            state.dailyOffSold += count;
            state.dailyOffBought += count;
            // Granted a bundle at a time: a count of 2 brings one card and 10000 gold twice over.
            for (int32_t bundle = 0; bundle < count; ++bundle)
                playersOf(sandbox).grant(session, offer.rewards);
        }
        answer.sold = state.dailyOffSold;
        answer.bought = state.dailyOffBought;
        session.send(answer);
    });

    server.on([vault](Session& session, const MsgConsumeSummaryReq&) {
        MsgConsumeSummaryRes answer;
        // Spending ended an hour before `origin` while the activity itself runs for another day,
        // so the player arrives in the phase where awards are claimed.
        answer.startTime = vault().origin - 2 * kDay;
        answer.spendEndTime = vault().origin - kHour;
        answer.endTime = vault().origin + kDay;
        session.send(answer);
    });
    server.on([](Session& session, const MsgConsumeAwardCfgReq&) {
        MsgConsumeAwardCfgRes answer;
        answer.rankAwards = {{1, 3, {{Cash, 0, 500}}}, {4, 10, {{Cash, 0, 100}}}};
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgConsumeInfoReq&) {
        MsgConsumeInfoRes answer;
        answer.cashSpent = vault().consumeSpent;
        answer.rank = vault().consumeRank;
        answer.rewardTaken = vault().consumeAwardTaken ? 1 : 0;
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgConsumeRankListReq&) {
        MsgConsumeRankListRes answer;
        answer.myRank = vault().consumeRank;
        const SandboxPlayer& player = playerOf(sandbox);
        answer.ranks = {{.playerId = 990101, .rank = 1, .name = NameBlock<36>("Marrow"), .level = 40, .score = 5000}};
        // An unranked player gets no row, so a newcomer sees the other player alone and a rank of
        // 0 as their own.
        if (vault().consumeRank != kUnranked)
            answer.ranks.push_back({.playerId = player.profile.playerId,
                                    .rank = vault().consumeRank,
                                    .name = NameBlock<36>(player.profile.name),
                                    .level = player.profile.level,
                                    .score = vault().consumeSpent});
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgConsumeGetAwardReq&) {
        MsgConsumeGetAwardRes answer;
        // The claim is tested before the rank, and a claim needs nothing but a rank, since the
        // period for spending is already over.
        if (vault().consumeAwardTaken) {
            answer.result = MsgConsumeGetAwardRes::Result::AlreadyClaimed;
        } else if (vault().consumeRank == kUnranked) {
            answer.result = MsgConsumeGetAwardRes::Result::Failed;
        } else {
            vault().consumeAwardTaken = true;
            // The same 100 diamonds that the award table above lists for ranks 4 to 10, where the
            // veteran's rank 5 falls. The two amounts must be changed together.
            playersOf(sandbox).grant(session, {Cash, 0, 100});
        }
        session.send(answer);
    });
}

void answerFestival(Sandbox& sandbox) {
    const auto vault = [&sandbox]() -> ActivityVault& { return playerOf(sandbox).state<ActivityVault>(); };
    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgFestivalSummaryReq&) {
        MsgFestivalSummaryResult answer;
        answer.pieceDefId = kFestivalPieceDef;
        // The ranking opens together with the festival and closes a day before it.
        answer.rankStart = vault().origin - kDay;
        answer.rankEnd = vault().origin + 2 * kDay;
        answer.festivalId = 1;
        answer.festivalStart = vault().origin - kDay;
        answer.festivalEnd = vault().origin + 3 * kDay;
        answer.pieceKind = static_cast<int32_t>(CardPiece);
        answer.quests = festivalQuests();
        answer.claimedMask = vault().festivalClaimed;
        answer.cfgVersion = kFestivalId;
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgFestivalRankingReq&) {
        MsgFestivalRankingResult answer;
        const SandboxPlayer& player = playerOf(sandbox);
        // Either 0 or 6, and so below the other player's 25: the fixed order of the entries below
        // holds for both kinds of player.
        answer.myPieceCount = vault().festivalPieces;
        // The best comes last.
        answer.entries = {{.playerId = player.profile.playerId,
                           .name = FixedText<32>(player.profile.name),
                           .level = player.profile.level,
                           .pieceCount = vault().festivalPieces},
                          {.playerId = 990101, .name = FixedText<32>("Marrow"), .level = 40, .pieceCount = 25}};
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgFestivalMultiCfg&) {
        MsgFestivalMultiCfgR answer;
        answer.result = PlainResult::Ok;
        answer.cfgVersion = kFestivalId;
        answer.claimedMask = vault().festivalClaimed;
        answer.quests = festivalQuests();
        session.send(answer);
    });
    server.on([vault](Session& session, const MsgFestivalMultiPiece&) {
        MsgFestivalMultiPieceR answer;
        // The whole server's count: 120 is past the first quest's target of 100 and short of the
        // second's 1000. The player's own count follows in a message of its own.
        answer.totals = {{.count = 120, .pieceKind = static_cast<int32_t>(CardPiece), .pieceDefId = kFestivalPieceDef}};
        session.send(answer);
        MsgFestivalSoloPieceAllPasv own;
        own.totals = {{.count = vault().festivalPieces,
                       .pieceKind = static_cast<int32_t>(CardPiece),
                       .pieceDefId = kFestivalPieceDef}};
        session.send(own);
    });
    server.on([&sandbox, vault](Session& session, const MsgFestivalMultiReward& request) {
        MsgFestivalMultiRewardR answer;
        const auto quests = festivalQuests();
        // An id that no quest has gives the end of the list, which must not be read. The bit then
        // stays 0, and the condition below stops at its first test.
        const auto quest = std::ranges::find(quests, request.questId, &FestivalMultiCfg::MultiQuest::questId);
        // Of the veteran's quests only the first is reached; a newcomer has reached none.
        const int32_t bit = quest == quests.end() ? 0 : 1 << quest->questId;
        if (quest != quests.end() && quest->personalTarget <= vault().festivalPieces &&
            (vault().festivalClaimed & bit) == 0) {
            vault().festivalClaimed |= bit;
            answer.result = PlainResult::Ok;
            playersOf(sandbox).grant(session, quest->rewards);
        }
        // The mask is read after the claim, so it already holds a quest just claimed; after a
        // refusal it shows what was there before.
        answer.claimedMask = vault().festivalClaimed;
        session.send(answer);
    });

    server.on([vault](Session& session, const MsgZTRewardInfoReq&) {
        MsgZTRewardInfoRes answer;
        answer.rewardedMask = vault().promotionRewarded;
        session.send(answer);
    });
    server.on([&sandbox, vault](Session& session, const MsgZTRewardReq& request) {
        using Result = MsgZTRewardRes::Result;
        MsgZTRewardRes answer;
        answer.taskId = request.taskId;
        // The id becomes a shift within a 32-bit mask, so anything outside 0 to 31 has to be
        // turned away before the mask is looked at.
        const bool known = request.taskId >= 0 && request.taskId < 32;
        // A task already rewarded is reported as such even when the serial is wrong. Only the last
        // branch marks the task, and it leaves the result at its starting value, which the test
        // before the grant compares with Ok.
        if (!known)
            answer.result = Result::Failed;
        else if ((vault().promotionRewarded >> request.taskId & 1) != 0)
            answer.result = Result::AlreadyClaimed;
        else if (request.serial != kPromotionSerial)
            answer.result = Result::WrongSerial;
        else
            vault().promotionRewarded |= 1 << request.taskId;
        session.send(answer);
        // The lookup goes by task id: task 2 brings a hero. A task without an entry is marked and
        // answered but grants nothing.
        const auto reward = kPromotionRewards.find(request.taskId);
        if (answer.result == Result::Ok && reward != kPromotionRewards.end())
            playersOf(sandbox).grant(session, reward->second);
    });
}

} // namespace

// Makes the wait for the current box end now. The handler accepts a box from its due second on, so
// it can be taken straight away, and the level stays as it was.
void bringOnlineBoxDue(Sandbox& sandbox) {
    playerOf(sandbox).state<ActivityVault>().onlineBoxDue = TimeUtil::getNowTimeStamp();
}

void answerActivity(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        // Replaces the whole vault, so a newcomer starts without the veteran's past. Players of
        // another kind keep the defaults.
        if (player.kind == SandboxPlayer::Kind::Newcomer)
            player.state<ActivityVault>() = freshVault();
    });
    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgActivityStateReq&) {
        MsgActivityStateRes answer;
        // Worked out anew for each question, so a rebate's dot follows the claims and the spending
        // made since the last one.
        answer.states = activityStates(playerOf(sandbox), playerOf(sandbox).state<ActivityVault>());
        session.send(answer);
    });
    answerDailyRewards(sandbox);
    answerPaidOffers(sandbox);
    answerFestival(sandbox);
}

} // namespace qf
