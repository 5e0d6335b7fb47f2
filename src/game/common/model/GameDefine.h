#pragma once

#include "base/math/Vector4.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The enumerations that the card, hero, deck, gem and equipment code shares, and the looks of the races.
namespace qf::GameDefine {

enum class RACE_TYPE : int32_t { Terran, Elf, Orc, Undead };
enum class ARTIFACT_TYPE : int32_t { Tech, Energy, Skill };
enum class ArtifactFrame : int32_t { Race = 1, Plain = 2, Piece = 3 };

/// Whose copy of a card, hero or artifact an instance id names.
enum INSTANCE_SRC : int32_t {
    INSTANCE_SRC_ROLE = 1,
    INSTANCE_SRC_CRUSADE = 2,
    INSTANCE_SRC_LEGION_SHIP = 3,
    INSTANCE_SRC_LEGION_BATTLE = 4,
    INSTANCE_SRC_WAR = 5,
    INSTANCE_SRC_LEGION_NEW_WAR = 6,
    INSTANCE_SRC_LOOT_PIECE = 7,
    INSTANCE_SRC_PVP_GODS = 8, ///< The player's own, as God Ruins uses them.
    INSTANCE_SRC_ACTIVITY = 9,
};

/// Which of the two tables a definition id belongs to.
enum class DECK_USAGE : int32_t { Card, Artifact };
enum class CARD_SIZE : int32_t { Small, Half, Full, Blend, Combat, Loading };
enum class CARD_USAGE : int32_t {
    Plain = 0,
    Treasure = 1,
    Material = 2,
    UniversalInherit = 3,
    Skill = 4,
    SpecialSkill = 5
};

enum class CARD_ORDER : int32_t {
    StarDescending,
    StarAscending,
    TimeDescending,
    TimeAscending,
    HpDescending,
    HpAscending,
    LevelDescending,
    LevelAscending,
    CostDescending,
    CostAscending,
    AttackDescending,
    AttackAscending,
};

/// The star filters of the gem and equipment lists.
enum class GEM_STARS : int32_t { One, Two, Three, Four, Five, All };
enum class EQUIP_STARS : int32_t { One, Two, Three, Four, Five, All };

enum class GEM_ORDER : int32_t {
    StarDescending,
    StarAscending,
    TimeDescending,
    TimeAscending,
    LevelDescending,
    LevelAscending,
};

/// What the deck screen shows: its editor or its view, of the cards or of the artifacts.
enum class DECK_MODE_TYPE : int32_t { EditCards, EditArtifacts, ViewCards, ViewArtifacts };
/// The orders of the equipment lists. Ties of the keys go to the higher type id.
enum class EQUIP_ORDER : int32_t {
    QualityDescending,
    QualityAscending,
    LevelDescending, ///< Then the quality, the same way.
    LevelAscending,
};

// An unknown race has no name, is white, and has the piece "null".

std::string getCardRaceName(RACE_TYPE race);
Vector4 getRaceColor(RACE_TYPE race);
/// The emblem.
std::string_view getRacePieceId(RACE_TYPE race);
std::string_view getRaceSmallBorderPieceId(RACE_TYPE race);

std::string getArtifactRaceName(ARTIFACT_TYPE type);
std::string_view getArtifactRaceBorder(ARTIFACT_TYPE type, ArtifactFrame frame);

} // namespace qf::GameDefine
