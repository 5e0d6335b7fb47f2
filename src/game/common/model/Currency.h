#pragma once

#include "protocol/records/Kinds.h"

#include <string>
#include <string_view>

namespace qf {

/// A row of the one table of currencies, found by either of their two numberings.
struct Currency {
    money_type money;
    EShopMoney shopMoney;
    ERewardItemType reward;        ///< The same as a reward, which names it; Nothing for one that is never given.
    std::string_view icon;         ///< "null" for none.
    std::string_view notEnoughKey; ///< The text for a price that the player cannot pay; may be empty.
    std::string_view tradeNameKey; ///< Its name when `pay` finds it short. Empty for one that `pay` never passes.
    bool hasPriceIcon = true;

    /// An unknown number gives the row of no currency, which has no icon.
    static const Currency& of(money_type money);
    static const Currency& of(EShopMoney shopMoney);

    bool isTraded() const { return !tradeNameKey.empty(); }
    /// Translated, as the rewards name it; empty for the row of no currency.
    std::string getName() const;
    /// What the player holds of it.
    int64_t getBalance() const;
    /// The icon beside a price, or "null".
    std::string_view getPriceIcon() const;
    /// What a price in this currency is checked as.
    money_type getTradedMoney() const { return isTraded() ? money : money_type::None; }
};

} // namespace qf
