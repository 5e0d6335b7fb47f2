/*
 * Runs a climb through numbered gates, fought in order, and a shop that sells hero pieces for the
 * score the gates pay. The state lies in the player's Climb, from which infoOf and shopOf build
 * what the client is shown. A won fight moves the climb on by one gate and is paid through
 * awardsOf and pay; a lost one costs a relive. A sweep takes the same path for many gates at once.
 * Rankings and fight logs are made up from the rivals.
 */
#include "sandbox/server/answers/SkyGate.h"

#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/SkyGate.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"

namespace qf {
namespace {

using Climb = SkyGateClimb;

/// Every fifth gate keeps a chest; a sweep stops at the last chest below the best gate.
constexpr int32_t kChestEvery = 5;
constexpr int32_t kGoldAGate = 100;
constexpr int32_t kExpAGate = 20;
constexpr int32_t kScoreAGate = 10;
constexpr int32_t kChestCash = 30;
constexpr int32_t kChestHero = 701;
constexpr int32_t kChestHeroPieces = 5;
constexpr int32_t kSweepCard = 1101;
constexpr int32_t kRefusedFight = 2;
constexpr int32_t kNoRelive = 3;
constexpr int32_t kSweepRefused = 2;
// Must match the number of names in rankingOf, which are indexed by place; more rows than names
// would read past the array.
constexpr int32_t kRankRows = 12;
constexpr int32_t kOwnPlace = 5;

/// Heroes whose pieces are on sale, by the stock; each set holds the ten goods in order.
constexpr std::array<std::array<int32_t, Climb::kGoods>, 2> kWares{{
    {301, 401, 701, 801, 201, 501, 601, 101, 301, 401},
    {601, 501, 201, 101, 801, 701, 401, 301, 201, 101},
}};
// Prices in score, matched by goods index with kCounts and the sets of kWares: goods 3 costs 150
// and gives 10 pieces, of hero 801 in the first set and of hero 101 in the second.
constexpr std::array<int32_t, Climb::kGoods> kPrices{60, 80, 100, 150, 90, 90, 120, 120, 200, 200};
constexpr std::array<int32_t, Climb::kGoods> kCounts{5, 5, 8, 10, 5, 5, 6, 6, 10, 10};
/// Percent of the price, by goods number; the first goods are sold at 80%.
constexpr std::array<int32_t, 2> kDiscounts{80, 100};

Climb& climbOf(Sandbox& sandbox) {
    return playerOf(sandbox).state<Climb>();
}

MsgZetaTauriInfoRes infoOf(const Climb& climb) {
    MsgZetaTauriInfoRes info;
    info.curGateId = climb.curGate;
    info.bestGateId = climb.bestGate;
    // One bit for each gate passed in this climb, 32 to a word: gate 1 is bit 0 of word 0, gate 33
    // is bit 0 of word 1. With curGate at 12, the lowest twelve bits are set.
    for (int32_t gate = 1; gate <= climb.curGate; ++gate)
        info.passedGates[(gate - 1) / 32] |= 1U << ((gate - 1) % 32);
    info.counters[0] = climb.relives;
    return info;
}

MsgZetaPieceShopStatRes shopOf(const Climb& climb) {
    MsgZetaPieceShopStatRes shop;
    shop.score = climb.score;
    // The stock number just keeps growing, and the remainder turns it into one of the two sets,
    // which therefore alternate.
    const auto& wares = kWares[climb.stock % kWares.size()];
    for (size_t goods = 0; goods < Climb::kGoods; ++goods) {
        // Generic, so that one body can fill both groups of the message, whatever their types. The
        // goods index picks the ware, and the place says where it goes within the group.
        const auto fill = [&](auto& group, size_t place) {
            group.pieceIds[place] = wares[goods];
            group.pieceCounts[place] = kCounts[goods];
            group.piecePrices[place] = kPrices[goods];
            group.pieceSoldOut[place] = climb.sold[goods] ? 1 : 0;
        };
        // The message splits the goods: the first group takes as many as it has room for, and the
        // rest start again from place 0 in the extra group.
        if (goods < shop.goods.pieceIds.size())
            fill(shop.goods, goods);
        else
            fill(shop.extraGoods, goods - shop.goods.pieceIds.size());
    }
    for (int32_t rate : kDiscounts)
        shop.discounts.push_back(rate);
    return shop;
}

// Gold, experience and score grow with the number of gates, but the chest is counted once. One
// gate with a chest gives 100 gold, 20 experience, 10 score, 30 cash and 5 pieces of hero 701.
MsgZetaTauriAwardsInfo awardsOf(int32_t gates, bool withChest) {
    MsgZetaTauriAwardsInfo awards;
    awards.gold = kGoldAGate * gates;
    awards.exp = kExpAGate * gates;
    awards.score = kScoreAGate * gates;
    if (withChest) {
        awards.cash = kChestCash;
        awards.heroPieces = {{.key = kChestHero, .value = kChestHeroPieces}};
    }
    return awards;
}

/// Pays what the awards hold, as the server does before it tells of them.
void pay(Sandbox& sandbox, Session& session, Climb& climb, const MsgZetaTauriAwardsInfo& awards) {
    SandboxPlayer& player = playerOf(sandbox);
    player.earn(session, money_type::Gold, awards.gold);
    player.gainExp(session, awards.exp);
    if (awards.cash > 0)
        player.earn(session, money_type::Cash, awards.cash);
    // The score is kept in the climb and not among the player's balances, so the caller has to
    // send it to the client through the shop's state.
    climb.score += awards.score;
    SandboxPlayers& players = playersOf(sandbox);
    for (const KEY_VAL& piece : awards.heroPieces)
        players.grant(session, {ERewardItemType::HeroPiece, piece.key, piece.value});
    for (const KEY_VAL& card : awards.cards)
        players.grant(session, {ERewardItemType::Card, card.key, card.value});
}

// Answers the request first and starts the fight after it, if it was accepted. The climb changes
// when the fight ends, so an accepted request alone costs nothing.
void fight(Sandbox& sandbox, Session& session, int32_t gate) {
    Climb& climb = climbOf(sandbox);
    MsgZetaTauriFightRes answer;
    // Gates cannot be skipped or repeated: with curGate at 4, gate 5 is the one accepted. This
    // test comes before the relives, so a wrong gate is reported as such even when none are left.
    if (gate != climb.curGate + 1 || gate > Climb::kGates)
        answer.result = PlainResult{kRefusedFight};
    else if (climb.relives <= 0)
        answer.result = PlainResult{kNoRelive};
    session.send(answer);
    if (answer.result != PlainResult::Ok)
        return;
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::SkyGate),
                .params = {gate},
                .enemy = {.cardDefIds = {301, 401, 501}},
                .onEnd = [&sandbox, gate](Session& session, bool isWon) {
                    // Looked up again, because this may run after fight has returned, when its
                    // local reference is gone. For the same reason the gate is captured by value.
                    Climb& climb = climbOf(sandbox);
                    // The result box reads the fight's spoils as a campaign fight's: the score stands for scrolls.
                    MsgAreaFightRs result;
                    result.win = isWon ? 1 : 0;
                    if (isWon) {
                        climb.curGate = gate;
                        // A climb that starts again from the bottom must not lower the record:
                        // winning gate 3 with a best of 12 leaves 12, which the sweep depends on.
                        climb.bestGate = std::max(climb.bestGate, gate);
                        // Gates 5, 10, 15 and so on leave no remainder and add the chest.
                        const MsgZetaTauriAwardsInfo awards = awardsOf(1, gate % kChestEvery == 0);
                        pay(sandbox, session, climb, awards);
                        result.coins = awards.gold;
                        result.exp = awards.exp;
                        result.scrolls = awards.score;
                        session.send(result);
                        session.send(awards);
                    } else {
                        --climb.relives;
                        session.send(result);
                    }
                    // Sent after either outcome, once the climb has changed, so the client sees
                    // the new gate or the relive lost.
                    session.send(infoOf(climb));
                }});
}

// Passes the gates up to the last chest below or at the best gate without a fight, and pays for
// them together.
void sweep(Sandbox& sandbox, Session& session) {
    Climb& climb = climbOf(sandbox);
    MsgZetaTauriSweetRes answer;
    // Integer division drops the gates past the last chest: a best of 12 gives 12 / 5 * 5 = 10,
    // and a best of 4 gives 0.
    const int32_t target = climb.bestGate / kChestEvery * kChestEvery;
    // Allowed from the bottom of a climb alone. As a sweep sets curGate to its target, a second
    // one is refused until the climb starts again.
    if (climb.curGate != 0 || target < kChestEvery) {
        answer.result = MsgZetaTauriSweetRes::Result{kSweepRefused};
        return session.send(answer);
    }
    session.send(answer);
    MsgZetaTauriAwardsInfo awards = awardsOf(target, true);
    // awardsOf counted the cash of a single chest; a sweep to gate 10 passes two, which makes 30 *
    // 2 = 60.
    awards.cash *= target / kChestEvery;
    awards.goldDoubled = 1;
    awards.cards = {{.key = kSweepCard, .value = 1}};
    // The next fight goes on from here, at gate 11 after a sweep to 10. The best gate needs no
    // change, as the target does not exceed it.
    climb.curGate = target;
    pay(sandbox, session, climb, awards);
    session.send(infoOf(climb));
    session.send(awards);
}

// The bracket is just echoed in the answer; the rows are the same for each one.
MsgZetaTauriRankInfoRes rankingOf(const SandboxPlayer& player, int32_t bracket) {
    // The fifth place is the player's own.
    constexpr const char* kNames[] = {"Aldric", "Mirelle", "Thorn & Co", "Kestrel",  "",    "Old Brannoc",
                                      "Wren",   "Hollis",  "Ysra",       "Bramwell", "Odo", "Tamsin"};
    MsgZetaTauriRankInfoRes answer;
    answer.ownRank = kOwnPlace;
    answer.rankType = bracket;
    for (int32_t place = 1; place <= kRankRows; ++place) {
        const auto index = static_cast<size_t>(place - 1);
        // The player's place has an empty name that belongs to no rival, so the first rival fills
        // the row until it is overwritten below. The list of rivals must therefore not be empty.
        const Rival& rival = place == kOwnPlace ? rivals().front() : rivalNamed(kNames[index]);
        // Clearances fall by two with each place, from 38 at the first to 16 at the twelfth; the
        // round runs through 3 to 6.
        answer.rows.push_back({.rank = place,
                               .clearances = 40 - 2 * place,
                               .heroDefId = rival.heroDefId(),
                               .level = rival.level,
                               .name = FixedText<32>(kNames[index]),
                               .round = 3 + place % 4});
    }
    // The player's own place shows the player.
    CHARTS_ZETATAURI_INFO_DB& own = answer.rows[kOwnPlace - 1];
    // Replaces the portrait, level and name; the clearances, 40 - 2 * 5 = 30, and the round stay
    // as reckoned for the place.
    own.heroDefId = player.portrait();
    own.level = player.profile.level;
    own.name = FixedText<32>(player.profile.name);
    return answer;
}

void buy(Sandbox& sandbox, Session& session, int32_t goods) {
    Climb& climb = climbOf(sandbox);
    MsgZetaPieceShopBuyRes answer;
    using Result = MsgZetaPieceShopBuyRes::Result;
    const auto index = static_cast<size_t>(goods);
    // The range is tested first because the tests after it use the index. A negative number would
    // turn into a huge one when made unsigned, and is caught here by its sign.
    if (goods < 0 || index >= Climb::kGoods)
        answer.result = Result::NoSuchGoods;
    else if (climb.sold[index])
        answer.result = Result::AlreadyBought;
    else if (climb.score < kPrices[index])
        answer.result = Result::NotEnoughScore;
    if (answer.result == Result::Ok) {
        climb.score -= kPrices[index];
        climb.sold[index] = true;
        // Takes the ware from the same set that shopOf shows for this stock, so the client gets
        // what it saw. A player with 260 score who buys goods 0 of the first set keeps 200 and
        // gets 5 pieces of hero 301.
        playersOf(sandbox).grant(
            session, {ERewardItemType::HeroPiece, kWares[climb.stock % kWares.size()][index], kCounts[index]});
    }
    session.send(answer);
    // Sent after a refusal too, which brings a client with an outdated shop back in step.
    session.send(shopOf(climb));
}

} // namespace

// Prepares veterans, hooks two purchases into the climb and registers the handlers. They keep the
// sandbox by reference, so it must outlive them.
void answerSkyGate(Sandbox& sandbox) {
    playersOf(sandbox).onCreate([](SandboxPlayer& player) {
        // An old hand has been high once: today's climb starts again, and may be swept.
        if (player.kind == SandboxPlayer::Kind::Veteran)
            player.state<Climb>() = {.bestGate = 12, .score = 260};
    });
    // Adds the relive that fight asks for; nothing is sent here, so the client sees it in the next
    // info.
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::SkyGateRevive,
                                  [&sandbox](Session&, SandboxPlayer&, int32_t) { ++climbOf(sandbox).relives; });
    playersOf(sandbox).onPurchase(E_NORMAL_BUY_TYPE::SkyGateShopRefresh,
                                  [&sandbox](Session& session, SandboxPlayer&, int32_t) {
                                      Climb& climb = climbOf(sandbox);
                                      ++climb.stock;
                                      // The sold marks go by place and not by hero, so they must
                                      // be cleared with each change of stock, or new goods would
                                      // show as sold.
                                      climb.sold = {};
                                      session.send(shopOf(climb));
                                  });

    MessageServer& server = sandbox.messages();
    server.on([&sandbox](Session& session, const MsgZetaTauriInfoReq&) { session.send(infoOf(climbOf(sandbox))); });
    server.on(
        [&sandbox](Session& session, const MsgZetaTauriFightReq& request) { fight(sandbox, session, request.gateId); });
    server.on([&sandbox](Session& session, const MsgZetaTauriSweetReq&) { sweep(sandbox, session); });
    server.on([](Session& session, const MsgReqZetaTauriFightLogInfo& request) {
        MsgZetaTauriFightlogInfos answer;
        answer.key = request.gateId;
        for (const char* name : {"Aldric", "Kestrel", "Old Brannoc"}) {
            const auto place = static_cast<int32_t>(answer.logs.size());
            const Rival& rival = rivalNamed(name);
            // Packs the gate and the place into one key, so the logs of gate 7 are 70, 71 and 72.
            // This holds for up to ten logs a gate.
            answer.logs.push_back({.key = request.gateId * 10 + place,
                                   .name = FixedText<32>(name),
                                   .level = rival.level,
                                   .heroId = rival.heroDefId()});
        }
        session.send(answer);
    });
    server.on([&sandbox](Session& session, const MsgReqZetaTauriFightLog& request) {
        // Dividing the key by ten gives the gate back, 71 becoming 7. The place is dropped, so the
        // logs of one gate show the same fight, against the enemy that fight uses.
        showReplay(sandbox, session,
                   {.type = static_cast<int32_t>(CombatType::SkyGate),
                    .params = {request.key / 10},
                    .enemy = {.cardDefIds = {301, 401, 501}}});
    });
    server.on([&sandbox](Session& session, const MsgZetaTauriRankInfoReq& request) {
        session.send(rankingOf(playerOf(sandbox), request.rankType));
    });
    server.on([&sandbox](Session& session, const MsgZetaPieceShopStatReq&) { session.send(shopOf(climbOf(sandbox))); });
    server.on([&sandbox](Session& session, const MsgZetaPieceShopBuyReq& request) {
        buy(sandbox, session, request.goodsIndex);
    });
    server.on([&sandbox](Session& session, const MsgZetaPieceShopRefreshReq&) {
        // Changes the stock just as the purchased refresh does, but first sends the answer that
        // belongs to this request.
        Climb& climb = climbOf(sandbox);
        ++climb.stock;
        climb.sold = {};
        session.send(MsgZetaPieceShopRefreshRes());
        session.send(shopOf(climb));
    });
    // The ladder's buff shop has no window; it answers all the same.
    server.on([](Session& session, const MsgBuyLadderBuffReq&) { session.send(MsgBuyLadderBuffResult()); });
    server.on(
        [](Session& session, const MsgRefreshLadderBuffShopReq&) { session.send(MsgRefreshLadderBuffShopResult()); });
    server.on([&sandbox](Session& session, const MsgQueryLadderBuffShopStatReq&) {
        MsgLadderBuffShopUpdate shop;
        // The ladder's shop has no score of its own and shows that of the climb.
        shop.score = climbOf(sandbox).score;
        session.send(shop);
    });
    server.on([](Session& session, const MsgBuyLadderScoreReq&) { session.send(MsgBuyLadderScoreResult()); });
    server.on([](Session& session, const MsgBuyLadderShopRefleshTimeReq&) {
        session.send(MsgBuyLadderShopRefleshTimeResult());
    });
}

} // namespace qf
