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

        int getHp(int level) const { return baseHp + hpPerLevel * level; }
    };

    explicit Figures(const std::string& contentFolder);

    // An unknown definition is logged.
    Card makeCard(int id, int defId, bool isArtifact = false) const;
    Hero findHero(int defId) const;

    /// The player record of a script's first step.
    Json::Value describe(const LineUp& side, const std::vector<Card>& cards) const;

private:
    std::map<int, Card> m_cards;
    std::map<int, Card> m_artifacts;
    std::map<int, Hero> m_heroes;
};

} // namespace qf
