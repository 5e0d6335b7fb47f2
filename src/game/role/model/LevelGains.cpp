/*
 * Compares the configured limits of two neighbouring levels and lists those that have grown. Each
 * pair of values passes through one local helper, so the order of the calls is the order of the
 * result.
 */
#include "game/role/model/LevelGains.h"

#include "game/hero/model/HeroConfig.h"
#include "game/role/model/RoleConfig.h"

#include <algorithm>

namespace qf {

std::vector<LevelGain> listLevelGains(int level, int heroTypeId) {
    const RoleConfig& config = *RoleConfig::getInstance();
    // Level 1 is compared with itself, so it yields no gains.
    const int previous = std::max(1, level - 1);
    std::vector<LevelGain> gains;
    // A rise from 20 to 23 is stored as before 20, increase 3; equal or falling values are left
    // out.
    const auto compare = [&gains](std::string_view captionKey, int before, int after) {
        if (after > before)
            gains.push_back({captionKey, before, after - before});
    };

    const auto* before = config.getLevelConfig(previous);
    const auto* after = config.getLevelConfig(level);
    if (before && after) {
        compare("HERO COST", before->cost, after->cost);
        // With InitHp 1000 and GrowHp 50, level 5 compares 1200 with 1250. An unknown hero type
        // skips only this entry.
        if (const auto* hero = HeroConfig::getInstance()->getHeroType(heroTypeId))
            compare("HERO HP", hero->InitHp + previous * hero->GrowHp, hero->InitHp + level * hero->GrowHp);
        compare("shuicongkazu", before->maxGroup, after->maxGroup);
        compare("shuicongkacao", before->maxCardSlot, after->maxCardSlot);
    }

    const auto* friendsBefore = config.getFriendCountConfig(previous);
    const auto* friendsAfter = config.getFriendCountConfig(level);
    if (friendsBefore && friendsAfter)
        compare("hao you shang xian", friendsBefore->m_iFriendCount, friendsAfter->m_iFriendCount);
    return gains;
}

} // namespace qf
