#pragma once

namespace qf {

class IEventDispatcher;

/// Tells the box that sells hunt chances how many the player holds, and keeps it current for as long as the owner
/// lives.
void supplyHuntChances(IEventDispatcher& owner);
/// Without a hunt chance left, offers to buy some, and answers true.
bool offerHuntChances();

} // namespace qf
