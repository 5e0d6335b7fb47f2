#include "game/hero/model/HeroUpgradeRules.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using namespace HeroUpgradeRules;

TEST(HeroUpgradeRules, UniversalPiecesMakeUpOnlyTheirShareOfTheShortfall) {
    struct Case {
        int held, need, percent, universalHeld;
        int cap, toUse;
        bool upgrades;
    };
    const Case cases[] = {
        {3, 10, 50, 7, 5, 5, false}, // the cap holds back what is owned
        {3, 10, 50, 2, 5, 2, false}, // as does the count owned
        {5, 10, 50, 7, 5, 5, true},  // the cap just reaches
        {12, 10, 50, 7, 5, 0, true}, // the hero's own pieces are enough
        {0, 10, 0, 7, 0, 0, false},  // no share without a definition
        {0, 7, 50, 9, 3, 3, false},  // the share is cut toward zero
        {0, 0, 50, 9, 0, 0, false},  // the last level takes nothing, and rises no further
    };
    for (const Case& c : cases) {
        const UniversalShare share = universalShare(c.held, c.need, c.percent, c.universalHeld);
        EXPECT_EQ(share.cap, c.cap) << c.held << "/" << c.need;
        EXPECT_EQ(share.toUse, c.toUse) << c.held << "/" << c.need;
        EXPECT_EQ(canUpgradeSkill(c.held, c.need, share.toUse), c.upgrades) << c.held << "/" << c.need;
    }
}

TEST(HeroUpgradeRules, ARollCostsAtLeastOneCash) {
    EXPECT_EQ(cashPriceOfRoll(500, 10), 50);
    EXPECT_EQ(cashPriceOfRoll(5, 10), 1);
    EXPECT_EQ(cashPriceOfRoll(500, 0), 50); // the usual rate stands in
    EXPECT_EQ(cashPriceOfRoll(500, -4), 50);
    EXPECT_EQ(cashPriceOfRoll(0, 10), 1);
}

TEST(HeroUpgradeRules, EveryOtherPieceOfADescriptionIsHighlighted) {
    EXPECT_EQ(signToXml("Deals |40| damage"),
              "<font>Deals </font><font color=\"cs_yellowTxt\">40</font><font> damage</font>");
    EXPECT_EQ(signToXml("Plain"), "<font>Plain</font>");
    EXPECT_EQ(signToXml(""), "<font></font>");
}

} // namespace
} // namespace qf
