/*
 * Opens a battle's detail boxes and pauses combat only if one did open, as the box's event is what
 * resumes it.
 */
#include "game/combat/view/CombatDetails.h"

#include "game/cards/view/MsgBoxCardView.h"
#include "game/cards/view/MsgBoxHeroView.h"
#include "game/combat/model/HandlerCombat.h"

namespace qf {

void showCombatDetails(const CardData& card) {
    HandlerCombat* combat = HandlerCombat::getInstance();
    if (MsgBoxCardView::open(card,
                             {.onEvent = {combat, [combat] { combat->pauseCombat(false); }}, .skipInheritance = true}))
        combat->pauseCombat(true);
}

void showCombatDetails(HeroData hero) {
    HandlerCombat* combat = HandlerCombat::getInstance();
    // The hero came by value, so filling up its hit points leaves the caller's own hero as it was.
    hero.resetHp();
    if (MsgBoxHeroView::open(hero, {.onEvent = {combat, [combat] { combat->pauseCombat(false); }}}))
        combat->pauseCombat(true);
}

} // namespace qf
