/*
 * Checks that the ids of sent login steps survive a save to the cache and a read back, and that
 * only certain battles yield a step id.
 */
#include "game/common/model/PlatformLogUtil.h"

#include "platform/settings/Cache.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(PlatformLogUtil, StoredStepsComeBackEvenFromACutList) {
    Cache::open({});
    PlatformLogUtil& log = *PlatformLogUtil::getInstance();
    log.setPlatformLogSent(LoginLogId::LobbyEntered);
    log.setPlatformLogSent(LoginLogId::Initialized);
    log.savePlatformLogIds();

    Bytes stored = *Cache::getData(PlatformLogUtil::LOG_ID_KEY);
    // Numbers take four bytes, lowest first: the count 2, then 0xE8 + 3 * 256 = 1000 and 0xD0 + 7
    // * 256 = 2000. The ids stand in ascending order, not in the order of sending.
    EXPECT_EQ(stored, (Bytes{2, 0, 0, 0, 0xE8, 3, 0, 0, 0xD0, 7, 0, 0}));
    // The count still says 2, but the second id now has only three bytes: the first must survive,
    // the second must not.
    stored.pop_back();
    Cache::setData(PlatformLogUtil::LOG_ID_KEY, stored);
    log.initialize();
    EXPECT_TRUE(log.checkPlatformLogSent(LoginLogId::Initialized));
    EXPECT_FALSE(log.checkPlatformLogSent(LoginLogId::LobbyEntered));
}

TEST(PlatformLogUtil, OnlyTheTwoScriptedBattlesHaveSteps) {
    PlatformLogUtil& log = *PlatformLogUtil::getInstance();
    EXPECT_EQ(log.logBattleCardUp({0, 1, 1, 1}, 3), LoginLogId{3078});
    EXPECT_EQ(log.logBattleFight({7, 1, 2, 1}, 6), LoginLogId{3085});
    EXPECT_FALSE(log.logBattleCardUp({0, 1, 2, 1}, 3));
    EXPECT_FALSE(log.logBattleFight({0, 1, 2, 1}, 5));
    EXPECT_FALSE(log.logCombatResultShow({1, 1, 1, 1}));
    EXPECT_FALSE(log.logCombatResultClose({0, 1, 1, 2}));
}

} // namespace

} // namespace qf
