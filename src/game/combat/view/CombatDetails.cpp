#include "game/combat/view/CombatDetails.h"

#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"

namespace qf {

void showCombatDetails(CardData card) {
    card.resetHpAtkCd();
    // TODO(cardviews): open MsgBoxCardView, and pause the battle until it closes
}

void showCombatDetails(HeroData hero) {
    hero.resetHp();
    // TODO(hero): open MsgBoxHeroView (mode 1, first tab), and pause the battle until it closes
}

} // namespace qf
