/*
 * Backs the silent default view with function-local statics: both sides share one object, built on
 * first use.
 */
#include "game/combat/model/ICombatView.h"

namespace qf {

ICombatView& ICombatView::none() {
    static ICombatView view;
    return view;
}

ICombatHeroView& ICombatView::getHeroView(CombatSide) {
    static ICombatHeroView view;
    return view;
}

ICombatRowView& ICombatView::getRowView(CombatSide) {
    static ICombatRowView view;
    return view;
}

} // namespace qf
