#pragma once

#include "protocol/messages/Offers.h"

namespace qf {

class Sandbox;
class Session;

/// The random event that the sandbox runs, which the other answers price by: a quiet one of the mine, whose prices
/// nothing here shows, unless a test announces another.
struct SandboxRandomEvent {
    MsgRandomEventInfo event;

    /// The percent of the price to charge for that kind of event; 100 without it.
    int32_t percentFor(uint8_t kind) const;
    /// Runs the event from now on and tells the client.
    void announce(Session& session, MsgRandomEventInfo running);
};

SandboxRandomEvent& randomEventOf(Sandbox& sandbox);

} // namespace qf
