#include "protocol/messages/Cards.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Answers.h"

#include <set>

namespace qf {
namespace {

/// What a server would refuse of a deck: one that the player lacks, more cards than slots, or an id twice. Whose the
/// cards are and what they cost is left to the client.
bool isAcceptable(const SandboxPlayer& player, const CARDGROUP_INFO& deck) {
    const std::set<int32_t> cards(deck.cardIds.begin(), deck.cardIds.end());
    const std::set<int64_t> artifacts(deck.artifactIds.begin(), deck.artifactIds.end());
    return player.decks.contains(deck.groupId) && std::ssize(deck.cardIds) <= player.profile.deckCardSlots &&
           cards.size() == deck.cardIds.size() && artifacts.size() == deck.artifactIds.size();
}

} // namespace

void answerDecks(Sandbox& sandbox) {
    SandboxPlayers& players = playersOf(sandbox);
    MessageServer& server = sandbox.messages();
    server.on([&players](Session& session, const MsgCardGroupRequest&) { players.current().pushDecks(session); });
    server.on([&players](Session& session, const MsgSelCardGroup& request) {
        players.current().profile.currentDeckId = request.groupId;
        session.send(request);
    });
    server.on([&players](Session& session, const MsgSerOptCardGroupRequest& request) {
        SandboxPlayer& player = players.current();
        MsgSerOptCardGroup answer;
        answer.group = request.group;
        if (isAcceptable(player, request.group))
            player.decks[request.group.groupId] = request.group;
        else
            answer.result = PlainResult::Failed;
        session.send(answer);
    });
}

} // namespace qf
