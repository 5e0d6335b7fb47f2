#pragma once

namespace qf {

class Sandbox;

/// Makes the player's current online box due now; the client hears of it when it next asks.
void bringOnlineBoxDue(Sandbox& sandbox);

} // namespace qf
