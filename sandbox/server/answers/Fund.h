#pragma once

namespace qf {

class Sandbox;

/// The product that the player has bought has only its last instalment left, which is due: its claim ends the
/// product, and the server sums up what it paid.
void bringToTheLastInstalment(Sandbox& sandbox);

} // namespace qf
