#include "base/TimeUtil.h"
#include "game/cards/view/IButtonHero.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/dungeon/model/HandlerDungeon.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/IWindow.h"
#include "gui/core/UiSystem.h"
#include "net/Frame.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Maze.h"
#include "protocol/messages/RaceDungeon.h"
#include "protocol/messages/Session.h"
#include "sandbox/server/Rivals.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/Session.h"
#include "sandbox/server/answers/Combat.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"

#include <cstring>

namespace qf {

// The sandbox opens the first race today, the second tomorrow, the third every day and the fourth the day after
// tomorrow. An area's fight costs 4 + 2 x its number in energy; area 1 of the first race drops material 1 for each
// of its three conditions, which a won fight all meets there.
class DungeonJourney : public JourneyTest {
protected:
    void enter() {
        ASSERT_TRUE(launch());
        tap("m_BtnPortals");
        tap("m_BtnDungeon");
        shot("after");
        ASSERT_TRUE(awaitScreen(ScreenId::Dungeon)) << static_cast<int>(ScreenMgr::getInstance()->getCurScreenId());
    }

    /// The box asks for its area, and takes touches again once the answer is in.
    void openChest(int row) {
        tap("PanelDungeonItem[" + std::to_string(row) + "]/m_BtnFight");
        await("MsgBoxDungeonChest/m_PanelCondition0");
        wait(0.5f);
    }

    void playFight() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        combat.setView(nullptr);
        await("MsgBoxCombatLoading");
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        awaitGone("MsgBoxCombatLoading");
    }

    /// A lock's reason stands alone, under no title, with one button to take note of it.
    void expectNoteOnly() {
        const IWindow* title = driver().find("MsgBoxCommon/m_LblTitle");
        EXPECT_TRUE(!title || title->getShownText().empty()) << title->getShownText();
        expect("MsgBoxCommon/m_BtnYes", "Confirm");
        EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnOk"));
        EXPECT_FALSE(isShown("MsgBoxCommon/m_BtnNo"));
    }
};

TEST_F(DungeonJourney, ARaceOnItsDayIsFoughtForEnergyAndDropsWhatItsConditionsMet) {
    forceOutcome(sandbox(), true);
    enter();
    await("PanelDungeonItem[3]");
    shot("open");
    EXPECT_TRUE(isShown("m_BtnTab0/m_RichLabel1"));
    EXPECT_FALSE(isShown("m_BtnTab0/m_RichLabel"));
    expect("PanelDungeonItem[0]/m_LblStatus", "Ready to challenge");
    expect("PanelDungeonItem[1]/m_LblStatus", "Clear the area before it first");

    const int64_t energy = playerOf(sandbox()).balances[money_type::Energy];
    openChest(0);
    expect("MsgBoxDungeonChest/m_LblCost", "6");
    expect("MsgBoxDungeonChest/m_PanelCondition0/m_RichLabel1", "May drop");
    expect("MsgBoxDungeonChest/m_PanelCondition1/m_RichLabel1", "Extra drop");
    tap("MsgBoxDungeonChest/m_BtnHero1");
    await("MsgBoxDungeonChest/m_PanelSidesPreview");
    shot("chest");
    // A touch on the preview's frame, beside its line-ups, puts it away.
    IWindow& preview = *driver().find("MsgBoxDungeonChest/m_PanelSidesPreview");
    driver().tapAt(preview.toScreen({preview.getWidth() / 2, 20, 0}) + UiSystem::getInstance()->getOffsetPos());
    awaitGone("MsgBoxDungeonChest/m_PanelSidesPreview");
    tap("MsgBoxDungeonChest/m_BtnFight");
    playFight();
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultDungeon/m_PanelCondition2/m_PicWin"));
    wait(1);
    shot("result");
    // The caption lies on the result's own frame, not over the dimmed screen behind it.
    IWindow& result = *driver().find("MsgBoxCombatResult/m_PanelResultDungeon");
    IWindow& caption = *driver().find("MsgBoxCombatResult/m_PanelResultDungeon/m_LblTapToContinue");
    EXPECT_LE(caption.toScreen({0, caption.getHeight(), 0}).y, result.toScreen({0, result.getHeight(), 0}).y);
    EXPECT_GE(caption.toScreen({}).y, result.toScreen({}).y);
    EXPECT_EQ(playerOf(sandbox()).balances[money_type::Energy], energy - 6);
    tap("MsgBoxCombatResult");
    // The conditions' drops are told: the three met dropped one each.
    ASSERT_TRUE(await("MsgBoxReward"));
    wait(1);
    shot("drops");
    dismissNotice("Valor Shard * 3");
    ASSERT_TRUE(awaitScreen(ScreenId::Dungeon)) << driver().tree();
    // The tap that took the box away pressed the shard in it: the shard's tip stays its time, then goes.
    wait(2.1f);
    EXPECT_EQ(TipMgr::getInstance()->getTipWindow(), nullptr);

    // The next area is ready, and the material box tells what dropped.
    await("PanelDungeonItem[1]/m_BtnFight");
    expect("PanelDungeonItem[0]/m_LblStatus", "Cleared: challenge it again");
    EXPECT_EQ(HandlerDungeon::getInstance()->getMaterialCount(1), 3);
    tap("m_BtnMaterial");
    await("MsgBoxDungeonMaterial/PanelDungeonMaterial[3]");
    expect("PanelDungeonMaterial[0]/DungeonMaterialItem[0]/m_LblDes", "x3");
    expect("PanelDungeonMaterial[0]/DungeonMaterialItem[1]/m_LblDes", "x0");
    shot("materials");
    tap("MsgBoxDungeonMaterial/m_BtnClose");
    awaitGone("MsgBoxDungeonMaterial");
}

TEST_F(DungeonJourney, AWonFightWhoseResultCannotBeReadLeavesTheResultBoxWithoutConditions) {
    // The fight's result names three conditions and holds one: the client drops it.
    const ExpectedError dropped("parse message failed, type=MsgRaceFightResult");
    forceOutcome(sandbox(), true);
    server().replace([this](Session& session, const MsgRaceFightReq& request) {
        startFight(sandbox(), session,
                   {.type = static_cast<int32_t>(CombatType::Dungeon),
                    .params = {request.raceId, request.areaId},
                    .enemy = monster(7).lineUp(10, {203}),
                    .onEnd = [](Session& session, bool) {
                        MsgRaceFightResult result;
                        result.won = 1;
                        result.conditionResults = {1, 1, 1};
                        Bytes frame = *encodeFrame(result);
                        constexpr size_t kKept = 3 * sizeof(int32_t);
                        frame.resize(Frame::kHeaderSize + kKept);
                        const auto size = static_cast<uint16_t>(frame.size());
                        std::memcpy(frame.data(), &size, sizeof(size));
                        session.sendFrame(MsgRaceFightResult::ID, frame);
                    }});
    });
    enter();
    openChest(0);
    tap("MsgBoxDungeonChest/m_BtnFight");
    playFight();
    ASSERT_TRUE(await("MsgBoxCombatResult/m_PanelResultDungeon"));
    wait(1);
    shot("unread");
    EXPECT_FALSE(isShown("PanelProgress"));
    for (const char* line : {"m_PanelCondition0", "m_PanelCondition1", "m_PanelCondition2"})
        EXPECT_FALSE(isShown(std::string("MsgBoxCombatResult/m_PanelResultDungeon/") + line)) << line;
    tap("MsgBoxCombatResult");
    ASSERT_TRUE(awaitScreen(ScreenId::Dungeon));
    wait(1);
    EXPECT_FALSE(isShown("PanelProgress"));
    // The race's record comes with the next summary: this answer told nothing.
    expect("PanelDungeonItem[0]/m_LblStatus", "Ready to challenge");
}

TEST_F(DungeonJourney, AClosedRaceCountsDownAndItsLockExplainsWhy) {
    enter();
    await("PanelDungeonItem[0]");
    // The second race opens at the next midnight.
    EXPECT_TRUE(isShown("m_BtnTab1/m_RichLabel"));
    EXPECT_TRUE(isShown("m_BtnTab1/m_RichLabel0"));
    EXPECT_FALSE(isShown("m_BtnTab1/m_RichLabel1"));
    EXPECT_TRUE(isShown("m_BtnTab2/m_RichLabel1"));
    EXPECT_GT(HandlerDungeon::getInstance()->getRaceAreaNextTime(1), 0);
    tap("m_BtnTab1");
    wait(0.5f);
    expect("PanelDungeonItem[0]/m_LblStatus", "Closed today");
    shot("closed");
    tap("PanelDungeonItem[0]/m_BtnLock");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "closed today");
    expectNoteOnly();
    shot("closed-note");
    dismissBoxes();
    EXPECT_TRUE(sandbox().messages().received<MsgRaceFightReq>().empty());

    // A locked area of an open race says so too; the screen goes on.
    tap("m_BtnTab0");
    wait(0.5f);
    tap("PanelDungeonItem[1]/m_BtnLock");
    await("MsgBoxCommon");
    expect("MsgBoxCommon", "Clear the area before this one first.");
    expectNoteOnly();
    dismissBoxes();
    back();
    EXPECT_TRUE(awaitScreen(ScreenId::SecretPortals));
}

// A race that opens at midnight while its rows are shown has them built again at the next minute's tick, and one that
// closes then too: a lock never stands for a race that is open, nor a fight for one that is closed.
TEST_F(DungeonJourney, TheRowsFollowTheRaceOpeningOrClosingAsTheDayTurns) {
    enter();
    await("PanelDungeonItem[0]");
    tap("m_BtnTab1");
    wait(0.5f);
    expect("PanelDungeonItem[0]/m_LblStatus", "Closed today");
    HandlerDungeon::DUNGEON_RACE_tag& race = *HandlerDungeon::getInstance()->getDungeonRaceById(1);
    const int32_t closedToday = race.openDays;
    constexpr int32_t kEveryDay = 127;
    race.openDays = kEveryDay;
    wait(kSecondsPerMinute);
    expect("PanelDungeonItem[0]/m_LblStatus", "Ready to challenge");
    EXPECT_TRUE(isShown("PanelDungeonItem[0]/m_BtnFight"));

    race.openDays = closedToday;
    wait(kSecondsPerMinute);
    expect("PanelDungeonItem[0]/m_LblStatus", "Closed today");
    EXPECT_TRUE(isShown("PanelDungeonItem[0]/m_BtnLock"));
}

// The deck has no hero either: the box still shows the area that it was opened for.
TEST_F(DungeonJourney, WithTooLittleEnergyTheFightOffersEnergyAndSendsNothing) {
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) {
        player.balances[money_type::Energy] = 5;
        for (auto& [number, deck] : player.decks)
            deck.heroIds.clear();
    });
    enter();
    await("PanelDungeonItem[1]/m_BtnLock");
    openChest(0);
    expect("MsgBoxDungeonChest/m_zhuangshi1/m_Picture3/m_RichLabel", "Border Watch");
    tap("MsgBoxDungeonChest/m_BtnFight");
    ASSERT_TRUE(await("MsgBoxCommon"));
    shot("energy");
    dismissBoxes();
    EXPECT_TRUE(isShown("MsgBoxDungeonChest"));
    EXPECT_TRUE(sandbox().messages().received<MsgRaceFightReq>().empty());
    EXPECT_TRUE(sandbox().messages().received<MsgNormalBuyReq>().empty());
    tap("MsgBoxDungeonChest/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxDungeonChest")) << driver().tree();
    tap("m_BtnTab2");
    wait(0.5f);
    expect("PanelDungeonItem[0]/m_LblStatus", "Ready to challenge");
    tap("PanelDungeonItem[1]/m_BtnLock");
    dismissBoxes();
    openChest(0);
    expect("MsgBoxDungeonChest/m_zhuangshi1/m_Picture3/m_RichLabel", "Ash Camp");
    tap("MsgBoxDungeonChest/m_BtnClose");
    ASSERT_TRUE(awaitGone("MsgBoxDungeonChest")) << driver().tree();
}

// The box buys energy as the maze does, with the maze last seen as the purchase's parameter.
TEST_F(DungeonJourney, AFightShortOfEnergyBuysItForTheLastMaze) {
    constexpr int16_t kLastMaze = 3;
    playersOf(sandbox()).onCreate([](SandboxPlayer& player) { player.balances[money_type::Energy] = 5; });
    enter();
    MsgMazeInfo maze;
    maze.mazeId = kLastMaze;
    server().push(maze);
    openChest(0);
    tap("MsgBoxDungeonChest/m_BtnFight");
    ASSERT_TRUE(await("MsgBoxCommon"));
    // The price, then the diamonds that pay it.
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    tap("MsgBoxCommon/m_BtnYes");
    wait(0.5f);
    const std::vector<MsgNormalBuyReq> purchases = sandbox().messages().received<MsgNormalBuyReq>();
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases.back().type, static_cast<int32_t>(E_NORMAL_BUY_TYPE::Energy));
    EXPECT_EQ(purchases.back().param, kLastMaze);
    EXPECT_TRUE(sandbox().messages().received<MsgRaceFightReq>().empty());
    dismissBoxes();
    EXPECT_TRUE(isShown("MsgBoxDungeonChest"));
}

// The heads show whom the server names: an enemy that the hero table lacks leaves the head empty, not the last one.
TEST_F(DungeonJourney, AnEnemyTheHeroTableLacksLeavesItsHeadEmpty) {
    enter();
    openChest(0);
    const auto* enemy = dynamic_cast<IButtonHero*>(driver().find("MsgBoxDungeonChest/m_Picture/m_BtnHero1"));
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->getHeroData().m_nDefId, 0);
    const MsgRaceAreaInfoReq asked = sandbox().messages().received<MsgRaceAreaInfoReq>().back();
    MsgRaceAreaInfoResult unknown;
    unknown.raceId = asked.raceId;
    unknown.areaId = asked.areaId;
    unknown.energyCost = 6;
    unknown.enemyHeroId = 999'999;
    server().push(unknown);
    ASSERT_TRUE(driver().awaitThat("the unknown enemy", [&] { return enemy->getHeroData().m_nDefId == 0; }));
    EXPECT_EQ(enemy->getHeroData().m_nLevel, 0);
    shot("unknown-enemy");
}

// The daily tasks' way to the race dungeon leads to its list.
TEST_F(DungeonJourney, TheDailyTaskOfTheDungeonLeadsToIt) {
    ASSERT_TRUE(launch());
    tap("m_BtnAssistant");
    ASSERT_TRUE(awaitScreen(ScreenId::Assistant));
    ASSERT_TRUE(await("PanelAssistantItem"));
    std::string row;
    for (int index = 0; index < 20 && row.empty(); ++index) {
        const std::string item = "PanelAssistantItem[" + std::to_string(index) + "]";
        if (IWindow* name = driver().find(item + "/m_LblName"); name && name->getShownText() == "Race dungeon")
            row = item;
    }
    ASSERT_FALSE(row.empty());
    // The row lies below the fold: the list is scrolled up to it.
    driver().drag("PanelAssistantItem[2]", 0, -400);
    wait(1);
    tap(row + "/m_BtnGo");
    ASSERT_TRUE(awaitScreen(ScreenId::Dungeon));
    ASSERT_TRUE(await("PanelDungeonItem[0]/m_BtnFight"));
    EXPECT_THAT(server().received<MsgRaceSummaryReq>(), testing::SizeIs(1));
}

// The list waits behind the spinner for the summary; a lost one comes through a reconnect, and the list with it.
TEST_F(DungeonJourney, ALostSummaryPutsUpNoSpinnerAndComesAgainThroughAReconnect) {
    ASSERT_TRUE(launch());
    MessageServer& server = sandbox().messages();
    server.loseAnswerOnce<MsgRaceSummaryReq>();
    tap("m_BtnPortals");
    tap("m_BtnDungeon");
    ASSERT_TRUE(awaitScreen(ScreenId::Dungeon));
    wait(3);
    EXPECT_FALSE(isShown("PanelProgress"));
    EXPECT_FALSE(isShown("PanelDungeonItem[0]"));
    ASSERT_NO_FATAL_FAILURE(breakAndReconnect());
    dismissNotices();
    ASSERT_TRUE(await("PanelDungeonItem[3]"));
    EXPECT_EQ(server.received<MsgRaceSummaryReq>().size(), 1U);
    expect("PanelDungeonItem[0]/m_LblStatus", "Ready to challenge");
}

} // namespace qf
