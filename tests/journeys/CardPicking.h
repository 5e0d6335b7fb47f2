#pragma once

#include "tests/journeys/JourneyTest.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace qf {

/// Checks the card's box in the card picker, wherever the picker lists it.
void checkInPicker(JourneyTest& game, int64_t cardId);

/// The growth screen, the way in from the lobby.
void openGrowth(JourneyTest& game);
/// Checks the cards in the picker that the growth screen's toggle opens, and comes back.
void pickForGrowth(JourneyTest& game, std::string_view toggle, std::initializer_list<int64_t> cards);

} // namespace qf
