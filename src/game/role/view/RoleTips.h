#pragma once

#include <string>

namespace qf {

// The tool tips of whatever shows the player's energy; translated rich text. A currency's are in BalanceTips.h.

/// With the server's time, so it is best written just before it shows.
std::string getSysEnergyLeftTimeStr(int energy);
std::string getSysEnergyLeftTimeStr();

} // namespace qf
