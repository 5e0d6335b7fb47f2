#pragma once

#include <string>

namespace qf {

/// What random play tells of the game where it stops: what holds it, and what should hold it no longer.
namespace monkey {

/// What holds the game where it is, beside the windows that show.
std::string whatHolds();

/// What still holds the lobby once it shows with no box over it: nothing should, since every answer has come or
/// been given up by now.
std::string whatStaysLocked();

} // namespace monkey
} // namespace qf
