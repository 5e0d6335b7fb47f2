#include "game/combat/view/CombatDetails.h"

#include "game/cards/view/MsgBoxCardView.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/hero/model/HeroData.h"

namespace qf {

void showCombatDetails(CardData card) {
    HandlerCombat* combat = HandlerCombat::getInstance();
    card.resetHpAtkCd();
    if (MsgBoxCardView::open(card,
                             {.onEvent = {combat, [combat] { combat->pauseCombat(false); }}, .skipInheritance = true}))
        combat->pauseCombat(true);
}

void showCombatDetails(HeroData hero) {
    hero.resetHp();
    // TODO(hero): open MsgBoxHeroView (mode 1, first tab), and pause the battle until it closes
}

} // namespace qf
