#pragma once

#include <string>

namespace qf {

// The tool tips of whatever shows one of the player's currencies; translated rich text with the balance.

std::string getHonorTip();
std::string getCoinTip();
std::string getCashTip();
std::string getScrollTip();
std::string getGambleScoreTip();
std::string getDragonCoinsTip();

} // namespace qf
