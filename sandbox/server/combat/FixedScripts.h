#pragma once

// Whole battles that show what the toy rules never do. The first player wins each.

#include <string>

namespace qf {

class Figures;

/// Every operation and every kind of cast. The own cards have ids from 10, and the enemy's from 30.
std::string everyOperationScript(const Figures& figures);

/// Fifteen cards a side, buffed, under spells that hit them all: the most that the screen has to show.
std::string fullFieldScript(const Figures& figures);

} // namespace qf
