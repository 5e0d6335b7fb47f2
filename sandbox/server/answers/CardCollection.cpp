/*
 * Answers the client's artifact and card-library messages and stocks a newly created player with
 * cards, decks and artifacts. One call registers everything: a creation hook that fills the player
 * by kind, a hook that sends the held artifacts when a player enters, and the message handlers.
 * Cards and decks live on the player, while artifacts sit in a per-player state that the handlers
 * and the two exported lookups share. The handlers ask for the current player when a message
 * arrives, so registration itself touches no player's data.
 */
#include "sandbox/server/answers/CardCollection.h"

#include "protocol/messages/Artifacts.h"
#include "protocol/messages/Cards.h"
#include "sandbox/server/ContentTables.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/Login.h"
#include "sandbox/server/answers/Pieces.h"

#include <algorithm>

namespace qf {
namespace {

// In the sample tables a definition's id is its type times 100 plus its level.
constexpr int kLevelsPerType = 100;
// A split gives pieces as artifacts.py's m_iSellPiece: 5 and 2 a level. The pieces count under the first level.
constexpr int32_t kSplitPiecesBase = 5;
constexpr int32_t kSplitPiecesALevel = 2;
constexpr int32_t kIdsAType = 100;
constexpr int32_t kFirstLevel = 1;
constexpr int kEvolvedSkill = 1405;
constexpr int kLocked = 1;

struct Artifacts {
    std::vector<SC_ARTIFACTINFO> held;

    // The pointer leads into the vector, so adding or erasing an artifact can leave it dangling.
    // Use it at once and do not store it.
    SC_ARTIFACTINFO* find(int64_t id) {
        const auto found = std::ranges::find(held, id, &SC_ARTIFACTINFO::artifactId);
        return found == held.end() ? nullptr : &*found;
    }
};

void addCards(SandboxPlayer& player, std::initializer_list<int32_t> defIds) {
    for (const int32_t defId : defIds) {
        // Levels above 10 count as evolved: 511 has level 11 and gets the skill, 410 has level 10
        // and does not.
        const bool isEvolved = defId % kLevelsPerType > 10;
        // Ids follow the order of adding, from 1, because the size is read before the card goes
        // in. The decks in furnish name cards by these ids, so inserting a definition in the
        // middle of a list shifts the cards of the decks.
        player.cards.push_back({.cardId = static_cast<int32_t>(player.cards.size()) + 1,
                                .cardDefId = defId,
                                .evolveSkillId = isEvolved ? kEvolvedSkill : 0,
                                .obtainTime = static_cast<int32_t>(player.cards.size())});
    }
}

// Takes instance ids, not definition ids, and replaces both lists of the deck. Without the last
// argument the deck ends up with no artifacts.
void fillDeck(SandboxPlayer& player, uint8_t id, std::vector<int32_t> cardIds, std::vector<int64_t> artifactIds = {}) {
    CARDGROUP_INFO& deck = player.decks[id];
    deck.cardIds = std::move(cardIds);
    deck.artifactIds = std::move(artifactIds);
}

void furnish(SandboxPlayer& player) {
    switch (player.kind) {
    case SandboxPlayer::Kind::Veteran:
        addCards(player, {712, 2210, 410, 511, 110, 608, 1109, 1907, 1406, 1807});        // In the decks
        addCards(player, {2105, 3003, 1604, 2602, 3200, 1705, 2504, 2910, 803, 905});     // In reserve
        addCards(player, {1002, 1501, 2000, 2700, 2800, 200, 200, 300, 301, 1200, 1300}); // Fodder
        addCards(player, {500, 700, 100, 3300, 3300, 3400, 3500, 3500});                  // Doubles and materials
        player.cards[0].flags = kLocked;
        player.cards[0].skills[0].id = 907;
        player.state<Artifacts>().held = {{1, 20104}, {2, 20202}, {3, 20501}};
        fillDeck(player, 1, {1, 2, 3, 4, 5, 6, 7, 8}, {1});
        // Card 3 is in both decks, and 11, 16 and 17 are the definitions 2105, 1705 and 2504 of
        // the second batch.
        fillDeck(player, 2, {3, 9, 10, 11, 16, 17});
        break;
    case SandboxPlayer::Kind::Regular:
        addCards(player, {105, 603, 1102, 904, 802, 200, 300, 1200, 1300, 3300});
        fillDeck(player, 1, {1, 2, 3, 4, 5});
        break;
    case SandboxPlayer::Kind::Newcomer:
        // A starter deck trained enough to win its way through the first map. Its first material for a level-up
        // comes in the welcome's mail.
        addCards(player, {1307, 207, 907});
        fillDeck(player, 1, {1, 2, 3});
        break;
    }
}

void addArtifact(Session& session, SandboxPlayer& player, int32_t defId) {
    MsgRefreshArtifact added;
    // The counter moves on with each artifact, so two of the same definition still differ by id.
    added.artifact = player.state<Artifacts>().held.emplace_back(player.nextInstanceId++, defId);
    session.send(added);
}

void answerArtifacts(Sandbox& sandbox, MessageServer& server, SandboxPlayers& players) {
    // A reward of several artifacts becomes that many separate ones, each with its own id and its
    // own refresh message.
    players.onGrant(ERewardItemType::Artifact, [](Session& session, SandboxPlayer& player, const RewardItem& reward) {
        for (int count = 0; count < reward.count; ++count)
            addArtifact(session, player, reward.id);
    });
    server.on([&players](Session& session, const MsgArtifactParamUpdate& request) {
        MsgArtifactParamUpdateRes answer;
        answer.artifactId = request.artifactId;
        // An id that the player does not hold still gets an answer, with the param left at its
        // default.
        if (SC_ARTIFACTINFO* artifact = players.current().state<Artifacts>().find(request.artifactId))
            answer.param = artifact->param = request.param;
        session.send(answer);
    });
    // The sell screen sells for the gold of the definition; the pieces screen for pieces.
    server.on([&sandbox, &players](Session& session, const MsgArtifactSell& request) {
        const bool forGold = request.sellKind == MsgArtifactSell::kFromSellScreen;
        std::map<int32_t, int64_t> goldOf;
        // The definitions are read only for a gold sale. A definition without a row is later
        // looked up as 0 and adds no gold.
        if (forGold) {
            ContentTables(sandbox).forEachRow("ArtifactDef.xml", [&goldOf](const XmlRow& level) {
                goldOf[level.field("m_iID").toInt()] = level.field("m_iSellCoin").toInt();
            });
        }
        MsgArtifactSellRes answer;
        answer.sellKind = request.sellKind;
        answer.artifactIds = request.artifactIds;
        int64_t gold = 0;
        // The predicate also does the bookkeeping while it erases. It walks the held artifacts,
        // not the request, so an id sent twice pays once and an id not held pays nothing.
        std::erase_if(players.current().state<Artifacts>().held, [&](const SC_ARTIFACTINFO& artifact) {
            const bool isSold = std::ranges::count(request.artifactIds, artifact.artifactId) > 0;
            if (isSold && forGold)
                gold += goldOf[artifact.artifactDefId];
            else if (isSold)
                answer.rewards.push_back(
                    {artifact.artifactDefId,
                     kSplitPiecesBase + kSplitPiecesALevel * (artifact.artifactDefId % kIdsAType)});
            return isSold;
        });
        if (gold > 0)
            players.current().earn(session, money_type::Gold, gold);
        // The answer names the sold definition, but the pieces go to the first level of its type.
        // Artifact 20104 has level 4 and gives 5 + 2 * 4 = 13 pieces of 20101. After a gold sale
        // the list is empty and nothing is granted here.
        for (const auto& [defId, count] : answer.rewards)
            players.grant(session,
                          {ERewardItemType::ArtifactPiece, defId / kIdsAType * kIdsAType + kFirstLevel, count});
        session.send(answer);
    });
    server.on([&players](Session& session, const MsgArtifactExchange& request) {
        MsgArtifactExchangeRes answer;
        answer.artifactDefId = request.artifactDefId;
        // The artifact is added only once the pieces are taken, and its refresh message goes out
        // before the answer.
        if (takeArtifactPieces(session, players.current(), request.artifactDefId, artifactPiecesNeeded()))
            addArtifact(session, players.current(), request.artifactDefId);
        else
            answer.result = E_ArtifactRes::NotEnoughPieces;
        session.send(answer);
    });
}

} // namespace

std::optional<int32_t> findArtifactDefId(SandboxPlayer& player, int64_t artifactId) {
    const SC_ARTIFACTINFO* artifact = player.state<Artifacts>().find(artifactId);
    return artifact ? std::optional(artifact->artifactDefId) : std::nullopt;
}

// The pointer allows changes in place and holds only until the player's artifacts are next added
// to or sold.
SC_ARTIFACTINFO* findArtifact(SandboxPlayer& player, int64_t artifactId) {
    return player.state<Artifacts>().find(artifactId);
}

void answerCardCollection(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    players.onCreate(furnish);
    whenPlayerEnters(sandbox, [&players](Session& session) {
        MsgPlayerArtifacts list;
        list.artifacts = players.current().state<Artifacts>().held;
        session.send(list);
    });
    sandbox.messages().on([&players](Session& session, const MsgQueryCardLibraryReq&) {
        MsgQueryCardLibraryResult library;
        library.knownTypeIds = {23, 24};
        for (const SC_CARDINFO& card : players.current().cards)
            library.ownedTypeIds.insert(static_cast<uint16_t>(card.cardDefId / kLevelsPerType));
        // Owned types are merged into the known ones, so a type is never owned yet unknown. Card
        // 712 makes type 7 both.
        library.knownTypeIds.insert(library.ownedTypeIds.begin(), library.ownedTypeIds.end());
        session.send(library);
    });
    answerArtifacts(sandbox, sandbox.messages(), players);
}

} // namespace qf
