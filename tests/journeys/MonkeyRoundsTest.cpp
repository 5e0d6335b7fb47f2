#include "tests/journeys/MonkeyGame.h"
#include "tests/journeys/MonkeyWays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qf {
namespace {

using namespace monkey;

TEST(MonkeyRounds, NoTwoRoundsOfNeighbouringSeedsPlayAlike) {
    constexpr uint32_t kSeeds = 40;
    constexpr uint32_t kRounds = 150;
    std::set<uint32_t> played;
    for (uint32_t seed = 0; seed < kSeeds; ++seed)
        for (uint32_t round = 0; round < kRounds; ++round)
            EXPECT_TRUE(played.insert(roundSeed(seed, round)).second) << "seed " << seed << ", round " << round;
}

/// Ways in of these names, which lead nowhere.
std::vector<WayIn> waysNamed(const std::vector<std::string>& names) {
    std::vector<WayIn> ways;
    for (const std::string& name : names)
        ways.push_back({name, {}});
    return ways;
}

TEST(MonkeyRounds, AWayAddedChangesOnlyTheRoundsThatItWins) {
    constexpr uint32_t kSeeds = 20;
    constexpr uint32_t kRounds = 125;
    constexpr int kWays = 80;
    std::vector<std::string> names;
    for (int index = 0; index < kWays; ++index)
        names.push_back("module " + std::to_string(index) + " > screen");
    const std::vector<WayIn> before = waysNamed(names);
    // The new way among the others where the game lists it, the others in another order, and one of them locked.
    std::vector<std::string> afterNames = names;
    afterNames.insert(afterNames.begin() + kWays / 2, "the new module");
    std::reverse(afterNames.begin(), afterNames.end());
    const std::string locked = names.front();
    std::erase(afterNames, locked);
    const std::vector<WayIn> after = waysNamed(afterNames);
    int won = 0;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        for (uint32_t round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", round " << round);
            const std::string& was = wayOfRound(before, seed, round).name;
            const std::string& is = wayOfRound(after, seed, round).name;
            if (is == "the new module")
                ++won;
            else if (was != locked)
                EXPECT_EQ(is, was);
        }
    }
    // It wins its share of the rounds, as any other way does.
    EXPECT_GT(won, 0);
}

TEST(MonkeyRounds, EveryWayInBeginsItsShareOfTheRounds) {
    // A rank that favoured some names (long ones, or those that differ only at the end) would leave modules unplayed.
    constexpr uint32_t kSeeds = 40;
    constexpr uint32_t kRounds = 500;
    constexpr int kLongNames = 14;
    std::vector<std::string> names = {"a", "b", "hub tab 1", "hub tab 2", "hub tab 10", "m_BtnChat"};
    for (int index = 0; index < kLongNames; ++index)
        names.push_back("board game > board > the shop behind a long name of its own, cell " + std::to_string(index));
    std::map<std::string, int> begun;
    const std::vector<WayIn> ways = waysNamed(names);
    for (uint32_t seed = 0; seed < kSeeds; ++seed)
        for (uint32_t round = 0; round < kRounds; ++round)
            ++begun[wayOfRound(ways, seed, round).name];
    const double share = static_cast<double>(kSeeds * kRounds) / static_cast<double>(names.size());
    // A thousand rounds each on average, within 15 in 100: nearly five times what chance alone spreads them by.
    constexpr double kMargin = 0.15;
    for (const std::string& name : names) {
        EXPECT_GT(begun[name], share * (1 - kMargin)) << name;
        EXPECT_LT(begun[name], share * (1 + kMargin)) << name;
    }
}

} // namespace
} // namespace qf
