#pragma once

#include "protocol/messages/Offers.h"

namespace qf {

class Sandbox;
class Session;

/// The random event that the sandbox runs, which the other answers price by: a quiet one of the mine, whose prices
/// nothing here shows, unless a test announces another.
struct SandboxRandomEvent {
    /// The kinds of event, as the message carries them.
    enum Kind : uint8_t { Recharge = 1, CardDraws = 2, Gamble = 3, MateriaPool = 4, Mine = 5 };

    MsgRandomEventInfo event;

    /// Whether an event of that kind runs now.
    bool runs(uint8_t kind) const;
    /// The percent of the price to charge for that kind of event; 100 without it. For recharges, the bonus.
    int32_t percentFor(uint8_t kind) const;
    /// A price of that kind as the running event has it.
    int64_t priceFor(uint8_t kind, int64_t fullPrice) const;
    /// The cash that a recharge of that many points adds while a recharge event runs.
    int64_t rechargeBonus(int64_t points) const;
    /// Runs the event from now on and tells the client.
    void announce(Session& session, MsgRandomEventInfo running);
};

SandboxRandomEvent& randomEventOf(Sandbox& sandbox);

} // namespace qf
