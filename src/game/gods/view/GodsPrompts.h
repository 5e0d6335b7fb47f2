#pragma once

#include "base/events/Callback.h"
#include "game/gods/model/PvpGodsConfig.h"

#include <string>
#include <string_view>

namespace qf {

/// "Pay #1 diamonds for #0? (purchase #2 of #3 today)"
std::string priceQuestion(std::string_view what, int64_t price, int32_t ordinal, int32_t limit);

/// A price box: yes, no and close. Only yes goes on to `onYes`.
void askPrice(std::string text, const Callback<>& onYes);

/// Offers one more challenge at today's price, or says that today's purchases are used up. Both ruins views buy
/// challenges alike.
void askToBuyChallenge(const PvpGodsValues& config);

} // namespace qf
