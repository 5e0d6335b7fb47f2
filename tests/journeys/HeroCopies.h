#pragma once

#include "tests/journeys/JourneyTest.h"

namespace qf {

/// Checks, on the heroes' tab of the deck editor that shows, that a mode's copies of the player's heroes are the
/// player's as they are: each named by a definition, at the player's level, and as whole as the player's own hero of
/// its type. `source` is the mode's instance source.
void checkEditorsHeroesAreThePlayers(JourneyTest& game, GameDefine::INSTANCE_SRC source);
/// Checks, on the cards' tab of that editor, that a mode's copies of the player's cards, none of them hurt yet, show
/// whole: the worn equipment that the client counts in their hit points is counted in what the mode sent.
void checkEditorsCardsAreWhole(JourneyTest& game);

} // namespace qf
