#pragma once

namespace qf {

class LegionNewWar;
class PanelModal;

/// What the stronghold war's handler starts in its views: the player-info box that shows a troop's deck, and the
/// military screen that a join offer leads to.
void connectNewWarViews(LegionNewWar& war);
/// A box of the war shown over the guild's screen goes with it, as a dismissal takes it away; shown over another, as
/// from a chat link, it stays.
void goWithGuildScreen(PanelModal& box);

} // namespace qf
