#pragma once

#include "game/cards/model/CardListRules.h"

#include <set>

namespace qf {

/// What a deck editor offers to choose from: the player's cards, heroes and artifacts, narrowed and ordered by the
/// player's choices, which last as long as the editor.
class DeckSelection {
public:
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;
    using Choice = CardListRules::TS_SORTPARAM_tag;
    using ArtifactChoice = ArtifactListRules::TS_SORTPARAM_tag;

    /// An empty place among a group's ids.
    static constexpr int64_t kEmptyPlace = -1;

    Choice cards;
    Choice heroes;
    ArtifactChoice artifacts{.order = GameDefine::CARD_ORDER::TimeDescending};

    /// The plain cards of a source; `owner` is for a mode with several troops.
    std::vector<int64_t> listCards(INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE, int64_t owner = 0) const;
    std::vector<int> listHeroes(INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE, int64_t owner = 0) const;
    /// The player's own plain cards and heroes, chosen and ordered as a mode's copies of them stand in `source`.
    std::vector<int64_t> listOwnCardsAsIn(INSTANCE_SRC source) const;
    std::vector<int> listOwnHeroesAsIn(INSTANCE_SRC source) const;
    std::vector<int64_t> listArtifacts() const;

    /// The candidates that stand in another group than `current`: an editor of several groups grays them.
    static std::set<int64_t> takenElsewhere(const std::vector<int64_t>& candidates,
                                            const std::vector<std::vector<int64_t>>& groups, size_t current);
};

} // namespace qf
