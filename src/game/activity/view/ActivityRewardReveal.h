#pragma once

namespace qf {

struct RewardReveal;

/// Shows a card, a hero or pieces of one in the card reward box, in their turn.
void revealActivityReward(const RewardReveal& reward);

} // namespace qf
