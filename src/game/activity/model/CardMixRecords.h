#pragma once

#include "protocol/messages/Mixing.h"

#include <vector>

// What the activity handler keeps of card mixing: the event's formulas, lucky tickets and protection prices, each
// list with the server's version, and the outcome of the last mix.

namespace qf {

struct CardMixState {
    /// The outcome of a mix, as `mixResult` holds it.
    static constexpr int32_t kFailed = 0;
    static constexpr int32_t kSucceeded = 1;

    int32_t mixFormulaVersion = 0;
    int32_t mixTicketVersion = 0; ///< Of the protection prices too.
    /// In the server's order: a formula's place here is the index that the screens pass around.
    std::vector<MIX::ActFormula> mixFormulas;
    std::vector<MIX::LuckyTicket> mixLuckyTickets;
    /// The cash that protecting one material costs, by its star: entry s - 1 for star s.
    std::vector<int32_t> mixProtectCosts;
    int32_t mixResultKind = 0; ///< A reward kind: card or hero.
    int32_t mixResultId = 0;   ///< The result's definition.
    int32_t mixResult = kFailed;

    /// The formula at that index, or null.
    const MIX::ActFormula* findFormula(int32_t index) const {
        return index >= 0 && static_cast<size_t>(index) < mixFormulas.size() ? &mixFormulas[index] : nullptr;
    }
    /// What protecting a material of that star costs; 0 for a star that the list does not price.
    int32_t protectCostOfStar(int32_t star) const {
        const int32_t index = star - 1;
        return index >= 0 && static_cast<size_t>(index) < mixProtectCosts.size() ? mixProtectCosts[index] : 0;
    }
};

} // namespace qf
