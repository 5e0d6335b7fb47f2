#pragma once

#include "sandbox/server/combat/LineUp.h"

#include <json/value.h>

#include <map>

namespace qf {

/// What the sample tables say of cards and heroes, as far as a battle needs it.
class Figures {
public:
    /// The tables' numbers.
    enum class Aim { Nothing, OwnCard, EnemyCard, OwnHero, EnemyHero };

    struct Card {
        int id = 0;
        int defId = 0;
        bool isArtifact = false;
        int hp = 0;
        int atk = 0;
        int cd = 0;
        Aim aim = Aim::Nothing;

        Json::Value toJson() const;
    };

    struct Hero {
        int type = 0;
        int baseHp = 0;
        int hpPerLevel = 0;
        int skillId = 0;
        std::vector<int> innateIds;
        /// What each awakening level adds.
        std::map<int, int> awakeningHps;

        /// Whole, as the client reckons it: at its owner's level, with what its awakening adds.
        int getHp(int level, int awakening = 0) const;
    };

    explicit Figures(const std::string& contentFolder);

    // An unknown definition is logged.
    Card makeCard(int id, int defId, bool isArtifact = false) const;
    Hero findHero(int defId) const;
    /// What a gem adds to the hit points of whom it is set on.
    int gemHp(int gemDefId) const;

    /// The side's hero unhurt: at the side's level, its awakening and gems counted.
    int wholeHpOf(const LineUp& side) const;
    /// The player record of a script's first step.
    Json::Value describe(const LineUp& side, const std::vector<Card>& cards) const;

private:
    std::map<int, Card> m_cards;
    std::map<int, Card> m_artifacts;
    std::map<int, Hero> m_heroes;
    std::map<int, int> m_gemHps;
};

} // namespace qf
