/*
 * Answers what a race of cards or artifacts is called and which color and pieces it is drawn with,
 * from two constant tables. The card functions share raceOf, which falls back to a blank row,
 * while the artifact functions deal with a missing row themselves. Names are translated at each
 * call; the piece ids are views of constant text.
 */
#include "game/common/model/GameDefine.h"

#include "base/Translate.h"
#include "game/common/model/ConfigTable.h"
#include "gui/style/StyleMgr.h"

namespace qf::GameDefine {
namespace {

struct Race {
    RACE_TYPE type;
    std::string_view nameKey;
    Vector4 color;
    std::string_view frame;
    std::string_view smallBorder;
};

// Rows are found by their type, not by their position, so their order is free.
constexpr Race kRaces[] = {
    {RACE_TYPE::Terran, "Terran", {0.08f, 0.72f, 1, 1}, "formal_card_big12", "formal_icon_a176"},
    {RACE_TYPE::Elf, "Elf", {0.43f, 1, 0.43f, 1}, "formal_card_big11", "formal_icon_a177"},
    {RACE_TYPE::Orc, "Orc", {1, 0.18f, 0.18f, 1}, "formal_card_big06", "formal_icon_a179"},
    {RACE_TYPE::Undead, "Undead", {0.9f, 0.35f, 1, 1}, "formal_card_big13", "formal_icon_a178"},
};
// Its empty type equals Terran, which is 0. It therefore has to stay out of kRaces, and its type
// must not be used to tell what it is.
constexpr Race kUnknownRace{{}, {}, {1, 1, 1, 1}, NULL_STRING, NULL_STRING};

struct ArtifactRace {
    ARTIFACT_TYPE type;
    std::string_view nameKey;
    std::string_view border;
};

constexpr ArtifactRace kArtifactRaces[] = {
    {ARTIFACT_TYPE::Tech, "ARTIFACT_RACE_TECH", "artifact_border_003"},
    {ARTIFACT_TYPE::Energy, "ARTIFACT_RACE_ENERGY", "artifact_border_001"},
    {ARTIFACT_TYPE::Skill, "ARTIFACT_RACE_SKILL", "artifact_border_002"},
};

const Race& raceOf(RACE_TYPE type) {
    const Race* race = findRow(kRaces, &Race::type, type);
    return race ? *race : kUnknownRace;
}

} // namespace

std::string getCardRaceName(RACE_TYPE race) {
    const std::string_view key = raceOf(race).nameKey;
    // Only the blank row has an empty key, and that one is not passed to the translation.
    return key.empty() ? "" : tr(key);
}

Vector4 getRaceColor(RACE_TYPE race) {
    return raceOf(race).color;
}

std::string_view getRacePieceId(RACE_TYPE race) {
    return raceOf(race).frame;
}

std::string_view getRaceSmallBorderPieceId(RACE_TYPE race) {
    return raceOf(race).smallBorder;
}

std::string getArtifactRaceName(ARTIFACT_TYPE type) {
    const ArtifactRace* race = findRow(kArtifactRaces, &ArtifactRace::type, type);
    return race ? tr(race->nameKey) : "";
}

std::string_view getArtifactRaceBorder(ARTIFACT_TYPE type, ArtifactFrame frame) {
    if (const ArtifactRace* race = findRow(kArtifactRaces, &ArtifactRace::type, type)) {
        // The race decides the border only for ArtifactFrame::Race, but a type without a row gets
        // NULL_STRING whatever the frame. A frame value outside these three leaves the switch and
        // ends there too.
        switch (frame) {
        case ArtifactFrame::Race: return race->border;
        case ArtifactFrame::Plain: return "artifact_border_04";
        case ArtifactFrame::Piece: return "artifact_debris";
        }
    }
    return NULL_STRING;
}

} // namespace qf::GameDefine
