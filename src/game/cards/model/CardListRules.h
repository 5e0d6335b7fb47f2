#pragma once

#include "game/common/model/GameDefine.h"

#include <vector>

namespace qf {

enum class LockFilter : int32_t { Unlocked, Locked, Any };

/// How lists of cards and heroes are narrowed and ordered. An id that cannot be looked up passes no filter, and sorts
/// last.
struct CardListRules {
    using Ids = std::vector<int>;
    using INSTANCE_SRC = GameDefine::INSTANCE_SRC;

    static constexpr int kAnyStar = 5;
    static constexpr int kAnyRace = 4;
    /// Any race, but only with a tower bonus.
    static constexpr int kTowerBonus = 5;

    /// The player's choice, which the owner of the list keeps. Each value is the index of its tab in the menu.
    struct TS_SORTPARAM_tag {
        int star = kAnyStar; ///< 0 stands for one star.
        int race = kAnyRace;
        GameDefine::CARD_ORDER order = GameDefine::CARD_ORDER::StarDescending;
        LockFilter lock = LockFilter::Any;

        bool operator==(const TS_SORTPARAM_tag&) const = default;
    };

    /// With `onlyFresh`, whatever has been trained at all is left out.
    static Ids cardFilter(Ids ids, const TS_SORTPARAM_tag& choice, bool onlyFresh = false,
                          INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);
    static Ids heroFilter(Ids ids, const TS_SORTPARAM_tag& choice, bool onlyFresh = false,
                          INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);

    /// Ties go to the locked, then to the higher type, then to the higher level, in either direction.
    static void cardSort(Ids& ids, GameDefine::CARD_ORDER order, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);
    /// Heroes have no cost or attack, and count as given newest first.
    static void heroSort(Ids& ids, GameDefine::CARD_ORDER order, INSTANCE_SRC source = GameDefine::INSTANCE_SRC_ROLE);
};

/// The same for artifacts, of which no mode keeps copies.
struct ArtifactListRules {
    using Ids = std::vector<int64_t>;

    static constexpr int kAnyRace = 3;

    struct TS_SORTPARAM_tag {
        int race = kAnyRace;
        GameDefine::CARD_ORDER order = GameDefine::CARD_ORDER::TimeDescending;
        LockFilter lock = LockFilter::Any;

        bool operator==(const TS_SORTPARAM_tag&) const = default;
    };

    static Ids cardFilter(Ids ids, const TS_SORTPARAM_tag& choice, bool onlyUpgraded = false);
    /// By level or cost. The two orders by time only break ties, and any other changes nothing.
    static void cardSort(Ids& ids, GameDefine::CARD_ORDER order);
};

} // namespace qf
