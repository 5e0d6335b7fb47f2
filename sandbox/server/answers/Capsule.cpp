/*
 * Answers the capsule event's five messages, four of them from a CapsuleVault kept in the player's
 * state and the preview from constants. Keys enter the vault through exchange or buy and leave it
 * through open. Each of these three checks first and, on a refusal, sends Failed with the vault
 * unchanged; otherwise it updates the vault before it sends the new counts.
 */
#include "protocol/messages/Capsule.h"

#include "base/TimeUtil.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

#include <algorithm>

// The capsule event of one player: it runs from a day before the first question to three days after. Keys come for
// points or for gems, the first two of each day at 80 percent; an opening takes every key held, a capsule each, and
// each capsule holds a card.

namespace qf {
namespace {

using enum ERewardItemType;

constexpr int64_t kDay = 24 * 60 * 60;
constexpr int32_t kPercent = 100;
constexpr int32_t kFeaturedCard = 101;
// Openings deal these in turn. The preview names the three entries by index, so a longer list must
// be extended there too.
constexpr int32_t kCapsuleCards[] = {101, 102, 103};

struct CapsuleVault {
    // Set when the vault is made, so the event's window does not move from one request to the
    // next.
    int64_t start = TimeUtil::getNowTimeStamp() - kDay;
    int64_t end = TimeUtil::getNowTimeStamp() + 3 * kDay;
    int32_t initialCount = 100;
    int32_t pointsPerKey = 10;
    int32_t keyPrice = 100;
    int32_t cashBaseCount = 1;
    int32_t opened = 20;
    int32_t total = 100;
    int32_t points = 95;
    int32_t keys = 2;
    int32_t boughtToday = 0;
    int32_t discount = 80;
    int32_t discountedPerDay = 2;

    // Total for count keys, with the discounted ones first: 3 keys in a fresh vault cost 2 * 100 *
    // 80 / 100 + 1 * 100 = 260. The count must not be negative, as std::clamp needs its upper
    // bound at or above 0.
    int64_t priceOf(int32_t count) const {
        // Once boughtToday passes the daily allowance the difference turns negative, and the clamp
        // makes it 0.
        const int64_t atDiscount = std::clamp<int64_t>(discountedPerDay - boughtToday, 0, count);
        return atDiscount * keyPrice * discount / kPercent + (count - atDiscount) * keyPrice;
    }
};

MsgMazeTreasureMain mainInfo(const CapsuleVault& vault) {
    MsgMazeTreasureMain main;
    main.startTime = vault.start;
    main.endTime = vault.end;
    main.initialBoxCount = vault.initialCount;
    main.pointsPerKey = vault.pointsPerKey;
    // Carries the key price, despite the field's name.
    main.unused1 = vault.keyPrice;
    main.openCostBase = vault.cashBaseCount;
    main.featuredCardId = kFeaturedCard;
    main.unused2 = 0;
    main.openedCount = vault.opened;
    main.openLimit = vault.total;
    main.points = vault.points;
    main.keys = vault.keys;
    main.unused3 = 0;
    main.keysBoughtToday = vault.boughtToday;
    main.buyDiscount = vault.discount;
    main.discountedKeysPerDay = vault.discountedPerDay;
    return main;
}

void open(Sandbox& sandbox, Session& session, CapsuleVault& vault) {
    MsgMazeTreasureOpenRes answer;
    // Limited by the keys held and by the capsules left: a fresh vault gives min(2, 100 - 20) = 2.
    const int32_t count = std::min(vault.keys, vault.total - vault.opened);
    if (count <= 0) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    std::vector<RewardItem> cards;
    // Goes on from the capsules already opened, so this must run before vault.opened is raised:
    // from 20 opened, two keys give index 2 and then 0, cards 103 and 101.
    for (int32_t capsule = 0; capsule < count; ++capsule)
        cards.push_back({Card, kCapsuleCards[(vault.opened + capsule) % std::size(kCapsuleCards)], 1});
    vault.opened += count;
    vault.keys -= count;
    answer.openedCount = vault.opened;
    answer.openLimit = vault.total;
    answer.keys = vault.keys;
    session.send(answer);
    playersOf(sandbox).grantShown(session, cards);
}

void exchange(Session& session, CapsuleVault& vault, int32_t count) {
    MsgMazeTreasureExchangeKeyRes answer;
    // Widened to 64 bits so that a huge count from the client cannot overflow and pass. With 95
    // points at 10 a key, 9 keys pass and 10 fail.
    if (count < 1 || int64_t{count} * vault.pointsPerKey > vault.points) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    // Fits 32 bits, as the check above bounds the product by the points held.
    vault.points -= count * vault.pointsPerKey;
    vault.keys += count;
    answer.keys = vault.keys;
    session.send(answer);
}

void buy(Sandbox& sandbox, Session& session, CapsuleVault& vault, int32_t count) {
    MsgMazeTreasureBuyKeyRes answer;
    // The count is tested first, so priceOf never sees one below 1. The price is worked out before
    // boughtToday grows, as it depends on it.
    if (count < 1 || !playerOf(sandbox).charge(session, money_type::Cash, vault.priceOf(count))) {
        answer.result = PlainResult::Failed;
        return session.send(answer);
    }
    vault.boughtToday += count;
    vault.keys += count;
    answer.keys = vault.keys;
    answer.openLimit = vault.total;
    session.send(answer);
}

} // namespace

void answerCapsule(Sandbox& sandbox) {
    // The return type is spelled out to yield a reference; without it the lambda would return a
    // copy and changes to the vault would be lost. Handlers capture this lambda by value because
    // it is a local.
    const auto vault = [&sandbox]() -> CapsuleVault& { return playerOf(sandbox).state<CapsuleVault>(); };
    MessageServer& server = sandbox.messages();
    server.on([vault](Session& session, const MsgMazeTreasureMainReq&) { session.send(mainInfo(vault())); });
    server.on([&sandbox, vault](Session& session, const MsgMazeTreasureOpenReq&) { open(sandbox, session, vault()); });
    server.on([vault](Session& session, const MsgMazeTreasureExchangeKeyReq& request) {
        exchange(session, vault(), request.keyCount);
    });
    server.on([&sandbox, vault](Session& session, const MsgMazeTreasureBuyKeyReq& request) {
        buy(sandbox, session, vault(), request.keyCount);
    });
    server.on([](Session& session, const MsgMazeTreasurePreViewReq&) {
        MsgMazeTreasurePreViewRes preview;
        preview.cardIds = {kCapsuleCards[0], kCapsuleCards[1], kCapsuleCards[2]};
        preview.cardPieceIds = {kFeaturedCard};
        preview.heroIds = {101};
        session.send(preview);
    });
}

} // namespace qf
