#pragma once

#include <cstdint>

namespace qf {

/// How many gift boxes to make or open, or seals to exchange, as the player steps or types it, up to the most that
/// the holdings allow. Stepping down past one wraps to the most, as players of the event expect.
struct GiftCount {
    int32_t chosen = 1;
    int32_t most = 0;

    /// A new choice among `most`: one, or the most when there is nothing to choose.
    void start(int32_t most);
    /// One more, but never past the most.
    void add();
    /// One fewer; from one it wraps to the most.
    void reduce();
    /// What was typed, held to the most. Zero stays zero, so that the box can tell the player to choose.
    void type(int32_t value);
};

} // namespace qf
