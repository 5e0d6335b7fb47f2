/*
 * Works out the power of decks and keeps the player's power property up to date. deckPower gathers
 * a deck's cards, artifacts and first hero into a team, and teamPower adds up their worth by a
 * PowerRule that the sandbox shares. answerPower weighs the rivals by the same rule, stores the
 * power when a player is created and compares it again every round.
 */
#include "sandbox/server/answers/Power.h"

#include "sandbox/server/PowerRule.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Answers.h"
#include "sandbox/server/answers/CardCollection.h"
#include "sandbox/server/answers/SandboxGems.h"

#include <algorithm>
#include <memory>

namespace qf {
namespace {

struct PowerState {
    std::shared_ptr<const PowerRule> rule;
};

// Writes the property without a message, as no session is at hand when the player is created.
void remember(Sandbox& sandbox, SandboxPlayer& player) {
    player.properties[PlayerProperty::Power] = playerPower(sandbox, player);
}

} // namespace

const PowerRule& powerRuleOf(Sandbox& sandbox) {
    // A reference to the sandbox's own state, so the rule built on the first call is kept and
    // later calls reuse it. The result is valid as long as that state holds the rule.
    auto& rule = sandbox.state<PowerState>().rule;
    if (!rule)
        rule = std::make_shared<PowerRule>(sandbox.getOptions().contentFolder);
    return *rule;
}

// Cards and the leader count with the gems set on them, and the leader also with the player's hero
// level. The card pointers must not be null; a null leader adds nothing.
int32_t teamPower(Sandbox& sandbox, SandboxPlayer& player, const PowerTeam& team) {
    const PowerRule& rule = powerRuleOf(sandbox);
    const SandboxGems& gems = player.state<SandboxGems>();
    int32_t power = 0;
    for (const SC_CARDINFO* card : team.cards)
        power += rule.cardPower(*card, gems.defIdsOn({.isCard = true, .id = card->cardId}));
    for (const int32_t defId : team.artifactDefIds)
        power += rule.artifactPower(defId);
    if (team.leader) {
        const SC_HEROINFO& hero = team.leader->record;
        power += rule.heroPower(hero, player.heroLevel(), gems.defIdsOn({.isCard = false, .id = hero.heroId}));
    }
    return power;
}

int32_t deckPower(Sandbox& sandbox, SandboxPlayer& player, uint8_t deckId) {
    const auto deck = player.decks.find(deckId);
    if (deck == player.decks.end())
        return 0;
    PowerTeam team;
    // The limit counts deck positions, not cards found: a card the player lacks is skipped, and
    // none beyond the limit takes its place.
    for (size_t position = 0; position < std::min(deck->second.cardIds.size(), CARDGROUP_INFO::kMaxCards); ++position) {
        if (const SC_CARDINFO* card = player.findCard(deck->second.cardIds[position]))
            team.cards.push_back(card);
    }
    for (const int64_t artifactId : deck->second.artifactIds) {
        if (const auto defId = findArtifactDefId(player, artifactId))
            team.artifactDefIds.push_back(*defId);
    }
    if (!deck->second.heroIds.empty())
        team.leader = player.findHero(deck->second.heroIds.front());
    return teamPower(sandbox, player, team);
}

int32_t playerPower(Sandbox& sandbox, SandboxPlayer& player) {
    return deckPower(sandbox, player, player.profile.currentDeckId);
}

// The highest power among the player's decks, whichever is current; 0 without decks.
int32_t bestDeckPower(Sandbox& sandbox, SandboxPlayer& player) {
    int32_t best = 0;
    for (const auto& [deckId, deck] : player.decks)
        best = std::max(best, deckPower(sandbox, player, deckId));
    return best;
}

void answerPower(Sandbox& sandbox) {
    weighRivals(powerRuleOf(sandbox));
    SandboxPlayers& players = playersOf(sandbox);
    // After every other module has furnished the player, so that the login tells the power of a whole collection.
    players.onCreate([&sandbox](SandboxPlayer& player) { remember(sandbox, player); });
    sandbox.messages().everyRound([&sandbox, &players](Session& session) {
        // Before a player has entered there is nobody to tell.
        if (!players.hasEntered())
            return;
        SandboxPlayer& player = players.current();
        const int32_t power = playerPower(sandbox, player);
        // Sends the property only when the power has changed. Comparing each round spares the
        // other modules from reporting changes to cards, gems or decks.
        if (power != player.propertyOf(PlayerProperty::Power))
            player.setProperty(session, PlayerProperty::Power, power);
    });
}

} // namespace qf
