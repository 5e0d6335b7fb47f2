#pragma once

#include "game/gem/model/GemConfig.h"

#include <span>

namespace qf {

struct PlayerGemItem;

/// One gem: a plain value that points into GemConfig.
struct Gem {
    int insId = 0;  ///< 0 for a gem that nobody owns.
    int defId = -1; ///< As the server gave it; the builders that take no item leave it alone.
    int exp = 0;
    int obtainOrder = 0;
    bool equipped = false;
    bool locked = false;
    const GemConfig::GemDef* def = nullptr;
    const GemConfig::GemType* type = nullptr;
    bool isNew = false;

    void reset() { *this = {.defId = 0}; }
    // Each fails if the definition or its type is unknown.
    bool initWithGemDefId(int id, bool resetFirst = true);
    bool initWithGemType(int typeId, int level, bool resetFirst = true);
    bool initWithGemItem(const PlayerGemItem& item, bool resetFirst = true);

    /// Its type; for a gem without one, a type of zeros and empty texts.
    const GemConfig::GemType& getType() const;
    int getLevel() const { return def ? def->Lvl : 0; }

    bool canUpgrade() const;
    /// Whether it has been levelled at all.
    bool hasUpgrade() const;
    bool relatesTo(int skillTypeId) const;
    /// Whether it suits a bearer of these types of skill. A gem that is made for none suits all.
    bool chkSkills(std::span<const int> skillTypeIds) const;

private:
    bool initWithDef(const GemConfig::GemDef* definition, bool resetFirst);
};

/// Unknown definitions are left out.
std::vector<Gem> gemsOfDefIds(std::span<const int> defIds);
/// sumGemBonus(gems, &GemConfig::GemDef::hpAdd)
int sumGemBonus(std::span<const Gem> gems, int GemConfig::GemDef::* bonus);
/// What they add to their bearer's power.
float sumGemPower(std::span<const Gem> gems);

} // namespace qf
