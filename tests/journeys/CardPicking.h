#pragma once

#include "tests/journeys/JourneyTest.h"

#include <cstdint>

namespace qf {

/// Checks the card's box in the card picker, wherever the picker lists it.
void checkInPicker(JourneyTest& game, int64_t cardId);

} // namespace qf
