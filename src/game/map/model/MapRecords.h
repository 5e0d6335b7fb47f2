#pragma once

#include "game/combat/model/FightResult.h"
#include "game/map/model/MapPassRecommendConfig.h"
#include "protocol/messages/Campaign.h"

namespace qf {

/// `first` and `second` are a condition's two values.
enum class AREA_PASS_CONDITION_TYPE : int32_t {
    None = 0,
    KillHero = 1,
    DestroyAllCards = 2,
    KeepHeroLife = 3, ///< At least `first` percent.
    NoHero = 4,
    WithinRounds = 5, ///< `first` of them.
    FewLosses = 6,    ///< Fewer than `first`.
    HeroesOfType = 7, ///< `second` of type `first`, like the next two.
    CardsOfStar = 8,
    CardsOfRace = 9,
};

struct AREA_PASS_CONDITION_tag {
    AREA_PASS_CONDITION_TYPE type{};
    std::array<int32_t, 2> values{};
};

enum class DROP_EXPLAIN : int32_t { Money = 1, Exp = 2, Scroll = 3, Card = 4 };

/// One difficulty of an area. Passing it earns a star.
struct AREA_LEVEL_tag {
    int32_t level = 0;
    std::array<AREA_PASS_CONDITION_tag, 2> conditions{};
    EXTRA_REWARD extraReward;
    std::vector<DROP_EXPLAIN> dropExplain;
};

/// The opponent of a level, as definitions. The skills and gems of the cards are in the cards' order, and may be fewer.
struct AreaEnemy {
    int32_t monsterHero = 0;
    std::vector<int32_t> monsterHeroGems;
    std::vector<int32_t> monsterCards;
    std::vector<int32_t> monsterCardSkills;
    std::vector<std::vector<int32_t>> monsterCardGems;
    std::vector<int32_t> monsterArtifacts;
    std::map<int32_t, int32_t> monsterEquipAttrs;
    std::vector<int32_t> monsterEquipSkills;
};

/// Any other value is an ordinary area too.
enum class AreaType : int32_t { Ordinary = 1, Hidden = 2, Boss = 3, Maze = 4 };

struct MAP_AREA_tag {
    enum Flag : int32_t {
        Open = 1,
        // The world map clears these two once it has played their effects.
        NewlyOpen = 2,
        NewStar = 4,
    };

    int32_t id = 0;       ///< From 1.
    int32_t progress = 0; ///< 0 locked, 1 open, and one more for each star.
    AreaType type = AreaType::Ordinary;
    int32_t energyCost = 0;
    std::string name;
    std::array<AREA_LEVEL_tag, kLevelsPerArea> levels{};
    int32_t exploreUsed = 0; ///< Today, like the next and `resetsBought`.
    int32_t exploreLimit = 0;
    int32_t exploreParam = 0; ///< The card whose pieces exploring can give.
    int32_t resetsBought = 0;
    int32_t flags = 0;
    /// By level. Empty until they have been asked for.
    std::map<int32_t, AreaEnemy> enemies;

    /// -1 while it is locked.
    int32_t getStars() const { return progress - 1; }
    /// A maze's entrance closes with its first progress.
    bool isOpen() const { return type == AreaType::Maze ? progress == 0 : progress > 0; }

    /// With `update`, an area that opens is marked NewlyOpen, and one whose progress rises NewStar, whether the map's
    /// message or the area's own tells it.
    void analyzeAreaInfo(const AREAINFO& info, bool update);
};

struct MAP_tag {
    enum State : int32_t {
        Open = 1,
        NewlyOpen = 2, ///< Until the world map has shown it.
    };

    int32_t id = 0;
    std::string name;
    int32_t stars = 0;
    int32_t maxStars = 0;
    int32_t mapParam = 0;
    std::vector<MAP_AREA_tag> areas;
    int32_t state = 0;
    int32_t starAwardMask = 0; ///< Bit k: the map's award k has been claimed.
    MapPassRecommendConfig::MAP_RECOMMEND_tag* recommend = nullptr;

    bool isAwardClaimed(size_t index) const { return index < kMaxAwards && (starAwardMask >> index & 1); }
    void markAwardClaimed(size_t index) { starAwardMask |= index < kMaxAwards ? 1 << index : 0; }

    /// With `update`, what has opened or gained a star is marked for the world map.
    void analyzeMapInfo(const MsgMapInfo& info, bool update);

    static std::string nameOf(int32_t mapId);

private:
    static constexpr size_t kMaxAwards = 32;
};

} // namespace qf
