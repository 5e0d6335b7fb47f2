/*
 * Plays the robbing screens as a player would, tapping widgets by path, and checks both what is
 * shown and which messages the sandbox received. The path runs from the search screen to a found
 * target, then through a battle to its result, or else through the robbery log to a revenge.
 * Answers and outcomes that must differ from the usual are planted in the sandbox before the tap
 * that asks for them. The game's handlers, the card and hero configs and the tower hooks are
 * shared by the whole process, so bonuses and hooks are put back once they have been read.
 */
#include "base/StringBuilder.h"
#include "game/cards/model/CardConfig.h"
#include "game/cards/view/PortraitButton.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/ScreenMgr.h"
#include "game/hero/model/HeroConfig.h"
#include "game/pvp/model/HandlerPvp.h"
#include "game/pvp/view/ScreenPvpRobTarget.h"
#include "game/role/model/HandlerRole.h"
#include "protocol/messages/Plunder.h"
#include "protocol/messages/Tournament.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/answers/Pvp.h"
#include "tests/journeys/LoginJourney.h"

namespace qf {
namespace {

using ::testing::SizeIs;

// Both a first search and a refresh put their find into this same label.
constexpr std::string_view kTargetName = "m_PanelContent/m_PanelBaseInfo/m_LblName";
// What one search costs, in gold; the same amount as the label "200 gold" on the search screen.
constexpr int64_t kSearchFee = 200;
// formatText puts the button's index in place of #0, so index 2 gives a path ending in
// m_BtnCardHead2.
constexpr std::string_view kCardButton = "m_PanelContent/m_PanelCards/m_BtnCardHead#0";

// The steps return void because ASSERT macros need it; a failed one leaves the step it stands in.
class RobJourney : public LoginJourney {
protected:
    // Reads the balance HandlerRole holds, not the sandbox's, so a fee counts as paid once the
    // game itself knows of it.
    static int64_t gold() { return HandlerRole::getInstance()->getBalance(money_type::Gold); }

    // Launches the game as well, so what the sandbox should hold from the start, such as a forced
    // outcome, is set before this. After a restart the screen is opened directly instead.
    void enterRobbing() {
        ASSERT_TRUE(launch());
        ASSERT_TRUE(open(ScreenId::PvpRob));
        ASSERT_TRUE(await("m_BtnSearch"));
        wait(1);
    }

    // Needs the search screen in front. Each call makes one more search message, which the tests
    // count, and waits through the animation until the target's screen opens.
    void searchToTarget() {
        tap("m_BtnSearch");
        ASSERT_TRUE(awaitScreen(ScreenId::PvpRobTarget));
        wait(1);
    }

    /// Plays the battle out, up to its result.
    void playToResult() {
        HandlerCombat& combat = *HandlerCombat::getInstance();
        // The view is detached first, so the wait below goes by the combat's own state.
        combat.setView(nullptr);
        driver().awaitThat("the battle's end", [&] { return !combat.isCombatRunning(); });
        // isCombatRunning is also false when no battle has begun, so the result box is what proves
        // that one was fought.
        ASSERT_TRUE(await("MsgBoxCombatResult"));
        wait(1);
    }

    /// Plays the battle out and leaves its result, back on that screen.
    void playFight(ScreenId backOn) {
        // Tests that read the rewards call these two steps themselves, with their checks in
        // between.
        playToResult();
        leaveResult(backOn);
    }

    // Goes back one step at a time and stops as soon as the wanted screen is current, which may be
    // at once. The limit of six ends the loop when a box does not close, and the check at the end
    // then fails.
    void leaveResult(ScreenId backOn) {
        for (int box = 0; box < 6 && ScreenMgr::getInstance()->getCurScreenId() != backOn; ++box) {
            back();
            wait(1);
        }
        // Notices go before the comparison, so closing them must not have changed the screen
        // either.
        dismissNotices();
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), backOn);
    }
};

TEST_F(RobJourney, ASearchPlaysItsAnimationForItsFeeAndTheTargetIsRobbed) {
    // The victory is fixed beforehand, since the rewards read below are those of a won battle.
    forceOutcome(sandbox(), true);
    enterRobbing();
    shot("robbing");
    EXPECT_TRUE(expect("m_LblRemain", "Searches: 10"));
    EXPECT_TRUE(expect("m_LblCosume", "200 gold"));
    // Taken before the first tap, so that two taps charged twice would show as 400 less instead of
    // 200.
    const int64_t before = gold();
    tap("m_BtnSearch");
    wait(1);
    // The search plays for a while; a second tap plays it again, and spends nothing more.
    EXPECT_TRUE(isShown("m_PanelSearch"));
    shot("searching");
    tap("m_BtnSearch");
    // Past the end of the first animation, the second still plays, and nothing has been asked yet.
    wait(2.5f);
    // The waits add up to 3.5 since the first tap and 2.5 since the second; one animation's length
    // lies between the two.
    EXPECT_TRUE(isShown("m_PanelSearch"));
    EXPECT_THAT(sandbox().messages().received<MsgSearchPlunderTarget>(), testing::IsEmpty());
    ASSERT_TRUE(awaitScreen(ScreenId::PvpRobTarget));
    wait(1);
    // Two taps make one message: the second starts the animation over and does not queue another
    // search.
    EXPECT_THAT(sandbox().messages().received<MsgSearchPlunderTarget>(), SizeIs(1));
    EXPECT_TRUE(driver().awaitThat("the fee", [&] { return gold() == before - kSearchFee; }));
    EXPECT_TRUE(expect(kTargetName, "Brannoc the Bold"));
    EXPECT_TRUE(expect("m_PanelContent/m_PanelBaseInfo/m_LblHonor", "Honour 820"));
    shot("target");

    // Read again after the fee has come off, so the later sum holds the robbery's gold alone. Over
    // the whole test the balance changes by -200 + 2,500 = +2,300.
    const int64_t beforeRob = gold();
    tap("m_PanelContent/m_BtnFight");
    playToResult();
    // The victory lists what the rob gave: gold, then honour.
    EXPECT_TRUE(expect("m_PanelResultNormal/PanelCombatRewardItem[0]/m_LblReward", "X 2,500"));
    EXPECT_TRUE(expect("m_PanelResultNormal/PanelCombatRewardItem[1]/m_LblReward", "X 35"));
    shot("robbed");
    leaveResult(ScreenId::PvpRob);
    EXPECT_EQ(gold(), beforeRob + 2500);
    EXPECT_THAT(sandbox().messages().received<MsgPlunderTarget>(), SizeIs(1));
}

TEST_F(RobJourney, LeavingDuringTheSearchLetsItGoOnAndItsTargetOpensWhereThePlayerIs) {
    enterRobbing();
    const int64_t before = gold();
    tap("m_BtnSearch");
    wait(1);
    ASSERT_TRUE(isShown("m_PanelSearch"));
    back();
    wait(1);
    // Whatever screen going back leads to is remembered, not named; the target must later return
    // to that one.
    const ScreenId left = ScreenMgr::getInstance()->getCurScreenId();
    ASSERT_NE(left, ScreenId::PvpRob);
    // The search goes on past its animation: it is asked for, paid, and its target opens over the screen left to.
    ASSERT_TRUE(awaitScreen(ScreenId::PvpRobTarget));
    wait(0.5f);
    EXPECT_THAT(sandbox().messages().received<MsgSearchPlunderTarget>(), SizeIs(1));
    EXPECT_TRUE(driver().awaitThat("the fee", [&] { return gold() == before - kSearchFee; }));
    EXPECT_TRUE(expect(kTargetName, "Brannoc the Bold"));
    tap("m_BtnReturn");
    // Closing the target leads to the screen it opened over, not to the robbing screen where the
    // search began.
    ASSERT_TRUE(awaitScreen(left));

    ASSERT_TRUE(open(ScreenId::PvpRob));
    // The finished search must leave nothing playing on the screen when it is opened anew.
    EXPECT_FALSE(isShown("m_PanelSearch"));
    searchToTarget();
    // One message from the search that was left, one from this one.
    EXPECT_THAT(sandbox().messages().received<MsgSearchPlunderTarget>(), SizeIs(2));
}

TEST_F(RobJourney, ASearchWhoseAnswerARestartTookLeavesTheNextSessionFreeToSearch) {
    enterRobbing();
    // Set before the tap, so that the request arrives but its answer does not, and the search is
    // still open when the game restarts.
    server().loseAnswerOnce<MsgSearchPlunderTarget>();
    tap("m_BtnSearch");
    // The request goes out after the animation, so restarting right after the tap would leave no
    // unanswered search to test.
    ASSERT_TRUE(driver().awaitThat("the search to go",
                                   [this] { return !server().received<MsgSearchPlunderTarget>().empty(); }));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    ASSERT_TRUE(open(ScreenId::PvpRob));
    ASSERT_TRUE(await("m_BtnSearch"));
    // Neither the playing panel nor a disabled button may outlast the session that asked.
    EXPECT_FALSE(isShown("m_PanelSearch"));
    EXPECT_TRUE(driver().find("m_BtnSearch")->isEnabled());
    searchToTarget();
    // The sandbox's record spans the restart: the search whose answer was lost, and the new one.
    EXPECT_THAT(server().received<MsgSearchPlunderTarget>(), SizeIs(2));
}

TEST_F(RobJourney, AProtectedTargetIsRefusedAndAnotherIsFoundForTheFee) {
    robbingOf(sandbox()).found = 0; // The next search finds the protected one.
    enterRobbing();
    searchToTarget();
    EXPECT_TRUE(expect(kTargetName, "Ysolde"));
    tap("m_PanelContent/m_BtnFight");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "That player is protected from robbers."));
    shot("protected");
    tap("MsgBoxCommon/m_BtnOk");
    wait(0.5f);
    // The refusal leaves the player on the same target with no battle begun, so a refresh is
    // possible from here.
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpRobTarget);
    EXPECT_FALSE(HandlerCombat::getInstance()->isCombatRunning());

    tap("m_PanelRewards/m_BtnRefresh");
    // The refresh stays on the same screen, so waiting for the screen would end at once; the name
    // in the model tells that the new target has come.
    ASSERT_TRUE(driver().awaitThat(
        "another target", [&] { return HandlerPvp::getInstance()->robTargetData.name.str() == "Old Fennick"; }));
    wait(0.5f);
    EXPECT_TRUE(expect(kTargetName, "Old Fennick"));
    EXPECT_THAT(sandbox().messages().received<MsgSearchPlunderTarget>(), SizeIs(2));
}

TEST_F(RobJourney, TheTargetsCardsAndArtifactsKeepTheirPlacesAndItsRewardsCloseUp) {
    enterRobbing();
    searchToTarget();
    // The place of a reward along the list, by the name of its icon.
    const auto rewardX = [this](std::string_view icon) {
        return driver().find(formatText("m_PanelRewards/m_PanelRewardList/#0", icon))->getPosition().x;
    };
    // Measured on the first target, whose gold reward leads the list, as the mark the card piece
    // must reach later.
    const float firstRewardX = rewardX("m_BtnReward");

    // The next target has an empty place among its cards and a bad and an empty one among its artifacts; robbing it
    // wins no honour, but a card piece.
    constexpr int32_t kArtifact = 20101;
    HandlerPvp& pvp = *HandlerPvp::getInstance();
    MsgPlunderTargetInfo next;
    next.formation = pvp.robTargetData;
    // The two cards copied next are read by index, so both must exist. The copies are taken before
    // resize(0) empties the list.
    ASSERT_GE(next.formation.cards.size(), 2U);
    const CardInput first = next.formation.cards.ItemAt(0);
    const CardInput second = next.formation.cards.ItemAt(1);
    next.formation.cards.resize(0);
    // Gives first, empty, second: a cardDefId of 0 stands for a place without a card.
    for (const CardInput& card : {first, CardInput{.cardDefId = 0}, second})
        next.formation.cards.push_back(card);
    next.formation.artifactDefIds.resize(0);
    // The -1 is the bad one and 0 the empty one, so the real artifact stands at index 2.
    for (const int32_t defId : {-1, 0, kArtifact})
        next.formation.artifactDefIds.push_back(defId);
    next.summary = pvp.robTargetSummary;
    next.summary.honorToWin = 0;
    next.summary.hasCardPiece = 1;
    next.summary.hasHeroPiece = 0;
    // Answers just the next search with this target; the refresh below is that search.
    sandbox().messages().once([next](Session& session, const MsgSearchPlunderTarget&) { session.send(next); });
    // The tower's bonuses are announced, and the first card takes one.
    const auto tower = PortraitButton::towerHooks;
    // The hooks are shared by all portrait buttons, so the copy above is kept to put them back.
    PortraitButton::towerHooks.isAnnounced = [] { return true; };
    // Counted in hundredths of a percent: 1,500 / 100 gives the "+15%" expected below.
    constexpr int kTowerAddition = 1'500;
    const auto* bonused = CardConfig::getInstance()->getCardDef(first.cardDefId);
    ASSERT_TRUE(bonused);
    // The bonus goes by the card's type, not its definition id, hence the lookup before.
    CardConfig::getInstance()->setCardAddition({{bonused->typeId, kTowerAddition}});
    tap("m_PanelRewards/m_BtnRefresh");
    // The empty place counts as an entry, so the size is 3 although two cards are shown.
    ASSERT_TRUE(driver().awaitThat("the next target", [&] { return pvp.robTargetData.cards.size() == 3; }));
    wait(0.5f);
    shot("target with a gap");
    const auto shownButtons = [this] {
        std::vector<size_t> shown;
        for (size_t button = 0; button < PanelPvpRobTarget::kCardButtons; ++button) {
            if (isShown(formatText(kCardButton, button)))
                shown.push_back(button);
        }
        return shown;
    };
    // The third entry keeps button 2 and does not move up into the gap.
    EXPECT_THAT(shownButtons(), testing::ElementsAre(0, 2));
    EXPECT_TRUE(expect(formatText(kCardButton, 0) + "/m_PicAddition/m_LblAddition", "+15%"));
    PortraitButton::towerHooks = tower;
    CardConfig::getInstance()->setCardAddition({});
    // The one reward that applies takes the first place.
    EXPECT_FALSE(isShown("m_PanelRewards/m_PanelRewardList/m_BtnReward"));
    // Rewards, unlike cards, do close up: the piece stands where the gold stood for the first
    // target.
    EXPECT_EQ(rewardX("m_BtnCardPiece"), firstRewardX);

    tap("m_PanelContent/m_BtnView");
    wait(0.5f);
    // The same buttons now show the artifacts -1, 0 and 20101, of which only the last can be
    // drawn.
    EXPECT_THAT(shownButtons(), testing::ElementsAre(2));
    shot("artifacts with gaps");
}

TEST_F(RobJourney, ARobberIsPaidBackFromTheLog) {
    forceOutcome(sandbox(), true);
    enterRobbing();
    tap("m_BtnFightLog");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    ASSERT_TRUE(await("PanelPvpRobLogItem[1]"));
    wait(1);
    shot("rob log");
    // The newest robbery stands first.
    EXPECT_TRUE(expect("PanelPvpRobLogItem[0]/m_BtnPlayBack", "2h ago"));
    EXPECT_TRUE(expect("PanelPvpRobLogItem[1]/m_BtnPlayBack", "5h ago"));
    // The robber who took honour may be paid back; the one held off as well, the raids of the player never.
    EXPECT_TRUE(expect("PanelPvpRobLogItem[1]/m_LblStatus", "They robbed you"));
    EXPECT_TRUE(expect("PanelPvpRobLogItem[1]/m_LblHonor", "-25"));
    tap("PanelPvpRobLogItem[1]/m_BtnRevenge");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    EXPECT_TRUE(expect("MsgBoxCommon", "one free revenge"));
    tap("MsgBoxCommon/m_BtnYes");
    playToResult();
    // A revenge wins honour alone.
    EXPECT_TRUE(expect("m_PanelResultNormal/PanelCombatRewardItem[0]/m_LblReward", "X 35"));
    EXPECT_FALSE(isShown("m_PanelResultNormal/PanelCombatRewardItem[1]"));
    leaveResult(ScreenId::PvpLog);
    EXPECT_THAT(sandbox().messages().received<MsgPlunderRevengeRequest>(), SizeIs(1));
    // Once revenge is taken, a label stands in the row in place of the button.
    ASSERT_TRUE(await("PanelPvpRobLogItem[1]/m_LblRevenge"));
    EXPECT_FALSE(isShown("PanelPvpRobLogItem[1]/m_BtnRevenge"));

    // A second revenge on the same robber is refused, and the log stays usable.
    sandbox().messages().refuseOnce<MsgPlunderRevengeRequest, MsgPlunderRevengeResult>(
        MsgPlunderRevengeResult::Result::AlreadyRevenged);
    tap("PanelPvpRobLogItem[0]/m_BtnRevenge");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));
    // The free revenge was used on the other row, so this one has a price.
    EXPECT_TRUE(expect("MsgBoxCommon", "15 diamonds"));
    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnOk"));
    EXPECT_TRUE(expect("MsgBoxCommon", "already taken revenge"));
    shot("revenge refused");
    tap("MsgBoxCommon/m_BtnOk");
    EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::PvpLog);
}

TEST_F(RobJourney, ThePiecesTakenInRobberiesShowTheTowersBonus) {
    constexpr int kTowerAddition = 1'500;
    constexpr int32_t kCardPiece = 600;
    constexpr int32_t kHeroPiece = 105;
    enterRobbing();
    tap("m_BtnFightLog");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    ASSERT_TRUE(await("PanelPvpRobLogItem[1]"));
    MsgTounamentVidieos again;
    again.type = static_cast<int32_t>(MsgRequestTounamentVidieo::VIDEO_TYPE::Rob);
    // Starts from the logs the game already holds, so the rows differ from real ones only in what
    // is set below.
    again.logs = HandlerPvp::getInstance()->robLogs;
    ASSERT_THAT(again.logs, SizeIs(2));
    for (MsgTounamentVidieos::Log& log : again.logs) {
        log.attacked = 1;
        log.won = 1;
    }
    // The older robbery, in the second row, took a hero's piece; the newer one a card's.
    again.logs.front().heroPieceDefId = kHeroPiece;
    // Logs run from oldest to newest and rows the other way, so of two logs the last fills row 0
    // and the first row 1.
    again.logs.back().cardPieceDefId = kCardPiece;
    const auto* card = CardConfig::getInstance()->getCardDef(kCardPiece);
    const auto* hero = HeroConfig::getInstance()->getHeroDef(kHeroPiece);
    ASSERT_TRUE(card && hero);
    const auto tower = PortraitButton::towerHooks;
    PortraitButton::towerHooks.isAnnounced = [] { return true; };
    CardConfig::getInstance()->setCardAddition({{card->typeId, kTowerAddition}});
    HeroConfig::getInstance()->setHeroAddition({{hero->typeId, kTowerAddition}});
    // Hooks and bonuses are set by now, so the rows this message fills are built with them.
    sandbox().messages().push(again);
    ASSERT_TRUE(await("PanelPvpRobLogItem[0]/m_BtnCardPiece"));
    ASSERT_TRUE(await("PanelPvpRobLogItem[1]/m_BtnHeroPiece"));
    EXPECT_TRUE(expect("PanelPvpRobLogItem[0]/m_BtnCardPiece/m_PicAddition/m_LblAddition", "+15%"));
    EXPECT_TRUE(expect("PanelPvpRobLogItem[1]/m_BtnHeroPiece/m_PicAddition/m_LblAddition", "+15%"));
    PortraitButton::towerHooks = tower;
    CardConfig::getInstance()->setCardAddition({});
    HeroConfig::getInstance()->setHeroAddition({});
}

TEST_F(RobJourney, ARevengeAskedForGoesToTheRobberAskedAboutWhenTheLogFillsAgainMeanwhile) {
    enterRobbing();
    tap("m_BtnFightLog");
    ASSERT_TRUE(awaitScreen(ScreenId::PvpLog));
    ASSERT_TRUE(await("PanelPvpRobLogItem[1]"));
    wait(1);
    // A copy, since the message pushed below replaces the handler's own list.
    const std::vector<MsgTounamentVidieos::Log> before = HandlerPvp::getInstance()->robLogs;
    ASSERT_THAT(before, SizeIs(2));
    const int64_t askedAbout = before.front().logId; // The older robbery, in the second row.
    tap("PanelPvpRobLogItem[1]/m_BtnRevenge");
    ASSERT_TRUE(await("MsgBoxCommon/m_BtnYes"));

    // While the question is open, the server tells of a newer robbery: every row moves down by one.
    MsgTounamentVidieos again;
    again.type = static_cast<int32_t>(MsgRequestTounamentVidieo::VIDEO_TYPE::Rob);
    again.logs = before;
    MsgTounamentVidieos::Log newest = before.back();
    // A higher id and a place at the end make it the newest, so it takes row 0. The robbery asked
    // about moves from row 1 to row 2, and another robber now stands in row 1.
    newest.logId = before.back().logId + 100;
    newest.name = FixedText<32>("Newcomer");
    again.logs.push_back(newest);
    again.freeRevenges = 1;
    sandbox().messages().push(again);
    // A third row shows that the log was filled again before the question is answered.
    ASSERT_TRUE(await("PanelPvpRobLogItem[2]"));

    tap("MsgBoxCommon/m_BtnYes");
    ASSERT_TRUE(driver().awaitThat(
        "the revenge", [this] { return !sandbox().messages().received<MsgPlunderRevengeRequest>().empty(); }));
    // Had the question remembered its row instead of its log, the message would carry the id now
    // in row 1.
    EXPECT_EQ(sandbox().messages().received<MsgPlunderRevengeRequest>()[0].logId, askedAbout);
    HandlerCombat::getInstance()->setView(nullptr);
    playFight(ScreenId::PvpLog);
}

} // namespace
} // namespace qf
