#pragma once

#include "tests/journeys/MonkeyGame.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qf {

class Driver;
class Sandbox;

/// The ways in that begin the rounds of a deep game, and the one that each round takes.
namespace monkey {

/// A way from the lobby to somewhere deeper, taken as the game takes it.
struct WayIn {
    std::string name;
    std::function<void()> take;
};

/// The way in that begins a round of a seed: the one that ranks highest. Taken by its index, every way added to the
/// game shifted the rest and played every seed's game anew, so that a failing seed could not be played again after a
/// merge; ranked by name, a way added changes only the rounds that it wins, and one that a round cannot offer (an
/// entry still locked) changes none of the others.
const WayIn& wayOfRound(const std::vector<WayIn>& ways, uint32_t seed, uint32_t round);

/// The ways in whose names hold those words, or all of them.
std::vector<WayIn> waysIn(Driver& driver, Sandbox& sandbox, const std::string& named);

/// The ways in to what only this game's player or world shows, which begin its first rounds in turn before the rest
/// go by rank (`wayOfRound`): drawn by rank alone, one way of some hundred is passed over by about every other seed.
std::vector<std::string> ownWaysOf(const Game& game);

/// The way that begins a round: the game's own in its first rounds, where the player has them, and else by rank.
const WayIn& wayOfGame(const std::vector<WayIn>& ways, const Game& game, uint32_t round);

/// A name that two ways in share, or none: a round chooses by name, and would never take the second.
std::string sharedName(const std::vector<WayIn>& ways);

} // namespace monkey
} // namespace qf
