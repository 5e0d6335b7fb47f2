#pragma once

#include <string>

namespace qf {

class IEventDispatcher;
class Subscriptions;

/// Connects what the lower modules ask of the tower and the daily buffs: the tower's notices, its score as a label,
/// the tower marks of card and hero buttons, the battle screen's buffs and the push notifications.
void connectTowerViews();
/// What lives as long as `owner`, whose registrations `events` holds: the scroll purchase box, the rank award among
/// the common rewards, and the tower's panels of the battle result.
void supplyTowerViews(IEventDispatcher& owner, Subscriptions& events);

/// The season comes within its notice or runs, and its bonuses have come.
bool isTowerAnnounced();
/// The tower's page; with the rank award to claim, the box of rewards to claim over it.
void openTower();
/// The lobby's line of a season to come: the time to its start; else empty.
std::string towerCaption();

} // namespace qf
