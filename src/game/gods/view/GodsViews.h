#pragma once

namespace qf {

/// What God Ruins gives the screens of the modules below it, and the views that its handler opens: the enemy
/// ruins after a search, the arena log on its tab, the daily task's way in and the resource card box's purchase.
void connectGodsViews();
/// Asks for the player's ruins and the cards that may be planted; the answer opens the own ruins.
void openGodRuins();

} // namespace qf
