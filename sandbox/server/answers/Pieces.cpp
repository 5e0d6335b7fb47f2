/*
 * Keeps each player's stock of card, hero, artifact and universal pieces, and turns pieces into
 * cards and heroes. The counts live in two per-player states, OwnedPieces and UniversalStock,
 * which furnish fills on creation and answerPieces ties to logins, rewards and client messages. A
 * change made during play goes through addPieces, changeArtifactPieces or changeUniversalPieces,
 * which alter the count and send the new total in one step. These three check nothing, so the
 * exchange and the take functions compare the stock with the cost before calling them.
 */
#include "protocol/messages/Pieces.h"

#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Capsule.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"

#include <algorithm>
#include <span>

namespace qf {
namespace {

using enum PieceStockKind;

// These follow sandbox/content/shop/configs/pieces.py.
constexpr int32_t kPiecesPerArtifact = 20;

// The price of one whole card or hero: 30 pieces for a card, 80 for a hero. The exchange charges
// it, and the client is told it beside each count.
constexpr int32_t piecesNeeded(PieceStockKind kind) {
    return kind == Card ? 30 : 80;
}

// The stars of card types 1 to 32 in cards/configs/cards.py, and of hero types 1 to 8 in heroes.py. A card's
// definition is its type in hundreds plus its level, a hero's likewise.
constexpr int32_t kCardStars[] = {3, 1, 1, 4, 4, 3, 5, 2, 2, 2, 1, 1, 1, 3, 2, 4,
                                  3, 4, 3, 2, 5, 5, 5, 5, 3, 4, 2, 2, 3, 5, 5, 4};
// Both star tables are indexed by type minus one, so their order is the meaning of each entry and
// a new type goes at the end.
constexpr int32_t kHeroStars[] = {4, 5, 3, 3, 5, 5, 4, 4};
constexpr int32_t kIdsAType = 100;

/// A universal piece stands in for one of a card or hero above three stars. As activity/configs/UniversalPiece.xml.
struct UniversalKind {
    // The id is the key in UniversalStock and the one that rewards and messages carry.
    int32_t id;
    PieceStockKind kind;
    int32_t star;
    int32_t maxCount;     ///< For one exchange.
    int32_t skillPercent; ///< Of what a hero skill's level needs.
};
// One row for each pair of kind and star, as universalFor returns the first match. Stars without a
// row have no universal piece.
constexpr UniversalKind kUniversalKinds[] = {
    {4, Card, 4, 30, 50},
    {5, Card, 5, 20, 50},
    {14, Hero, 4, 30, 50},
    {15, Hero, 5, 20, 50},
};
constexpr int kWholePercent = 100;

// Finds the row for a kind and star, or null. Star 0, which sampleStar gives for an unknown
// definition, matches no row, so unknown cards and heroes get no universal help.
const UniversalKind* universalFor(PieceStockKind kind, int32_t star) {
    for (const UniversalKind& universal : kUniversalKinds) {
        if (universal.kind == kind && universal.star == star)
            return &universal;
    }
    return nullptr;
}

/// The player's universal pieces, by id.
struct UniversalStock {
    std::map<int32_t, int32_t> counts;
};

/// Counts by definition.
struct OwnedPieces {
    // Reading with [] adds a zero entry for a definition not met before, so an entry here does not
    // prove that the player holds a piece.
    std::map<PieceStockKind, std::map<int32_t, int32_t>> counts;
    std::map<int32_t, int32_t> artifacts;
};

// Only the veteran gets a stock; other kinds of player start with empty maps. The counts cover
// different outcomes: card 500 has 34 pieces and needs no help, card 400 has 12 and needs 18
// universal ones, and card 2200 has 7 and falls short even with the 3 of id 5.
void furnish(SandboxPlayer& player) {
    if (player.kind == SandboxPlayer::Kind::Veteran) {
        player.state<OwnedPieces>() = {{{Card, {{400, 12}, {500, 34}, {2200, 7}}}, {Hero, {{201, 30}, {601, 250}}}},
                                       {{20101, 14}, {20201, 6}}};
        player.state<UniversalStock>().counts = {{4, 20}, {5, 3}, {14, 12}, {15, 160}};
    }
}

void pushUniversalPieces(Session& session, const UniversalStock& stock) {
    MsgUniversalPiece list;
    for (const auto& [id, count] : stock.counts)
        list.pieces.push_back({id, count});
    session.send(list);
}

// The count is a change and may be negative. The message carries the total after it, since +=
// yields the new value.
void changeUniversalPieces(Session& session, SandboxPlayer& player, int32_t id, int32_t count) {
    MsgUniversalPieceChange change;
    change.pieces.push_back({id, player.state<UniversalStock>().counts[id] += count});
    session.send(change);
}

/// What the universal pieces add to an exchange of pieces, with their id; none for three stars or fewer.
std::pair<int32_t, int32_t> universalForExchange(SandboxPlayer& player, PieceStockKind kind, int32_t defId) {
    const UniversalKind* universal = universalFor(kind, sampleStar(kind, defId));
    if (!universal)
        return {0, 0};
    const int32_t owned = player.state<OwnedPieces>().counts[kind][defId];
    const int32_t held = player.state<UniversalStock>().counts[universal->id];
    // The smallest of what is held, what one exchange allows and what is still missing. For card
    // 400 with 12 own pieces and 20 held of id 4, that is min(20, 30, 30 - 12) = 18. With more own
    // pieces than needed the gap is negative, and max turns it into 0.
    return {universal->id, std::max(0, std::min({held, universal->maxCount, piecesNeeded(kind) - owned}))};
}

void pushPieces(Session& session, OwnedPieces& owned) {
    for (const PieceStockKind kind : {Card, Hero}) {
        MsgOnQueryCardPieces list;
        list.kind = kind;
        for (const auto& [defId, count] : owned.counts[kind]) {
            // A full list goes out before the next piece is added, so no message exceeds
            // kMaxPieces.
            if (list.pieces.size() == list.kMaxPieces) {
                session.send(list);
                list.pieces.clear();
            }
            // Skips the zero entries that look-ups and spent stocks leave in the map.
            if (count > 0)
                list.pieces.push_back({defId, count, piecesNeeded(kind)});
        }
        // Sends the rest, or an empty list when the player holds none of this kind, so the client
        // hears of both kinds at each login.
        session.send(list);
    }
    MsgOnQueryArtifactPieces artifacts;
    for (const auto& [defId, count] : owned.artifacts)
        artifacts.pieces.push_back({defId, count, kPiecesPerArtifact});
    session.send(artifacts);
}

// Adds to the stock, or takes from it with a negative count, and tells the client the new total
// with the price. It sets no floor at zero, so callers that take must check the stock first.
void addPieces(Session& session, SandboxPlayer& player, PieceStockKind kind, int32_t defId, int32_t count) {
    MsgChangeCardPieces change;
    change.kind = kind;
    change.defId = defId;
    change.owned = player.state<OwnedPieces>().counts[kind][defId] += count;
    change.needed = piecesNeeded(kind);
    session.send(change);
}

void changeArtifactPieces(Session& session, SandboxPlayer& player, int32_t defId, int32_t count) {
    MsgChangeArtifactPieces change;
    change.piece = {defId, player.state<OwnedPieces>().artifacts[defId] += count, kPiecesPerArtifact};
    session.send(change);
}

// Trades pieces for one whole card or hero, spending the player's own first. Hero 201 with 30 own
// pieces gets at most 20 universal ones, and 50 of 80 fails with nothing taken. The answer goes
// out last, after the stock changes and the grant.
void exchange(Session& session, SandboxPlayers& players, const MsgExchangeCard& request) {
    MsgExchangeCardRs answer;
    answer.kind = request.kind;
    answer.defId = request.defId;
    SandboxPlayer& player = players.current();
    const int32_t owned = player.state<OwnedPieces>().counts[request.kind][request.defId];
    const auto [universalId, universal] = universalForExchange(player, request.kind, request.defId);
    if (owned + universal >= piecesNeeded(request.kind)) {
        // Caps the own share at the price: hero 601 with 250 pieces pays 80 and keeps 170.
        const int32_t ownUsed = std::min(owned, piecesNeeded(request.kind));
        addPieces(session, player, request.kind, request.defId, -ownUsed);
        // Success with a shortfall means that the universal pieces cover exactly the gap, so
        // universalId names a real kind here. The difference is negative: 12 - 30 takes 18.
        if (piecesNeeded(request.kind) > ownUsed)
            changeUniversalPieces(session, player, universalId, ownUsed - piecesNeeded(request.kind));
        players.grant(session,
                      {request.kind == Card ? ERewardItemType::Card : ERewardItemType::Hero, request.defId, 1});
    } else {
        answer.result = PlainResult::Failed;
    }
    session.send(answer);
}

} // namespace

int32_t sampleStar(PieceStockKind kind, int32_t defId) {
    const std::span<const int32_t> stars =
        kind == Card ? std::span<const int32_t>(kCardStars) : std::span<const int32_t>(kHeroStars);
    // Integer division drops the level: 2200 gives type 22, whose entry at index 21 is 5 stars.
    // Definitions below 100 give type 0 or less, and the range check below turns these and types
    // past the table into star 0.
    const int32_t type = defId / kIdsAType;
    return type >= 1 && type <= std::ssize(stars) ? stars[static_cast<size_t>(type - 1)] : 0;
}

bool takeSkillPieces(Session& session, SandboxPlayer& player, int32_t heroDefId, int32_t needed) {
    const int32_t owned = player.state<OwnedPieces>().counts[Hero][heroDefId];
    const UniversalKind* universal = universalFor(Hero, sampleStar(Hero, heroDefId));
    // The universal share is a part of the whole need, not of the gap, and rounds down: 50 percent
    // of 5 is 2.
    const int32_t cap = universal ? needed * universal->skillPercent / kWholePercent : 0;
    const int32_t held = universal ? player.state<UniversalStock>().counts[universal->id] : 0;
    // With 30 own pieces of hero 201, a need of 40 and 160 universal ones held, this is min(10,
    // 20, 160) = 10, which is enough. A need of 100 has a cap of 50, and 30 + 50 falls short.
    const int32_t used = std::max(0, std::min({needed - owned, cap, held}));
    if (needed <= 0 || owned + used < needed)
        return false;
    // The own pieces pay what the universal ones do not: 10 - 40 takes 30.
    addPieces(session, player, Hero, heroDefId, used - needed);
    // A positive count implies that a universal kind was found, so the pointer is not null here.
    if (used > 0)
        changeUniversalPieces(session, player, universal->id, -used);
    return true;
}

int32_t countPieces(SandboxPlayer& player, PieceStockKind kind, int32_t defId) {
    return player.state<OwnedPieces>().counts[kind][defId];
}

// Overwrites the count and sends no message. The client learns of it from pushPieces when the
// player enters.
void holdPieces(SandboxPlayer& player, PieceStockKind kind, int32_t defId, int32_t count) {
    player.state<OwnedPieces>().counts[kind][defId] = count;
}

void holdArtifactPieces(SandboxPlayer& player, int32_t defId, int32_t count) {
    player.state<OwnedPieces>().artifacts[defId] = count;
}

int32_t artifactPiecesNeeded() {
    return kPiecesPerArtifact;
}

int32_t countArtifactPieces(SandboxPlayer& player, int32_t defId) {
    return player.state<OwnedPieces>().artifacts[defId];
}

bool takeArtifactPieces(Session& session, SandboxPlayer& player, int32_t defId, int32_t count) {
    if (countArtifactPieces(player, defId) < count)
        return false;
    changeArtifactPieces(session, player, defId, -count);
    return true;
}

bool takeCardPieces(Session& session, SandboxPlayer& player, int32_t defId, int32_t count) {
    // The lower bound matters because the count is negated below: a negative one would pass the
    // stock check and add pieces.
    if (count < 1 || countPieces(player, Card, defId) < count)
        return false;
    addPieces(session, player, Card, defId, -count);
    return true;
}

// Registers the module's handlers. The card, hero and artifact stocks are pushed when the player
// enters, while the universal stock is sent when the client queries it. The handlers keep a
// reference to players, which must outlive them.
void answerPieces(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate(furnish);
    whenPlayerEnters(sandbox,
                     [&players](Session& session) { pushPieces(session, players.current().state<OwnedPieces>()); });
    players.onGrant(ERewardItemType::UniversalPiece,
                    [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                        changeUniversalPieces(session, player, reward.id, reward.count);
                    });
    sandbox.messages().on([&players](Session& session, const MsgUniversalPieceQuery&) {
        pushUniversalPieces(session, players.current().state<UniversalStock>());
    });
    players.onGrant(ERewardItemType::CardPiece, [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
        addPieces(session, player, Card, reward.id, reward.count);
    });
    players.onGrant(ERewardItemType::HeroPiece, [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
        addPieces(session, player, Hero, reward.id, reward.count);
    });
    players.onGrant(ERewardItemType::ArtifactPiece,
                    [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
                        changeArtifactPieces(session, player, reward.id, reward.count);
                    });
    sandbox.messages().on(
        [&players](Session& session, const MsgExchangeCard& request) { exchange(session, players, request); });
}

} // namespace qf
