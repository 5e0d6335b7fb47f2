/*
 * Answers the gift-box messages out of one GiftCouponState per player, which the handlers set up
 * in answerGiftCoupon look up and hand to the helpers. compose and useItem share the item counts
 * and work only between startTime and endTime; useItem also raises the score that ranking sorts
 * by. claim takes the rank from that same ranking, so the prize matches the list the player sees.
 * It pays once, and only between endTime and rankRewardEndTime, so the event has to end, by the
 * clock or through GiftCouponState::finish, before a claim succeeds.
 */
#include "sandbox/server/answers/GiftCoupon.h"

#include "protocol/messages/PeachHouse.h"
#include "protocol/messages/Player.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Quests.h"

#include <algorithm>

// The gift-box event of one player: certificates that compose into boxes by the formulas of the event's tables, boxes
// that open for gold and score, certificates that exchange for score and gift points, and three rankings, of which
// the first is the event's own and pays its top ten once the event is over.

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int32_t kFirstCertificate = 1001;
constexpr int32_t kFirstBox = 2001;
constexpr int32_t kBoxKinds = 5;
constexpr int32_t kScoreItem = MsgPHItemChange::kScoreItemType;
constexpr int32_t kBoxScoreStep = 10;  ///< Box n scores n x this.
constexpr int32_t kBoxGoldStep = 5000; ///< And brings n x this gold.
constexpr int32_t kOwnRankLimit = 10;  ///< The last rank that ranking 0 rewards.
constexpr int32_t kOtherBoardSeconds = 3 * 24 * 60 * 60;
constexpr int32_t kListKey = 1;
constexpr int32_t kRefused = 1;

/// Seals are made into boxes, and boxes opened, only while the event runs; its ranking pays on after the end.
bool isRunning(const GiftCouponState& event) {
    const int64_t now = TimeUtil::getNowTimeStamp();
    // Both bounds are exclusive. claim asks for a time past endTime, so in the very second of
    // endTime neither play nor claim is possible.
    return event.startTime < now && now < event.endTime;
}

bool isBox(int32_t typeId) {
    return typeId >= kFirstBox && typeId < kFirstBox + kBoxKinds;
}

// Certificates and boxes share kBoxKinds because box n needs certificate n as its last ingredient:
// 1001 to 1005 against 2001 to 2005.
bool isCertificate(int32_t typeId) {
    return typeId >= kFirstCertificate && typeId < kFirstCertificate + kBoxKinds;
}

/// Box n takes certificates 1 to n, the first n + 1 of them and each further one fewer.
struct Ingredient {
    int32_t typeId;
    int32_t count;
};

// Box 2003 is number 3 and gives 4 of 1001, 3 of 1002 and 2 of 1003. The id must have passed
// isBox: a higher one would ask for certificates outside the valid range.
std::vector<Ingredient> formulaOf(int32_t box) {
    std::vector<Ingredient> ingredients;
    const int32_t number = box - kFirstBox + 1;
    for (int32_t slot = 0; slot < number; ++slot)
        ingredients.push_back({kFirstCertificate + slot, number + 1 - slot});
    return ingredients;
}

// The count is the new total, not the change, and for kScoreItem it is the whole score.
void pushItem(Session& session, int32_t typeId, int32_t count) {
    MsgPHItemChange change;
    change.itemType = typeId;
    change.count = count;
    session.send(change);
}

MsgPeachHouseInfoRes mainInfo(const GiftCouponState& event) {
    MsgPeachHouseInfoRes info;
    info.startTime = event.startTime;
    info.endTime = event.endTime;
    info.rankRewardEndTime = event.rankRewardEndTime;
    info.open = 1;
    info.ownScore = event.score;
    // An item used up keeps its entry, so it is still listed here, with a count of 0.
    for (const auto& [typeId, count] : event.items)
        info.giftItems.push_back({typeId, count});
    return info;
}

// Both ends of a tier are inclusive and the tiers don't overlap, so a rank matches one tier at
// most. claim pays from board 0 alone; the other boards' tiers are only shown.
std::vector<WQXReward> rewardsOf(uint8_t board) {
    if (board == 0)
        return {{1, 1, {{Cash, 0, 500}}},
                {2, 3, {{Cash, 0, 200}, {Gold, 0, 50000}}},
                {4, kOwnRankLimit, {{Gold, 0, 20000}}}};
    return {{1, 1, {{Cash, 0, 300}}}, {2, 5, {{Gold, 0, 30000}}}};
}

/// `heroId` is the hero type whose face the player wears.
WQXUserBetScoreInfo row(int32_t rank, int64_t playerId, std::string_view name, int32_t level, int32_t score,
                        int32_t heroId) {
    WQXUserBetScoreInfo line;
    line.rank = rank;
    line.playerId = playerId;
    line.name = name;
    line.heroId = heroId;
    line.level = level;
    line.score = score;
    return line;
}

MsgPHRankInfoRes ranking(Sandbox& sandbox, const GiftCouponState& event, uint8_t board) {
    const SandboxPlayer& player = playerOf(sandbox);
    const MsgPlayerInfo& profile = player.profile;
    MsgPHRankInfoRes answer;
    answer.board = board;
    answer.listKey = kListKey;
    if (board == 0) {
        answer.rows = {row(1, 7101, "Odalys", 42, 900, 2), row(2, 7102, "<b>Rook</b>", 38, 640, 4),
                       row(3, profile.playerId, profile.name, profile.level, event.score, player.portrait()),
                       row(4, 7103, "Tamsin", 25, 120, 8)};
        // The ranks given to the rows above are provisional and get overwritten after the sort.
        // With the starting score of 340 the order is 900, 640, 340, 120, which puts the player
        // third.
        std::ranges::sort(answer.rows, std::greater{}, &WQXUserBetScoreInfo::score);
        int32_t rank = 0;
        for (auto& line : answer.rows) {
            line.rank = ++rank;
            if (line.playerId == profile.playerId)
                answer.myRank = rank;
        }
        answer.myScore = event.score;
        answer.rewardTaken = event.rewardClaimed;
        return answer;
    }
    // Board 0 has returned by now, so the division is by 1 or more: board 2 shows 1200 and 900.
    // The player has no row on these boards.
    answer.rows = {row(1, 7104, "Ilse", 50, 2400 / board, 6), row(2, 7105, "Corvin", 44, 1800 / board, 3)};
    answer.rewardTaken = true; // Live.
    answer.secondsLeft = kOtherBoardSeconds;
    return answer;
}

// Checks the whole formula before taking anything, so a refusal leaves the counts as they were.
void compose(Session& session, GiftCouponState& event, const MsgPHExchangeGiftBoxReq& request) {
    MsgPHExchangeGiftBoxRes answer;
    const std::vector<Ingredient> formula =
        isBox(request.giftTypeId) ? formulaOf(request.giftTypeId) : std::vector<Ingredient>{};
    const bool enough = isRunning(event) && request.count > 0 && !formula.empty() &&
                        std::ranges::all_of(formula, [&](const Ingredient& need) {
                            // The product is widened to 64 bits because a large requested count
                            // could overflow 32. Looking up a certificate the player lacks enters
                            // it with 0, which fails the test as it should.
                            return int64_t{event.items[need.typeId]} >= int64_t{need.count} * request.count;
                        });
    if (!enough) {
        answer.result = kRefused;
        return session.send(answer);
    }
    for (const Ingredient& need : formula) {
        // The check above proved this product no larger than the count held, so it fits 32 bits.
        // Two boxes 2002 take 6 of 1001 and 4 of 1002, leaving 6 and 3 of the starting 12 and 7.
        event.items[need.typeId] -= need.count * request.count;
        pushItem(session, need.typeId, event.items[need.typeId]);
    }
    event.items[request.giftTypeId] += request.count;
    pushItem(session, request.giftTypeId, event.items[request.giftTypeId]);
    session.send(answer);
}

void useItem(Sandbox& sandbox, Session& session, GiftCouponState& event, const MsgPHUseItemReq& request) {
    MsgPHUseItemRes answer;
    const bool known = isBox(request.itemId) || isCertificate(request.itemId);
    // The id is tested first, so an unknown one never gets an entry in the items, and a count
    // below 1 can't add items by subtracting a negative.
    if (!known || !isRunning(event) || request.count < 1 || event.items[request.itemId] < request.count) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    event.items[request.itemId] -= request.count;
    pushItem(session, request.itemId, event.items[request.itemId]);
    RewardItem found;
    // Two boxes 2002 give 2 x 10 x 2 = 40 score and 20000 gold. Two certificates 1003 give 3 x 2 =
    // 6, both as score and as PeachHouseCoin.
    if (isBox(request.itemId)) {
        const int32_t number = request.itemId - kFirstBox + 1;
        event.score += number * kBoxScoreStep * request.count;
        found = {Gold, 0, number * kBoxGoldStep * request.count};
    } else {
        const int32_t points = (request.itemId - kFirstCertificate + 1) * request.count;
        event.score += points;
        found = {PeachHouseCoin, 0, points};
    }
    pushItem(session, kScoreItem, event.score);
    session.send(answer);
    playersOf(sandbox).grantShown(session, {found});
    countDailyTask(session, playerOf(sandbox), DailyTask::Events);
}

// Pays the tier of the player's rank on board 0, once, as rewardClaimed then blocks a second
// claim. Third place falls in the tier 2 to 3.
void claim(Sandbox& sandbox, Session& session, GiftCouponState& event) {
    MsgPHGetRewardRes answer;
    const int64_t now = TimeUtil::getNowTimeStamp();
    const MsgPHRankInfoRes own = ranking(sandbox, event, 0);
    const bool rewarding = now > event.endTime && now < event.rankRewardEndTime;
    if (!rewarding || event.rewardClaimed || own.myRank < 1 || own.myRank > kOwnRankLimit) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    for (const WQXReward& tier : rewardsOf(0))
        if (tier.rankFrom <= own.myRank && own.myRank <= tier.rankTo)
            playersOf(sandbox).grantShown(session, tier.rewards);
    event.rewardClaimed = true;
    session.send(answer);
}

} // namespace

void answerGiftCoupon(Sandbox& sandbox) {
    // The state is looked up for each message instead of being held from registration. The
    // handlers copy this lambda, since the local one is gone when the function returns, while the
    // sandbox it refers to must outlive them.
    const auto event = [&sandbox]() -> GiftCouponState& { return playerOf(sandbox).state<GiftCouponState>(); };
    MessageServer& server = sandbox.messages();
    server.on([event](Session& session, const MsgPeachHouseInfoReq&) { session.send(mainInfo(event())); });
    server.on(
        [event](Session& session, const MsgPHExchangeGiftBoxReq& request) { compose(session, event(), request); });
    server.on([&sandbox, event](Session& session, const MsgPHUseItemReq& request) {
        useItem(sandbox, session, event(), request);
    });
    server.on([](Session& session, const MsgPHRankRewardCfgReq& request) {
        MsgPHRankRewardCfgRes answer;
        answer.board = request.board;
        answer.tiers = rewardsOf(request.board);
        session.send(answer);
    });
    server.on([&sandbox, event](Session& session, const MsgPHRankInfoReq& request) {
        session.send(ranking(sandbox, event(), request.board));
    });
    server.on([&sandbox, event](Session& session, const MsgPHGetRewardReq&) { claim(sandbox, session, event()); });
}

} // namespace qf
