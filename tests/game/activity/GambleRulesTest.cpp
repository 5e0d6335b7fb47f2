/*
 * Checks the arithmetic of the gamble board as plain function calls: values go in and the returned
 * value is compared, with no handler, prompts or message manager set up. The cases share no state,
 * so they can run in any order. Together they cover what a spin needs: the mode and lights of the
 * board, the landing and its bonuses, the extra drop, the meter, the month's countdown and the
 * lines about winners.
 */
#include "game/activity/model/GambleRules.h"

#include "protocol/records/ExtraAwards.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using namespace GambleRules;
using Mode = GambleBoardMode;

TEST(GambleRules, AFullMeterMakesAPlainBoardLucky) {
    struct Case {
        int32_t value;
        int32_t max;
        Mode reported;
        Mode expected;
    };
    // Reaching the maximum is enough and going past it counts too, while 49 of 50 stays Normal. A
    // board reported as Platinum keeps that mode even with a full meter.
    for (const Case& test : {Case{50, 50, Mode::Normal, Mode::Lucky}, Case{60, 50, Mode::Normal, Mode::Lucky},
                             Case{50, 50, Mode::Platinum, Mode::Platinum}, Case{49, 50, Mode::Normal, Mode::Normal}})
        EXPECT_EQ(modeOfState(test.value, test.max, test.reported), test.expected) << test.value;
}

TEST(GambleRules, ASpinLightsOnlyItsOwnCellWithinTheMask) {
    EXPECT_EQ(lightsAfterSpin(0, true, 7), 1 << 7);
    // A cell that is already lit stays lit: the light is set, not toggled.
    EXPECT_EQ(lightsAfterSpin(1 << 7, true, 7), 1 << 7);
    // Shifting a 32-bit int by 40 or by -1 is undefined in C++, so such a cell has to leave the
    // lights as they were.
    EXPECT_EQ(lightsAfterSpin(0x11, true, 40), 0x11);
    EXPECT_EQ(lightsAfterSpin(0x11, true, -1), 0x11);
    EXPECT_EQ(lightsAfterSpin(0x11, false, 3), 0x11);
}

TEST(GambleRules, ALandingOffTheBoardRefusesTheSpin) {
    MsgRunGambleResult answer;
    // The last cell that is accepted; 12 is already off the board, as the bonuses below show.
    answer.stopCell = 11;
    EXPECT_EQ(playableResult(answer), 0);
    // A bonus off the board is left out alone.
    answer.bonuses = {{.stopCell = 12}, {.stopCell = 0}, {.stopCell = -1}};
    EXPECT_EQ(playableResult(answer), 0);
    ASSERT_EQ(playableBonuses(answer).size(), 1U);
    EXPECT_EQ(playableBonuses(answer)[0].stopCell, 0);
    answer.stopCell = -1;
    EXPECT_EQ(playableResult(answer), kOffBoardLanding);
    // The server's refusal outranks the landing check: stopCell is still -1, yet the failure code
    // comes back.
    answer.result = PlainResult::Failed;
    EXPECT_EQ(playableResult(answer), static_cast<int32_t>(PlainResult::Failed));
}

TEST(GambleRules, AnExtraDropGivesItsGiftItemsThenItsCoins) {
    ExtraAwards drop;
    drop.giftItems = {{301, 2}, {302, 1}};
    drop.coins = 900; // Not the board's.
    const std::vector<RewardItem> items{{ERewardItemType::GiftItem, 301, 2}, {ERewardItemType::GiftItem, 302, 1}};
    EXPECT_EQ(extraDrops(drop), items);
    // The coin item is made from reward28 and goes behind the gifts, so two gifts and one coin
    // entry make three.
    drop.reward28 = 5;
    ASSERT_EQ(extraDrops(drop).size(), 3U);
    EXPECT_EQ(extraDrops(drop).back(), (RewardItem{ERewardItemType::PeachHouseCoin, 5, 5}));
}

TEST(GambleRules, TheMeterAndItsTip) {
    // 70 points are left and 7 a spin fill them in 10 spins. With a step of 0 there is nothing to
    // divide by, and the 70 itself comes back.
    EXPECT_EQ(spinsToLucky(30, 100, 7), 10);
    EXPECT_EQ(spinsToLucky(30, 100, 0), 70);
    EXPECT_FLOAT_EQ(meterOffset(30, 100), -0.15F);
    // The first state of the board, or a server that sends no maximum, shows an empty meter.
    EXPECT_FLOAT_EQ(meterOffset(30, 0), 0);
}

TEST(GambleRules, TheFirstCompleteLightLinePlays) {
    EXPECT_EQ(completedLightLine(0x222), 0);
    EXPECT_EQ(completedLightLine(0x622), 0);
    EXPECT_EQ(completedLightLine(0x444), 1);
    EXPECT_EQ(completedLightLine(0x888), 2);
    EXPECT_EQ(completedLightLine(0x022), std::nullopt);
    EXPECT_EQ(completedLightLine(0x111), std::nullopt);
}

TEST(GambleRules, ModesNameTheirBackgroundsAndTransitions) {
    EXPECT_EQ(cellBackground(Mode::Normal, 3), 0);
    EXPECT_EQ(cellBackground(Mode::Lucky, 2), 3);
    EXPECT_EQ(cellBackground(Mode::Lucky, 5), 4);
    EXPECT_EQ(cellBackground(Mode::Platinum, 6), 3);
    EXPECT_EQ(cellBackground(Mode::Platinum, 7), 4);
    EXPECT_EQ(modeTransition(Mode::Normal, Mode::Lucky), "0_1");
    EXPECT_EQ(modeTransition(Mode::Platinum, Mode::Platinum), "2");
    // The index is that of the mode arrived at, the number after the underscore, or the lone
    // number when the mode stays.
    EXPECT_EQ(spinIndex("0_1"), 1);
    EXPECT_EQ(spinIndex("2"), 2);
    EXPECT_EQ(spinIndex("1_0"), 0);
    EXPECT_FLOAT_EQ(stepIntervalMs(1.0F), 102.0F);
}

TEST(GambleRules, TheMonthsCountdownCountsTheHourUnderWayInMinutes) {
    struct Case {
        int32_t daysInMonth, day, hour, minute;
        MonthLeft expected;
    };
    // Day 10 of 31 at 8:30 leaves 21 days, the 15 hours from 9 to 23, and 30 minutes. On the full
    // hour the minutes read 60 and the hours do not go up.
    for (const Case& test :
         {Case{31, 10, 8, 30, {21, 15, 30}}, Case{31, 10, 8, 0, {21, 15, 60}}, Case{30, 30, 23, 0, {0, 0, 60}},
          Case{28, 1, 0, 0, {27, 23, 60}}, Case{30, 30, 23, 59, {0, 0, 1}}})
        EXPECT_EQ(monthLeft(test.daysInMonth, test.day, test.hour, test.minute), test.expected)
            << test.day << " " << test.hour << ":" << test.minute;
}

TEST(GambleRules, OtherPlayersNamesCannotAddMarkup) {
    GambleState::WinListItem winner{.prize = {static_cast<int32_t>(EGamebleReward::GambleScore), 300},
                                    .playerName = "<b>Rook</b>"};
    const std::string line = winnerLine(winner);
    EXPECT_EQ(line.find("<b>"), std::string::npos) << line;
    EXPECT_NE(line.find("    "), std::string::npos);
    // The short form of the winner item names no gamble score.
    EXPECT_TRUE(winnerPrize(winner, false).empty());

    GambleState::BigWinList big{.reward = {ERewardItemType::HeroPiece, 0, 1}, .playerName = "Ilse"};
    EXPECT_TRUE(bigWinLine(big).empty()); // A hero piece of no known hero.
    big.reward = {ERewardItemType::Honor, 0, 20};
    EXPECT_FALSE(bigWinLine(big).empty());
}

} // namespace
} // namespace qf
