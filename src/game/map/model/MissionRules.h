#pragma once

#include "game/cards/model/CardData.h"
#include "game/hero/model/HeroData.h"
#include "game/map/model/MapRecords.h"

namespace qf {

/// The levels of an area are passed in their order, each once.
struct FightOffer {
    bool isShown = false;
    bool isEnabled = false;
    std::string_view tipKey; ///< Why it is disabled.

    static FightOffer of(int32_t stars, int32_t level);
    bool operator==(const FightOffer&) const = default;
};

/// What a level can give, without amounts, each kind of currency once.
std::vector<RewardItem> listLevelRewards(const AREA_LEVEL_tag& level);

/// The key under which the server keeps the replays of a level. Only as many digits of each id count as the key has
/// room for.
int32_t makeFightLogKey(int32_t mapId, int32_t areaId, int32_t level);
/// The code that asks for the monsters of an area: the map id, the area id in two digits and the third number written
/// one after another, read as one decimal number.
int32_t makeMonsterAreaCode(int32_t mapId, int32_t areaId, int32_t third);

enum class AWARD_STATUS { TooFewStars, Ready, Claimed };

AWARD_STATUS getAwardStatus(const MAP_tag& map, size_t index, int32_t neededStars);

HeroData makeEnemyHero(const AreaEnemy& enemy, int32_t level);
/// Its artifacts follow its cards.
std::vector<CardData> makeEnemyCards(const AreaEnemy& enemy);

} // namespace qf
