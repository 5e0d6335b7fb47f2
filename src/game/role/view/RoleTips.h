#pragma once

#include <string>

namespace qf {

// The tool tips of whatever shows the player's energy or a currency; translated rich text.

/// With the server's time, so it is best written just before it shows.
std::string getSysEnergyLeftTimeStr(int energy);
std::string getSysEnergyLeftTimeStr();

std::string getHonorTip();
std::string getCoinTip();
std::string getCashTip();
std::string getScrollTip();
std::string getGambleScoreTip();
std::string getDragonCoinsTip();

} // namespace qf
