#pragma once

#include "protocol/records/PlayerProperty.h"
#include "sandbox/server/combat/LineUp.h"

#include <span>
#include <string_view>

namespace qf {

class PowerRule;

/// Another player of the sandbox's world. Every module that shows other players draws them from the roster, so that
/// one name always wears one face, of its own gender, at one level.
struct Rival {
    std::string_view name;
    GENDER gender = GENDER::Male;
    int32_t face = 0; ///< A hero type, which a row's head shows.
    int32_t level = 0;

    /// Their face's hero at their level, for rows and sides that name a definition.
    int32_t heroDefId() const;
    /// The id under which a list may show them, so that the box their row opens finds them again.
    int64_t playerId() const;
    /// The power that every list, box and line-up names for them: that of their hero and deck, as the client weighs the
    /// line-up that names them (weighRivals).
    int32_t power() const;
    /// The cards that they field wherever their deck is shown or fought: cards of their own, as strong as their level.
    std::vector<int32_t> deck() const;
    /// Their side of a battle, with their deck.
    LineUp lineUp(int64_t playerId) const;
    /// Their side of a battle, with those cards.
    LineUp lineUp(int64_t playerId, std::vector<int32_t> cardDefIds) const;
};

/// Weighs every rival's line-up by the sample tables' rule, once a content's tables are known; until then a rival's
/// power is a figure of their level alone.
void weighRivals(const PowerRule& rule);

/// Every rival, the strongest first.
std::span<const Rival> rivals();
/// The rival at that place of a list, round the roster again past its end.
const Rival& rivalAt(size_t place);
/// The rival of that name. A name that the roster lacks is logged, and gets the first rival.
const Rival& rivalNamed(std::string_view name);
/// The rival of that id (`Rival::playerId`), or null for an id of someone else.
const Rival* rivalWithId(int64_t playerId);

/// A monster of MonsterName.xml by its number: its key, and the one face that it wears in every battle and report.
struct Monster {
    std::string_view key;
    int32_t face = 0;

    /// Its side of a battle at that level, with those cards.
    LineUp lineUp(int32_t level, std::vector<int32_t> cardDefIds) const;
};
/// Numbered from 1, as the keys are; a number past the last is logged, and gets the first.
const Monster& monster(size_t number);
/// The first monster who wears that face, so that a foe drawn with it is named for it; the first for a face that
/// none wears, which is logged.
const Monster& monsterWithFace(int32_t face);

} // namespace qf
