/*
 * Runs the piece hunt event, in which the player raids rivals for pieces of certain cards and
 * heroes. PlunderState holds the player's chances, protection, defence and score, and
 * answerPlunder binds it to logins, purchases and client requests. A hunt is checked and answered
 * first, then it costs a chance and starts a fight, whose end callback pays the rewards. The
 * pieces themselves are counted in the stock behind countPieces, so the hunt information combines
 * that stock with this state. The rivals, the raid log and the other players' ranks are fixed
 * samples.
 */
#include "base/TimeUtil.h"
#include "game/combat/model/CombatTypes.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/PieceHunt.h"
#include "protocol/messages/Pieces.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Map.h"
#include "sandbox/server/answers/Pieces.h"

#include <algorithm>
#include <optional>

namespace qf {
namespace {

// The event runs from a day ago for a week, on pieces that sandbox/content/shop/configs/pieces.py defines.
constexpr int64_t kHour = 3'600;
constexpr int64_t kDay = 24 * kHour;
// The one event there is; sendActivity reports it under this id.
constexpr int32_t kActivityId = 1;
// The piece types as the hunt messages carry them; kindOf turns them into the stock's kinds.
constexpr int32_t kCardPiece = 0;
constexpr int32_t kHeroPiece = 1;
// The pieces that can be hunted. Their order is shared with PlunderState::lost and with the count
// lists in sendInfo, so a change here must be matched in the initial values of lost.
constexpr HuntActivityPiece kPieces[] = {
    {kCardPiece, 400, 10}, {kCardPiece, 500, 10}, {kHeroPiece, 201, 20}, {kHeroPiece, 601, 20}};
/// As the global configuration says, both for the cap and for what one purchase brings.
constexpr int32_t kChancesPerBuy = 5;
constexpr int32_t kStartingChances = 3;
constexpr int64_t kProtectionPerBuy = 2 * kHour;

/// A rival of the roster, whose face and level the lists show.
struct Target {
    // The id that a hunt request names and that the rival's line-up is built with.
    int64_t playerId = 0;
    // The key to the roster: rivalNamed looks up the face, level, power and line-up by it, so it
    // must match the roster's spelling.
    std::string name;
    // Shown in the target list only; the fight decides the outcome.
    float successRate = 0;
    // A protected rival is still listed, but checkHunt refuses a hunt against them.
    bool isProtected = false;
};

// Stays unchanged after start-up, so the pointers that checkHunt hands out into it remain valid.
const std::vector<Target> kTargets = {
    {880001, "Brannoc the Bold", 0.85f},
    {880002, "Ysolde", 0.5f, true},
    {880003, "Old Fennick", 0.3f},
};
/// What a won raid brings besides its pieces; the victory box lists these.
constexpr int32_t kRaidGold = 2'000;
// Gold and honour each appear twice at the end of a raid, in the result and in the grant. Sharing
// the constants keeps the two equal.
constexpr int32_t kRaidHonor = 30;
// The range that the target list shows. A won raid pays kMostTaken.
constexpr int32_t kFewestTaken = 1;
constexpr int32_t kMostTaken = 3;

/// What the event knows of the player.
struct PlunderState {
    // Falls by one with each hunt begun and rises by kChancesPerBuy with each purchase, so 3
    // becomes 8 after one purchase.
    int32_t chances = kStartingChances;
    int64_t nextFreeTime = 0;
    // A time in seconds; 0 means that no protection was bought or that a hunt has ended it.
    int64_t protectEnd = 0;
    // One count for each entry of kPieces, in the same order: two pieces of card 400 and one of
    // hero 201, which agrees with the entries in sendLog.
    std::array<int32_t, std::size(kPieces)> lost{2, 0, 1, 0};
    /// Until the player sets a defence of their own, their first deck defends.
    std::optional<MsgSetupMyDefendGroupReq> defence;
    int32_t gathered = 0; ///< Pieces taken in this event, for the ranking.
};

PlunderState& stateOf(SandboxPlayer& player) {
    return player.state<PlunderState>();
}

// The free chance time depends on the clock, so it is set when the player is created and not by a
// default value.
void furnish(SandboxPlayer& player) {
    PlunderState& state = stateOf(player);
    state.nextFreeTime = TimeUtil::getNowTimeStamp() + kHour;
}

// Any type other than the hero one counts as a card.
PieceStockKind kindOf(int32_t pieceType) {
    return pieceType == kHeroPiece ? PieceStockKind::Hero : PieceStockKind::Card;
}

// Looks a piece up by type and definition together, since cards and heroes number their
// definitions separately. Null means that the event does not offer it.
const HuntActivityPiece* findPiece(int32_t pieceType, int32_t defId) {
    const auto found = std::ranges::find_if(kPieces, [&](const HuntActivityPiece& piece) {
        return piece.pieceType == pieceType && piece.pieceDefId == defId;
    });
    return found == std::end(kPieces) ? nullptr : found;
}

// The window is worked out from the present at each call, from 86,400 seconds before now to
// 604,800 after it, so the event is running whenever the client asks.
void sendActivity(Session& session) {
    MsgQueryCurrentHuntActivityResult message;
    const int64_t now = TimeUtil::getNowTimeStamp();
    message.activity = {.activityId = kActivityId,
                        .startTime = static_cast<int32_t>(now - kDay),
                        .endTime = static_cast<int32_t>(now + 7 * kDay)};
    // Copying to begin() overwrites entries and does not add any, so the message's list must have
    // room for all of kPieces.
    std::ranges::copy(kPieces, message.activity.pieces.begin());
    session.send(message);
}

void sendInfo(Session& session, SandboxPlayer& player) {
    const PlunderState& state = stateOf(player);
    MsgQueryHuntInfoResult info;
    info.huntChances = state.chances;
    info.protectEndTime = static_cast<int32_t>(state.protectEnd);
    info.nextFreeChanceTime = static_cast<int32_t>(state.nextFreeTime);
    // Both lists follow the order of kPieces, one entry each, so an index means the same piece in
    // both. The owned counts are read from the stock at each call and are never stored here.
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        info.lostCounts.push_back(state.lost[i]);
        info.ownedCounts.push_back(countPieces(player, kindOf(kPieces[i].pieceType), kPieces[i].pieceDefId));
    }
    session.send(info);
}

// The short form of sendInfo, for when only the chances have changed.
void sendCounter(Session& session, const PlunderState& state) {
    MsgPieceHuntCounterUpdate update;
    update.huntChances = state.chances;
    update.nextFreeChanceTime = static_cast<int32_t>(state.nextFreeTime);
    session.send(update);
}

// Sends the defence that the player has set, or else the first hero and the cards of deck 1. A
// deck without heroes gives hero 0, and without deck 1 the group goes out with its default values.
void sendDefence(Session& session, SandboxPlayer& player) {
    MsgQueryMyDefendGoupResult group;
    if (const auto& defence = stateOf(player).defence) {
        group.heroId = defence->heroId;
        group.cardIds = defence->cardIds;
    } else if (const auto deck = player.decks.find(1); deck != player.decks.end()) {
        group.heroId = deck->second.heroIds.empty() ? 0 : deck->second.heroIds.front();
        group.cardIds = deck->second.cardIds;
    }
    session.send(group);
}

void sendTargets(Session& session, const MsgGetCardPieceHuntListReq& request) {
    MsgGetCardPieceHuntListResult list;
    // A piece outside the event gets an empty list and not silence, so the client has an answer
    // either way.
    if (findPiece(request.pieceType, request.pieceDefId)) {
        for (const Target& target : kTargets) {
            const Rival& rival = rivalNamed(target.name);
            list.targets.push_back({.playerId = target.playerId,
                                    .heroId = rival.face,
                                    .level = rival.level,
                                    .power = rival.power(),
                                    .minPieces = kFewestTaken,
                                    .maxPieces = kMostTaken,
                                    .successRate = target.successRate,
                                    .name = target.name});
        }
    }
    session.send(list);
}

// The times are offsets from now, two days and five hours back, so the log looks recent whenever
// it is opened.
void sendLog(Session& session) {
    const auto now = static_cast<int32_t>(TimeUtil::getNowTimeStamp());
    MsgQueryMyPlunderedLogResult log;
    // The oldest first; the client shows the latest first.
    log.entries = {
        {.playerId = 880001,
         .time = now - 2 * static_cast<int32_t>(kDay),
         .pieceDefId = 400,
         .pieceCount = 2,
         .pieceType = kCardPiece,
         .heroId = rivalNamed("Brannoc the Bold").face,
         .name = "Brannoc the Bold"},
        {.playerId = 880003,
         .time = now - 5 * static_cast<int32_t>(kHour),
         .pieceDefId = 201,
         .pieceCount = 1,
         .pieceType = kHeroPiece,
         .heroId = rivalNamed("Old Fennick").face,
         .name = "Old Fennick"},
    };
    session.send(log);
}

// The player's own row uses their live score for both counts, as gathered covers this event alone
// and no earlier total is kept.
void sendRanking(Session& session, SandboxPlayer& player) {
    MsgQueryHuntPieceRankResult ranking;
    // Unordered, as the server sends it.
    ranking.ranks = {
        {.playerId = 880003,
         .name = "Old Fennick",
         .heroId = rivalNamed("Old Fennick").face,
         .currentCount = 9,
         .totalCount = 14},
        {.playerId = 880001,
         .name = "Brannoc the Bold",
         .heroId = rivalNamed("Brannoc the Bold").face,
         .currentCount = 21,
         .totalCount = 30},
        {.playerId = 880004, .name = "monster_1", .heroId = 4, .currentCount = 4, .totalCount = 6},
        {.playerId = 880002,
         .name = "Ysolde",
         .heroId = rivalNamed("Ysolde").face,
         .currentCount = 12,
         .totalCount = 12},
        {.playerId = player.profile.playerId,
         .name = player.profile.name,
         .heroId = player.portrait(),
         .currentCount = stateOf(player).gathered,
         .totalCount = stateOf(player).gathered},
    };
    session.send(ranking);
}

// Returns the first reason to refuse a hunt, and changes nothing in the state. The target is an
// output: it is left alone when a fight is on, null for an unknown player and set in the other
// cases, so Ok guarantees that it is not null.
MsgHuntForCardPieceResult::Result checkHunt(Sandbox& sandbox, const PlunderState& state,
                                            const MsgHuntForCardPieceReq& request, const Target*& target) {
    using enum MsgHuntForCardPieceResult::Result;
    // The player fights one battle at a time: a hunt sent while the last one's fight is on is refused.
    if (turnOfFight(sandbox))
        return InCombat;
    // The projection compares the request's id with each target's playerId. The id comes from the
    // client, so it may match nobody.
    const auto found = std::ranges::find(kTargets, request.playerId, &Target::playerId);
    target = found == kTargets.end() ? nullptr : &*found;
    if (!target)
        return NoSuchTarget;
    if (target->isProtected)
        return TargetProtected;
    if (!findPiece(request.pieceType, request.pieceDefId))
        return TargetHasNoPiece;
    if (state.chances < 1)
        return InitError;
    return Ok;
}

void hunt(Sandbox& sandbox, Session& session, const MsgHuntForCardPieceReq& request) {
    SandboxPlayers& players = playersOf(sandbox);
    PlunderState& state = stateOf(players.current());
    const Target* target = nullptr;
    MsgHuntForCardPieceResult answer;
    answer.result = checkHunt(sandbox, state, request, target);
    // The answer goes out before the counter and the fight messages, also for a refusal, which
    // ends here with no chance spent.
    session.send(answer);
    if (answer.result != MsgHuntForCardPieceResult::Result::Ok)
        return;

    // The chance is spent when the fight starts, so a lost raid costs it too.
    --state.chances;
    sendCounter(session, state);
    // Hunting ends one's own protection.
    if (state.protectEnd > 0) {
        // Protection is cleared only when some was bought, so other hunters get no needless
        // message. The update is sent with its default content.
        state.protectEnd = 0;
        session.send(MsgPieceProtectTimeUpdate());
    }
    // The callback runs when the fight ends, after this function has returned. It therefore copies
    // the request, keeps references only to the sandbox and its players, and fetches the player's
    // state anew.
    startFight(sandbox, session,
               {.type = static_cast<int32_t>(CombatType::Rob),
                .enemy = rivalNamed(target->name).lineUp(target->playerId),
                .onEnd = [&sandbox, &players, request](Session& session, bool isWon) {
                    // The victory box lists the result's gold and honour; the pieces follow it as notices.
                    MsgAreaFightRs result;
                    // The result is sent for a defeat as well, with coins and honour left at their
                    // defaults; everything after it is for a victory.
                    result.win = isWon;
                    if (isWon) {
                        result.coins = kRaidGold;
                        result.honor = kRaidHonor;
                    }
                    session.send(result);
                    if (!isWon)
                        return;
                    players.grant(session,
                                  {{ERewardItemType::Gold, 0, kRaidGold}, {ERewardItemType::Honor, 0, kRaidHonor}});
                    const ERewardItemType kind =
                        request.pieceType == kHeroPiece ? ERewardItemType::HeroPiece : ERewardItemType::CardPiece;
                    // Each victory brings three of the hunted piece, and the score below rises by
                    // the same amount: two won raids make 6.
                    giveExtraAwards(sandbox, session, {{kind, request.pieceDefId, kMostTaken}});
                    stateOf(players.current()).gathered += kMostTaken;
                    // Comes last so that the owned counts are read after the awards.
                    sendInfo(session, players.current());
                }});
}

// The hero must be one the player has, and so must every card. The test for an empty list is
// separate because all_of is true for one.
MsgSetupMyDefendGroupResult::Result checkDefence(SandboxPlayer& player, const MsgSetupMyDefendGroupReq& request) {
    using enum MsgSetupMyDefendGroupResult::Result;
    if (!player.findHero(request.heroId))
        return InvalidHero;
    if (request.cardIds.empty() ||
        !std::ranges::all_of(request.cardIds, [&](int32_t card) { return player.findCard(card) != nullptr; }))
        return InvalidCard;
    return Ok;
}

void setDefence(Session& session, SandboxPlayer& player, const MsgSetupMyDefendGroupReq& request) {
    MsgSetupMyDefendGroupResult answer;
    answer.result = checkDefence(player, request);
    if (answer.result == MsgSetupMyDefendGroupResult::Result::Ok) {
        // Stores the whole request, which sendDefence then prefers to deck 1. A refused request
        // leaves the earlier defence in place.
        stateOf(player).defence = request;
    }
    session.send(answer);
}

} // namespace

void answerPlunder(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate(furnish);
    // The event goes before the player's counts, which refer to its pieces by position.
    whenPlayerEnters(sandbox, [&players](Session& session) {
        sendActivity(session);
        sendInfo(session, players.current());
    });
    players.onPurchase(E_NORMAL_BUY_TYPE::PieceHuntReset, [](Session& session, SandboxPlayer& player, int32_t) {
        stateOf(player).chances += kChancesPerBuy;
        sendCounter(session, stateOf(player));
    });
    players.onPurchase(E_NORMAL_BUY_TYPE::PieceProtection, [](Session& session, SandboxPlayer& player, int32_t) {
        PlunderState& state = stateOf(player);
        // Extends from the later of the present end and now, so purchases add up and expired time
        // is not counted. With no protection at time 1,000 the end is 8,200; a second purchase at
        // 2,000 moves it to 15,400.
        state.protectEnd = std::max(state.protectEnd, TimeUtil::getNowTimeStamp()) + kProtectionPerBuy;
        MsgPieceProtectTimeUpdate update;
        update.protectEndTime = static_cast<int32_t>(state.protectEnd);
        session.send(update);
    });

    MessageServer& server = sandbox.messages();
    server.on([&players](Session& session, const MsgQueryHuntInfoReq&) { sendInfo(session, players.current()); });
    server.on([](Session& session, const MsgQueryCurrentHuntActivityReq&) { sendActivity(session); });
    server.on([](Session& session, const MsgGetCardPieceHuntListReq& request) { sendTargets(session, request); });
    server.on([&sandbox](Session& session, const MsgHuntForCardPieceReq& request) { hunt(sandbox, session, request); });
    server.on(
        [&players](Session& session, const MsgQueryMyDefendGoupReq&) { sendDefence(session, players.current()); });
    server.on([&players](Session& session, const MsgSetupMyDefendGroupReq& request) {
        setDefence(session, players.current(), request);
    });
    server.on([](Session& session, const MsgQueryMyPlunderedLogReq&) { sendLog(session); });
    server.on(
        [&players](Session& session, const MsgQueryHuntPieceRankReq&) { sendRanking(session, players.current()); });
}

} // namespace qf
