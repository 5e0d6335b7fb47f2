/*
 * Starts the map first; if that fails, the panels' initialize() is skipped.
 */
#include "game/dungeon/view/ScreenCrusade.h"

namespace qf {

bool ScreenCrusade::initialize() {
    return PanelScreen::initialize() && PanelCrusadeAdversary::initialize();
}

} // namespace qf
