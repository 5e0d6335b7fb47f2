#pragma once

#include <cstdint>

namespace qf {

/// As the screen shows them: the decoder has already exchanged the sides of a script that asks for it.
enum class CombatSide : int32_t { Own = 0, Enemy = 1, None = 2 };

inline constexpr CombatSide kCombatSides[] = {CombatSide::Own, CombatSide::Enemy};
inline constexpr int32_t kNoCard = -1;
/// The place of a card that is not in the row, the hand or the field asked about.
inline constexpr int32_t kNoPlace = -1;

constexpr CombatSide opposite(CombatSide side) {
    return side == CombatSide::Own ? CombatSide::Enemy : CombatSide::Own;
}

/// A hero is addressed like a card, by the number of its side.
constexpr int32_t heroIdOf(CombatSide side) {
    return static_cast<int32_t>(side);
}

constexpr bool isHeroId(int32_t id) {
    return id == heroIdOf(CombatSide::Own) || id == heroIdOf(CombatSide::Enemy);
}

enum class CardContainer : int32_t {
    Bag = 0,
    Hand = 1,
    Field = 2,
    Dead = 3,
    All = 4, ///< Every card of the side, also those that have left the battle.
};

/// The server's numbers. It also uses some that have no name here.
enum class CombatType : int32_t {
    Campaign = 0,
    MazeMonster = 1,
    MazeRival = 2,
    Ladder = 3,
    Crusade = 4,
    Rob = 5,
    Custom = 7,
    SkyGate = 9,
    Dungeon = 11,
    LegionCopy = 12,
    LegionWar = 13,
    SuperPvp = 14,
    Tower = 15,
    MagicBook = 17,
    PvpGods = 18,
    War = 20,
    Champion = 21,
    Arena = 23,
    WithoutResult = 24,
};

/// A point of a battle at which other modules, such as the tutorial, may step in.
enum class CombatMoment {
    RoundBegan,
    CardReady, ///< A card in the player's hand has cooled down.
    CardDied,
    HeroSkill,
    HeroInnate,
    StepPlayed,     ///< The screen and the model agree.
    SequencePlayed, ///< Every step received so far has been shown.
    Left,           ///< The result has been dismissed. The model is there until the listeners return.
};

/// A change of hit points or attack that the model has already taken.
struct CombatChangeValue {
    static constexpr uint32_t kShowAsIncrease = 1;
    static constexpr uint32_t kShowFloating = 2;

    int32_t cardId = kNoCard;
    int32_t from = 0;
    int32_t change = 0;
    int32_t to = 0; ///< Never below 0.
    int32_t max = 0;
    uint32_t flags = kShowAsIncrease | kShowFloating;

    bool isPositive() const { return change > 0 || (flags & kShowAsIncrease); }
    bool isFloating() const { return flags & kShowFloating; }
};

} // namespace qf
