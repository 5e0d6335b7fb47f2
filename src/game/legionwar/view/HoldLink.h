#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

struct RichLabelEvent;

/// A stronghold named in rich text: a click opens its detail box, for a reinforcement when the link carries one.
struct HoldLink {
    int32_t holdId = 0;
    int32_t gatherId = 0;

    /// The markup, with the name escaped.
    static std::string markup(int32_t holdId, int32_t gatherId, std::string_view name);
    /// The link that was clicked, if the element is one.
    static std::optional<HoldLink> clicked(const RichLabelEvent& event);
    /// Opens the stronghold's detail box.
    void open() const;
};

/// Shows a troop's deck in the player-info box, which waits for the answer: a player's troop by its owner, a
/// monster's by its stronghold.
void openTroopDeck(int32_t troopId, int64_t key, bool monster);

} // namespace qf
