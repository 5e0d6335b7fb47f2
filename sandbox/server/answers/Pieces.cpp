#include "protocol/messages/Pieces.h"

#include "protocol/messages/Artifacts.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"

namespace qf {
namespace {

using enum PieceStockKind;

// These follow sandbox/content/shop/configs/pieces.py.
constexpr int32_t kPiecesPerArtifact = 20;

constexpr int32_t piecesNeeded(PieceStockKind kind) {
    return kind == Card ? 30 : 80;
}

/// Counts by definition.
struct OwnedPieces {
    std::map<PieceStockKind, std::map<int32_t, int32_t>> counts;
    std::map<int32_t, int32_t> artifacts;
};

void furnish(SandboxPlayer& player) {
    if (player.kind == SandboxPlayer::Kind::Veteran) {
        player.state<OwnedPieces>() = {{{Card, {{400, 12}, {500, 34}, {2200, 7}}}, {Hero, {{201, 30}, {601, 80}}}},
                                       {{20101, 14}, {20201, 6}}};
    }
}

void pushPieces(Session& session, OwnedPieces& owned) {
    for (const PieceStockKind kind : {Card, Hero}) {
        MsgOnQueryCardPieces list;
        list.kind = kind;
        for (const auto& [defId, count] : owned.counts[kind]) {
            if (list.pieces.size() == list.kMaxPieces) {
                session.send(list);
                list.pieces.clear();
            }
            if (count > 0)
                list.pieces.push_back({defId, count, piecesNeeded(kind)});
        }
        session.send(list);
    }
    MsgOnQueryArtifactPieces artifacts;
    for (const auto& [defId, count] : owned.artifacts)
        artifacts.pieces.push_back({defId, count, kPiecesPerArtifact});
    session.send(artifacts);
}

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

void exchange(Session& session, SandboxPlayers& players, const MsgExchangeCard& request) {
    MsgExchangeCardRs answer;
    answer.kind = request.kind;
    answer.defId = request.defId;
    if (players.current().state<OwnedPieces>().counts[request.kind][request.defId] >= piecesNeeded(request.kind)) {
        addPieces(session, players.current(), request.kind, request.defId, -piecesNeeded(request.kind));
        players.grant(session,
                      {request.kind == Card ? ERewardItemType::Card : ERewardItemType::Hero, request.defId, 1});
    } else {
        answer.result = PlainResult::Failed;
    }
    session.send(answer);
}

} // namespace

int32_t countPieces(SandboxPlayer& player, PieceStockKind kind, int32_t defId) {
    return player.state<OwnedPieces>().counts[kind][defId];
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

void answerPieces(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate(furnish);
    whenPlayerEnters(sandbox,
                     [&players](Session& session) { pushPieces(session, players.current().state<OwnedPieces>()); });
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
