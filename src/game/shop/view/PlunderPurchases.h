#pragma once

namespace qf {

class Subscriptions;

/// Tells the box that sells hunt chances how many the player holds, and keeps it current for as long as the owner's
/// registrations last.
void supplyHuntChances(Subscriptions& owner);
/// Without a hunt chance left, offers to buy some, and answers true. The offer goes with the event's page.
bool offerHuntChances();

} // namespace qf
