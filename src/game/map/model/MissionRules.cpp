/*
 * Holds the rules of a campaign level that need no window: which fight is offered, what can be
 * won, under which codes the server is asked, and how enemy records become heroes and cards. The
 * functions keep no state and work on the records they are given, so their results can be computed
 * again at any time.
 */
#include "game/map/model/MissionRules.h"

#include "base/StringBuilder.h"
#include "base/StringUtil.h"
#include "game/common/model/FunctionLockConfig.h"

#include <algorithm>

namespace qf {
namespace {

/// The definition that stands for "some card".
constexpr int32_t kAnyCard = 4;

// What fits into a level key.
constexpr int32_t kMapRange = 1000;
constexpr int32_t kAreaRange = 100;
constexpr int32_t kLevelRange = 10;

} // namespace

FightOffer FightOffer::of(int32_t stars, int32_t level) {
    // Negative stars count as none. With 1 star the next level is 2: level 1 is hidden, level 2 is
    // enabled, and level 3 is shown disabled with a tip.
    const int32_t next = std::max(stars, 0) + 1;
    FightOffer offer{.isShown = level >= next, .isEnabled = level == next};
    if (level > next)
        offer.tipKey = level == 2 ? "qing xian 1 xing tong guan" : "qing xian 2 xing tong guan";
    return offer;
}

std::vector<RewardItem> listLevelRewards(const AREA_LEVEL_tag& level) {
    using enum ERewardItemType;
    std::vector<RewardItem> rewards;
    // Appends in call order, so the fixed extra rewards come before the possible drops.
    const auto addIf = [&rewards](bool isGiven, ERewardItemType kind, int32_t id = 0) {
        if (isGiven)
            rewards.push_back({kind, id});
    };
    const EXTRA_REWARD& extra = level.extraReward;
    addIf(extra.coins > 0, Gold);
    addIf(extra.exp > 0, Experience);
    addIf(extra.card > 0, Card, extra.card);
    addIf(extra.hero > 0, Hero, extra.hero);
    for (const DROP_EXPLAIN drop : level.dropExplain) {
        // A fixed amount of coins has already listed Gold above, so the drop adds it only when
        // there was none; experience works the same way.
        addIf(drop == DROP_EXPLAIN::Money && extra.coins <= 0, Gold);
        addIf(drop == DROP_EXPLAIN::Exp && extra.exp <= 0, Experience);
        addIf(drop == DROP_EXPLAIN::Scroll, Scroll);
        addIf(drop == DROP_EXPLAIN::Card, Card, kAnyCard);
    }
    return rewards;
}

int32_t makeFightLogKey(int32_t mapId, int32_t areaId, int32_t level) {
    // A level above kLevelsPerArea uses the key of the hardest one. The remainders cut the ids to
    // their last digits: map 1203 counts as 203 and area 105 as 5.
    const int32_t hardest = std::min<int32_t>(level, kLevelsPerArea) % kLevelRange;
    return CampaignStage{mapId % kMapRange, areaId % kAreaRange, hardest}.toCode();
}

int32_t makeMonsterAreaCode(int32_t mapId, int32_t areaId, int32_t third) {
    // Map 12, area 3 and third number 1 give "12031". The padding keeps area 3 apart from area 30.
    return StringUtil::str2int(StringBuilder::strformat("%d%02d%d", mapId, areaId, third));
}

AWARD_STATUS getAwardStatus(const MAP_tag& map, size_t index, int32_t neededStars) {
    // The stars are checked first, so an award short of stars reports TooFewStars whatever its
    // claim flag says.
    if (map.stars < neededStars)
        return AWARD_STATUS::TooFewStars;
    return map.isAwardClaimed(index) ? AWARD_STATUS::Claimed : AWARD_STATUS::Ready;
}

HeroData makeEnemyHero(const AreaEnemy& enemy, int32_t level) {
    HeroData hero;
    hero.initWithHeroDefId(enemy.monsterHero, level);
    hero.loadGems(enemy.monsterHeroGems);
    hero.loadEquips(enemy.monsterEquipAttrs, enemy.monsterEquipSkills);
    return hero;
}

std::vector<CardData> makeEnemyCards(const AreaEnemy& enemy) {
    std::vector<CardData> cards(enemy.monsterCards.size());
    for (size_t index = 0; index < cards.size(); ++index) {
        CardData::ExtraSkills skills;
        // Skills and gems are matched to the cards by position, and their lists may be shorter;
        // cards past their end go without.
        if (index < enemy.monsterCardSkills.size())
            skills.evolveSkill = enemy.monsterCardSkills[index];
        cards[index].initWithCardDefId(enemy.monsterCards[index], true, &skills);
        if (index < enemy.monsterCardGems.size())
            cards[index].loadGems(enemy.monsterCardGems[index]);
        cards[index].loadEquips(enemy.monsterEquipAttrs, enemy.monsterEquipSkills);
    }
    // Appended after the loop, because the loop's index must keep matching monsterCards. Artifacts
    // get none of the gems or equips.
    for (const int32_t defId : enemy.monsterArtifacts)
        cards.emplace_back().initWithCardDefId(defId, true, nullptr, GameDefine::DECK_USAGE::Artifact);
    return cards;
}

} // namespace qf
