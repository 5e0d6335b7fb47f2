#pragma once

namespace qf {

class Sandbox;

/// The player has saved a defence for the peak arena: a hero and a card of their own in each of its groups, so that
/// the arena keeps a log of the player's fights.
void defendThePeakArena(Sandbox& sandbox);

} // namespace qf
