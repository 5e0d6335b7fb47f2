#pragma once

#include "base/TimeUtil.h"
#include "protocol/messages/Mixing.h"

#include <vector>

namespace qf {

/// A sandbox player's card-mix event: `playerOf(sandbox).state<CardMixVault>()`. Its formulas are placed around the
/// clock of the first question: the first is open and in its double window, the second opens in a day, and the third
/// ends in five hours. A test chooses the outcome of the next mixes with `nextSucceeds`.
struct CardMixVault {
    static constexpr int64_t kHour = 60 * 60;
    static constexpr int64_t kDay = 24 * kHour;

    /// The formula that the journeys mix: two Grey Wolves, an Orc Raider, any two-star card and Thane Borrik make a
    /// Phoenix.
    static constexpr int32_t kPhoenixFormula = 301;
    static constexpr int32_t kLaterFormula = 302;
    /// Sister Maren, Thane Borrik and three cards of three stars make Warlord Grask.
    static constexpr int32_t kGraskFormula = 303;

    int64_t origin = TimeUtil::getNowTimeStamp();
    int32_t formulaVersion = 4;
    int32_t ticketVersion = 2;
    std::vector<MIX::ActFormula> formulas = makeFormulas(origin);
    std::vector<MIX::LuckyTicket> tickets = {
        {.luckyId = 7, .cost = 20}, {.luckyId = 9, .cost = 50}, {.luckyId = 11, .cost = 100}};
    /// By star, from one.
    std::vector<int32_t> protectCosts = {5, 10, 20, 40, 80};
    bool nextSucceeds = true;

    static std::vector<MIX::ActFormula> makeFormulas(int64_t now);
};

} // namespace qf
