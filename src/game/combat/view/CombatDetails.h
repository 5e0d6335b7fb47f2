#pragma once

// The detail boxes of a battle's cards and heroes, at full strength. The battle pauses while one is open.

namespace qf {

class CardData;
class HeroData;

void showCombatDetails(CardData card);
void showCombatDetails(HeroData hero);

} // namespace qf
