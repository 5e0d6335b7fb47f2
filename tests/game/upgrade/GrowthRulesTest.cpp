/*
 * Pins the arithmetic of card growth to numbers worked out by hand: the experience a card holds
 * and passes on, the gold it costs or brings, the share a skill gets, the climb through the levels
 * and what counts as valuable. The functions are static and take their tables as arguments, so the
 * cases share no state and can run in any order.
 */
#include "game/upgrade/model/GrowthRules.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using GameDefine::CARD_USAGE;

constexpr int kThreeStars = 3;

/// Levels 0 and 1 hold 100 and 200 for three stars; level 2 has no row.
const LevelExpTable kTable{{0, {10, 50, 100, 150, 200}}, {1, {20, 100, 200, 300, 400}}, {3, {1, 1, 1000, 1, 1}}};

TEST(GrowthRules, ExperienceOfACardAndWhatItGivesAndCosts) {
    // A card of cost 4 at level 2 with 30 towards level 3: base 16 * 4 + 8, invested 100 + 200 + 30.
    const CardExp exp = GrowthRules::cardExp(kTable, kThreeStars, 4, 2, 30);
    // A material passes on its base whole but about three quarters of what was invested: 330 * 3 /
    // 4 is 247.5, cut to 247.
    EXPECT_EQ(exp.base, 72);
    EXPECT_EQ(exp.invested, 330);
    EXPECT_EQ(GrowthRules::materialExp(exp), 72 + 247);

    const std::vector<int> factors{1, 2, 3, 4, 5};
    // Three stars take the third factor, 3, so 319 * 3 = 957. The sale brings half of (72 + 330) *
    // 3, which is 603, and a fixed 2700.
    EXPECT_EQ(GrowthRules::consumeGold(factors, kThreeStars, 319), 957);
    EXPECT_EQ(GrowthRules::sellValue(factors, kThreeStars, exp), 603 + 2700);

    // Level 4 adds level 3's row, and the missing level 2 adds nothing.
    EXPECT_EQ(GrowthRules::cardExp(kTable, kThreeStars, 4, 4, 0).invested, 1300);
}

TEST(GrowthRules, StarsOutsideOneToFiveAndShortFactorListsCountForNothing) {
    const std::vector<int> factors{7, 7};
    for (const int star : {0, 6}) {
        SCOPED_TRACE(star);
        EXPECT_EQ(GrowthRules::gainExp(kTable, 0, star), 0);
        const CardExp exp = GrowthRules::cardExp(kTable, star, 4, 1, 30);
        EXPECT_EQ(exp.base, 0);
        // The 30 already gathered towards the next level needs no table row, so it still counts
        // when the star has no column.
        EXPECT_EQ(exp.invested, 30);
        EXPECT_EQ(GrowthRules::consumeGold(factors, star, 500), 0);
        EXPECT_EQ(GrowthRules::sellValue(factors, star, {.base = 10, .invested = 10}), 0);
    }
    // Three stars are valid, but a list of two has no third factor: the cost falls to 0, while the
    // sale keeps its fixed 2700.
    EXPECT_EQ(GrowthRules::consumeGold(factors, kThreeStars, 500), 0);
    EXPECT_EQ(GrowthRules::sellValue(factors, kThreeStars, {.base = 10, .invested = 10}), 2700);

    // With an empty table at level 0 nothing is invested, so these rows show the base alone.
    const struct {
        int star, cost, base;
    } bases[] = {{1, 3, 30}, {2, 5, 56}, {4, 12, 567}, {5, 15, 1100}};
    for (const auto& expected : bases)
        EXPECT_EQ(GrowthRules::cardExp({}, expected.star, expected.cost, 0, 0).base, expected.base) << expected.star;
}

TEST(GrowthRules, ASkillAboveTheMaterialGetsLessAndThenNothing) {
    // Percentages kept, by how far the skill stands above the material: one level gives 400 * 50 /
    // 100 = 200, two give 80, and three lie past the list and give 0.
    const std::vector<int> reductions{50, 20};
    const struct {
        int skillLevel, materialLevel, exp;
        bool reduced;
    } cases[] = {{3, 5, 400, false}, {3, 3, 400, false}, {3, 2, 200, true}, {3, 1, 80, true}, {3, 0, 0, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.materialLevel);
        const SkillExpGain gain = GrowthRules::skillExp(expected.skillLevel, expected.materialLevel, 400, reductions);
        EXPECT_EQ(gain.exp, expected.exp);
        EXPECT_EQ(gain.reduced, expected.reduced);
    }
}

TEST(GrowthRules, ExperienceTakesACardUpToItsTopLevel) {
    // Each level needs 100 more than the one before: 100, 200, 300...
    const auto need = [](int level) { return 100 * (level + 1); };
    // Experience beyond the top level is kept: at level 9, 5000 less the 1000 needed leaves 4000
    // at level 10. From level 0, 350 pays 100 and 200 and leaves 50.
    const struct {
        int level, maxLevel, exp;
        LevelReach reach;
    } cases[] = {
        {0, 10, 99, {.level = 0, .exp = 99}},
        {0, 10, 100, {.level = 1, .exp = 0}},
        {0, 10, 350, {.level = 2, .exp = 50}},
        {9, 10, 5000, {.level = 10, .exp = 4000, .isMax = true}},
        {10, 10, 0, {.level = 10, .exp = 0, .isMax = true}},
        {10, 15, 1200, {.level = 11, .exp = 100}},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(GrowthRules::reachLevel(expected.level, expected.maxLevel, expected.exp, need), expected.reach)
            << expected.level << " with " << expected.exp;
}

TEST(GrowthRules, ValuableCardsAndHeroes) {
    // Four stars are enough at level 0 unless the card is meant as material; with three stars the
    // level has to reach 10.
    EXPECT_TRUE(GrowthRules::isValuableCard(4, 0, CARD_USAGE::Plain));
    EXPECT_FALSE(GrowthRules::isValuableCard(4, 0, CARD_USAGE::Material));
    EXPECT_TRUE(GrowthRules::isValuableCard(3, 10, CARD_USAGE::Plain));
    EXPECT_FALSE(GrowthRules::isValuableCard(3, 9, CARD_USAGE::Skill));

    EXPECT_TRUE(GrowthRules::isValuableHero(4, 1));
    EXPECT_TRUE(GrowthRules::isValuableHero(1, 10));
    EXPECT_FALSE(GrowthRules::isValuableHero(3, 9));
}

} // namespace
} // namespace qf
