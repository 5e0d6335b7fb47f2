#pragma once

#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"

namespace qf {

struct MirroCardGroup;

/// Another player's hero, cards and artifacts, built from what the server shows of them.
struct PlayerFormation {
    static PlayerFormation of(const PlayerCombatDataEx4& side);
    static PlayerFormation of(const MirroCardGroup& troop);

    int calcPower() const;
    /// What the tower adds to the cards together, in hundredths of a percent.
    int getTowerAddition() const;

    HeroData hero;
    std::vector<CardData> cards;
    std::vector<CardData> artifacts;
};

} // namespace qf
