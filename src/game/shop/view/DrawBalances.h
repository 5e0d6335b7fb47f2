#pragma once

#include "protocol/records/Kinds.h"

namespace qf {

class RichLabel;

/// Writes what the player holds of gold, cash or scrolls into a draw page's label, with the currency's tool tip.
void showBalance(RichLabel& label, money_type money);

} // namespace qf
