/*
 * Steps through the hero and card tabs of a deck editor and checks the copy behind each button.
 * Both checks tap their tab, wait briefly, then look up buttons by rising index until none is
 * found; the heroes are also measured against the player's own.
 */
#include "tests/journeys/HeroCopies.h"

#include "game/cards/view/IButtonCard.h"
#include "game/cards/view/IButtonHero.h"
#include "game/hero/model/HeroData.h"
#include "game/role/model/HandlerRole.h"

#include <set>

namespace qf {
namespace {

/// Of the heroes that the player owns of that type, the hit points that each has whole.
std::set<int> wholeHpsOfType(int typeId) {
    // A set, because the player may own several heroes of one type with different hit points.
    const HandlerRole& role = *HandlerRole::getInstance();
    std::set<int> hps;
    for (const SC_HEROINFO_EX& owned : role.getHeroes().all()) {
        HeroData hero;
        if (hero.initWithHeroInstId(owned.heroId, role.getLevel()) && hero.m_nTypeId == typeId)
            hps.insert(hero.m_nMaxHp);
    }
    return hps;
}

} // namespace

void checkEditorsHeroesAreThePlayers(JourneyTest& game, GameDefine::INSTANCE_SRC source) {
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(game.tap("m_TabHeroes"));
    game.wait(0.2F);
    const int level = HandlerRole::getInstance()->getLevel();
    int shown = 0;
    // The cast gives null when the lookup finds nothing, which ends the loop.
    for (; const auto* button = dynamic_cast<const IButtonHero*>(
               game.driver().find("m_ScrollHeros/ButtonHeroHead[" + std::to_string(shown) + "]"));
         ++shown) {
        const HeroData& copy = button->getHeroData();
        SCOPED_TRACE("hero " + std::to_string(shown) + " of type " + std::to_string(copy.m_nTypeId));
        EXPECT_EQ(copy.m_nSrc, source);
        EXPECT_GT(copy.m_nDefId, 0) << "a copy's type and level name its definition";
        EXPECT_EQ(copy.m_nLevel, level);
        // Matching any one owned hero of the type is enough.
        EXPECT_TRUE(wholeHpsOfType(copy.m_nTypeId).contains(copy.m_nMaxHp)) << copy.m_nMaxHp;
        EXPECT_LE(copy.m_nHp, copy.m_nMaxHp);
    }
    EXPECT_GT(shown, 0);
}

void checkEditorsCardsAreWhole(JourneyTest& game) {
    ASSERT_TRUE(game.tap("m_TabCards"));
    game.wait(0.2F);
    int shown = 0;
    for (; const auto* button = dynamic_cast<const IButtonCard*>(
               game.driver().find("m_ScrollCards/ButtonCardHead[" + std::to_string(shown) + "]"));
         ++shown) {
        const CardData& copy = button->getCardData();
        EXPECT_EQ(copy.m_iHp, copy.m_iMaxHp) << "card " << shown << " of definition " << copy.m_iDefID;
    }
    // Without this, a tab with no cards would pass unchecked.
    EXPECT_GT(shown, 0);
}

} // namespace qf
