#pragma once

#include "sandbox/server/SandboxPlayer.h"

#include <vector>

namespace qf {

class PowerRule;
class Sandbox;

/// What the player's own heroes and cards make a team of: a leader (none for a team without one), cards and
/// artifacts, each counted as the client counts it.
struct PowerTeam {
    const SandboxPlayer::Hero* leader = nullptr;
    std::vector<const SC_CARDINFO*> cards;
    std::vector<int32_t> artifactDefIds;
};

/// The sample tables' rule, read once.
const PowerRule& powerRuleOf(Sandbox& sandbox);

/// A team's power with the gems set in its members and its leader at the player's level.
int32_t teamPower(Sandbox& sandbox, SandboxPlayer& player, const PowerTeam& team);
/// One of the player's decks as the client adds it up: its first ten cards, its artifacts and its leading hero. 0 for
/// a deck that the player lacks.
int32_t deckPower(Sandbox& sandbox, SandboxPlayer& player, uint8_t deckId);
/// The player's power, which every module names: that of the deck they play with. The profile's power property is
/// kept to it (answerPower), whatever changed it: a deck, a trained card, a set gem or a level.
int32_t playerPower(Sandbox& sandbox, SandboxPlayer& player);
/// The strongest of the player's decks.
int32_t bestDeckPower(Sandbox& sandbox, SandboxPlayer& player);

} // namespace qf
