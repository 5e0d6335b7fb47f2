#include "sandbox/server/answers/Decks.h"

#include "protocol/messages/Cards.h"
#include "protocol/messages/FactionWar.h"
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

/// Takes the price of a copy that the list holds, once the player can pay it. The answer names the copy either way.
template <class Answer>
Answer care(Session& session, SandboxPlayer& player, std::map<WarCopiesState::Key, int64_t>& copies,
            const WarDeckMemberBody& request, typename Answer::Result notDue, typename Answer::Result shortOfCash) {
    Answer answer;
    answer.isCard = request.isCard;
    answer.instanceId = request.instanceId;
    const auto copy = copies.find({request.isCard, request.instanceId});
    if (copy == copies.end())
        answer.result = notDue;
    else if (!player.charge(session, money_type::Cash, copy->second))
        answer.result = shortOfCash;
    else
        copies.erase(copy);
    return answer;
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
    server.on([&players](Session& session, const MsgBattleReliveReq& request) {
        SandboxPlayer& player = players.current();
        session.send(care<MsgBattleReliveRes>(session, player, player.state<WarCopiesState>().fallen, request,
                                              MsgBattleReliveRes::Result::NotFallen,
                                              MsgBattleReliveRes::Result::NotEnoughCash));
    });
    server.on([&players](Session& session, const MsgBattleCureReq& request) {
        SandboxPlayer& player = players.current();
        session.send(care<MsgBattleCureRes>(session, player, player.state<WarCopiesState>().hurt, request,
                                            MsgBattleCureRes::Result::NotWounded,
                                            MsgBattleCureRes::Result::NotEnoughCash));
    });
}

} // namespace qf
