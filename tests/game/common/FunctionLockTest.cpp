/*
 * Checks which functions a player may open, how the reason for a refusal is worded, and when a
 * function counts as newly unlocked. The lock table and the module manager are shared instances.
 * The fixture fills the table from XML in memory and answers its questions about the player from
 * the fields player and passed, so a test changes these and asks again. Opening through the module
 * manager is subject to the same locks.
 */
#include "base/StringBuilder.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/ModuleMgr.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/TestCatalog.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum E_FUNCTION_ID;

// Builds one row of the table. A 0 sets no condition; stage packs three numbers, so that 2013 is
// passed by {2, 1, 3} and shown as 2-1*3. The text in more goes into the row as raw XML.
std::string lock(E_FUNCTION_ID id, int level, int stage, int vip, const char* more = "") {
    return formatText("<FunctionLock><Id>#0</Id><LevRequire>#1</LevRequire><MapRequire>#2</MapRequire>"
                      "<VipRequire>#3</VipRequire>#4</FunctionLock>",
                      id, level, stage, vip, more);
}

class FunctionLockTest : public testing::Test {
protected:
    FunctionLockTest() {
        EXPECT_TRUE(locks.initialize());
        locks.hooks.getPlayer = [this] { return player; };
        locks.hooks.isStagePassed = [this](const CampaignStage& stage) { return stage == passed; };
    }
    // The hooks hold this fixture and the openers may hold a test's locals, while both managers
    // live on. Assigning fresh objects removes them together with the rows and marks.
    ~FunctionLockTest() override {
        locks = FunctionLockConfig();
        modules = {};
    }

    MemoryFiles files{{"configs/FunctionLock.xml", "<root>" + lock(CardEvolution, 10, 0, 0) +
                                                       lock(Crusade, 30, 2013, 1) + lock(AutoBattle, 0, 0, 1) +
                                                       lock(Mine, 5, 0, 0, "<LevRange>20,40</LevRange>") +
                                                       lock(Artifacts, 10, 0, 0, "<Alert>0</Alert>") + "</root>"}};
    TestCatalog catalog{{"huo", "or"}, {"Vip hui yuan kai qi", "VIP"}, {"#0-#1 #2 xing kai qi", "#0-#1*#2"}};
    FunctionLockConfig& locks = *FunctionLockConfig::getInstance();
    ModuleMgr& modules = *ModuleMgr::getInstance();
    // One level short of the 10 that CardEvolution and Artifacts ask for.
    std::optional<FunctionLockConfig::Player> player{{.level = 9}};
    CampaignStage passed;
};

TEST_F(FunctionLockTest, NamesEveryWayToOpenAFunction) {
    // Meeting one condition is enough, and a refusal lists all that the row sets, joined by "or".
    // Crusade shows three at level 20 and opens by stage, by VIP or by level 30. Mine's range
    // takes the place of its level 5 and has an upper end too: 45 is refused again. CardEvolution
    // passes at level 0, and Guild, which has no row, is open.
    const struct {
        E_FUNCTION_ID id;
        FunctionLockConfig::Player player;
        const char* reason;
        CampaignStage passed;
    } cases[] = {
        {CardEvolution, {9}, "UnlockLv.10"},
        {CardEvolution, {10}, ""},
        {CardEvolution, {0}, ""},
        {Crusade, {20}, "UnlockLv.30\nor\n2-1*3\nor\nVIP"},
        {Crusade, {20}, "", {2, 1, 3}},
        {Crusade, {20, true}, ""},
        {Crusade, {30}, ""},
        {AutoBattle, {99}, "VIP"},
        {Mine, {1}, "UnlockLv.20-40"},
        {Mine, {30}, ""},
        {Mine, {45}, "UnlockLv.20-40"},
        {Artifacts, {9}, "FUNCTION_ARTIFACT_UNLOCK_LEVEL_10"},
        {Guild, {1}, ""},
    };
    for (const auto& test : cases) {
        player = test.player;
        passed = test.passed;
        EXPECT_EQ(locks.checkFunctionLock(test.id), test.reason) << int(test.id) << " at " << test.player.level;
    }
}

TEST_F(FunctionLockTest, AFunctionIsNewFromItsUnlockingUntilItsFirstVisit) {
    EXPECT_FALSE(locks.isOpen(CardEvolution));
    player->level = 10;
    // CardEvolution is asked twice to show that asking does not use up the mark. Artifacts opens
    // at the same level without one; its row has Alert 0.
    EXPECT_TRUE(locks.isOpen(CardEvolution) && locks.isOpen(CardEvolution) && locks.isOpen(Artifacts));
    EXPECT_TRUE(locks.isFirstUnlock(CardEvolution));
    EXPECT_FALSE(locks.isFirstUnlock(Artifacts));
    // The visit clears the mark, although this test sets no opener for the function.
    modules.openFunctionById(CardEvolution);
    EXPECT_FALSE(locks.isFirstUnlock(CardEvolution));
}

TEST_F(FunctionLockTest, ChecksBeforeThePlayerIsKnownPassAndLeaveNoTrace) {
    EXPECT_FALSE(locks.isOpen(CardEvolution));
    // The player can be unknown in two ways: no campaign progress yet, or no player at all. Either
    // way the function refused a moment ago now passes, and the last check shows that such a pass
    // is not taken for an unlocking.
    locks.hooks.hasCampaignProgress = [] { return false; };
    EXPECT_TRUE(locks.isOpen(CardEvolution));
    locks.hooks.hasCampaignProgress = [] { return true; };
    player.reset();
    EXPECT_TRUE(locks.isOpen(CardEvolution));
    EXPECT_FALSE(locks.isFirstUnlock(CardEvolution));
}

TEST_F(FunctionLockTest, ListsWhatToAnnounce) {
    using Row = FunctionLockConfig::FUNCTIONLOCK_CONFIG_tag;
    // Artifacts asks for level 10 too but is not announced.
    EXPECT_THAT(locks.getFunctionLockByLv(10), ElementsAre(testing::Field(&Row::Id, CardEvolution)));
    // AutoBattle's level of 0 means no level condition, so asking for level 0 does not find it.
    EXPECT_THAT(locks.getFunctionLockByLv(0), IsEmpty());
    EXPECT_THAT(locks.getFunctionLockByMap(2, 1, 3), ElementsAre(testing::Field(&Row::Id, Crusade)));
    ASSERT_EQ(locks.findFunctionLockConfig(Crusade).LevRequire, 30);
    EXPECT_EQ(locks.findFunctionLockConfig(Guild).LevRequire, 0);
    locks.terminate();
    EXPECT_EQ(locks.findFunctionLockConfig(Crusade).LevRequire, 30) << "the rows stay until the process ends";
}

TEST_F(FunctionLockTest, AHubOpensItsMemberUnderThatMembersLock) {
    std::vector<std::string> seen;
    const auto opener = [&](E_FUNCTION_ID id) -> ModuleMgr::Opener {
        // The id is captured by value because it is this lambda's parameter and is gone by the
        // time the opener runs.
        return {id, [&seen, id](const ModuleMgr::Request& request) {
                    seen.push_back(formatText("#0(#1)", id, request.parameter));
                    return true;
                }};
    };
    modules.setOpeners({opener(GrowthHub), opener(CardEvolution)});
    modules.setLockNotice([&](const std::string& reason) { seen.push_back(reason); });

    // The hub has no row of its own; what refuses level 9 is CardEvolution's lock, which asks for
    // 10.
    EXPECT_FALSE(modules.openFunctionById(GrowthHub, "4", 7));
    player->level = 10;
    EXPECT_TRUE(modules.openFunctionById(GrowthHub, "4", 7));
    EXPECT_TRUE(modules.openFunctionById(GrowthHub, "7"));
    EXPECT_FALSE(modules.openFunctionById(GrowthHub, "2"));
    // In call order: the refused call leaves the lock's reason and runs no opener, the two
    // successful ones run one opener each with 7 as its parameter, and the last leaves nothing.
    EXPECT_THAT(seen, ElementsAre("UnlockLv.10", "137(7)", "102(7)"));
}

} // namespace
} // namespace qf
