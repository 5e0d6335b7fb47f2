#pragma once

#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"

namespace qf {

struct EquipBonus;
struct MirroCardGroup;

/// Another player's hero, cards and artifacts, built from what the server shows of them.
struct PlayerFormation {
    static PlayerFormation of(const PlayerCombatDataEx4& side);
    static PlayerFormation of(const MirroCardGroup& troop);
    /// The card in that place of the side's list, with its skills, gems and the side's equipment, whatever its id.
    static CardData cardAt(const PlayerCombatDataEx4& side, size_t place, const EquipBonus& bonus);
    static CardData artifactOf(int defId);

    int calcPower() const;
    /// What the tower adds to the cards together, in hundredths of a percent.
    int getTowerAddition() const;

    HeroData hero;
    std::vector<CardData> cards;
    std::vector<CardData> artifacts;
};

} // namespace qf
