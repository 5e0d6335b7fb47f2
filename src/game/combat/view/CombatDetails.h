#pragma once

// The detail boxes of a battle's cards and heroes. A card shows the values it is given; a hero shows its full hit
// points. The battle pauses while one is open.

namespace qf {

class CardData;
class HeroData;

void showCombatDetails(const CardData& card);
void showCombatDetails(HeroData hero);

} // namespace qf
