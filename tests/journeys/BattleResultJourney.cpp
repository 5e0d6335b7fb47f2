/*
 * Drives battles to their result box and checks what the box shows and where its exits lead. A
 * result is reached in one of two ways. A campaign fight is requested from the sandbox with its
 * outcome forced beforehand, and is skipped once the loading box has gone. A battle of another
 * kind may instead be settled by its type and outcome alone, without a script. Either way the
 * helper returns with the result box open, and the test goes on from there by taps, the back key
 * or a message pushed from the sandbox.
 */
#include "base/StringBuilder.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/combat/view/CombatHooks.h"
#include "game/common/view/ScreenMgr.h"
#include "game/map/model/HandlerMap.h"
#include "game/map/view/MsgBoxCombatResult.h"
#include "game/map/view/ScreenMap.h"
#include "gui/animation/Particle.h"
#include "gui/animation/Sprite.h"
#include "gui/controls/RichLabel.h"
#include "gui/core/CoordinateUtil.h"
#include "protocol/messages/Combat.h"
#include "protocol/messages/System.h"
#include "protocol/records/Ladder.h"
#include "sandbox/server/Sandbox.h"
#include "sandbox/server/answers/Combat.h"
#include "sandbox/server/combat/FixedScripts.h"
#include "tests/journeys/JourneyTest.h"

namespace qf {
namespace {

class BattleResultJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    // Waits for the loading box to appear before waiting for it to go: the second wait alone could
    // end at once, before the battle had begun to load, and the skip would then come too early.
    void skipToResult() {
        await("MsgBoxCombatLoading");
        awaitGone("MsgBoxCombatLoading");
        wait(0.2f);
        combat.skipCombat();
        await("MsgBoxCombatResult");
    }

    // Plays a campaign fight to its result. The outcome has to be forced before the fight button
    // is tapped, because that tap sets off the request.
    void fightInCampaign(bool isWon) {
        forceOutcome(sandbox(), isWon);
        ASSERT_TRUE(ScreenMap::open(1, 3));
        await("MsgBoxMission");
        wait(0.5f);
        tap("m_BtnFight");
        // A question may stand between the button and the fight. It is confirmed when it is there
        // and passed over when it is not.
        if (isShown("MsgBoxCommon"))
            tap("MsgBoxCommon/m_BtnYes");
        skipToResult();
    }

    // Opens the result box without a script: the settlement follows the beginning at once, so
    // there is no loading box to wait for and nothing to skip.
    void settle(CombatType type, bool isWon) {
        combat.beginFight();
        combat.settleFight(type, isWon);
        await("MsgBoxCombatResult");
        wait(0.3f);
    }

    // A label that is missing or of another class gives the zero value of the enum and no failure,
    // so callers await the message box first.
    TextAlignH messageAlignment() {
        const auto* message = dynamic_cast<const Label*>(driver().find("MsgBoxCommon/m_LblMessage"));
        return message ? message->getTextAlignH() : TextAlignH{};
    }

    void tapBeside() {
        driver().tapAt({100, 100, 0});
        wait(0.1f);
    }

    HandlerCombat& combat = *HandlerCombat::getInstance();
    HandlerMap& campaign = *HandlerMap::getInstance();
};

TEST_F(BattleResultJourney, AVictoryShowsItsRewardsAndLeadsBackToTheMap) {
    // Set by hand so that the check below shows a victory clearing it. The defeat test expects it
    // to be true after a lost fight.
    campaign.m_guideHint = true;
    fightInCampaign(true);
    wait(0.4f);
    shot("entrance");
    wait(2);
    shot("won");
    EXPECT_TRUE(isShown("m_PicWinTextHd"));
    expect("PanelCombatRewardItem[0]/m_LblReward", "X 1,300");
    expect("m_LblWinDesc", "To earn the star");
    EXPECT_TRUE(isShown("m_LblWinDesc/m_PicWin"));
    EXPECT_FALSE(isShown("MsgBoxCombatResult/m_BtnHelp"));
    EXPECT_FALSE(campaign.m_guideHint);

    // A reward message that comes while the box is open replaces what it shows. This one carries
    // honour alone, so the first row goes from 1,300 to 4,321, and the second row and the star's
    // mark are gone.
    MsgAreaFightRs late;
    late.honor = 4321;
    sandbox().messages().push(late);
    wait(0.2f);
    expect("PanelCombatRewardItem[0]/m_LblReward", "X 4,321");
    EXPECT_FALSE(isShown("PanelCombatRewardItem[1]"));
    EXPECT_FALSE(isShown("m_LblWinDesc/m_PicWin"));

    // The glow behind the title and its embers play without end until the box stops them as it closes.
    const Sprite& glow = *MsgBoxCombatResult::getInstance()->bind<Sprite>("m_PanelWinEffect/m_SpriteWinBgGlow");
    const Particle& embers = *MsgBoxCombatResult::getInstance()->bind<Particle>("m_PanelWinEffect/m_ParticleBg");
    EXPECT_TRUE(glow.isPlaying());
    EXPECT_TRUE(embers.isPlaying());
    // Both references are read again after this touch has closed the box, so they rely on its
    // controls outliving the closing.
    tapBeside();
    EXPECT_FALSE(isShown("MsgBoxCombatResult"));
    EXPECT_FALSE(glow.isPlaying());
    EXPECT_FALSE(embers.isPlaying());
    // The level's prize is told first.
    for (int box = 0; box < 5 && combat.getCombatData(); ++box, wait(1))
        back();
    awaitScreen(ScreenId::Map);
}

/// A tablet shows the least of the design area's width.
class BattleResultOnATablet : public BattleResultJourney {
protected:
    // Set in the constructor because the base's SetUp launches the client, and gtest runs SetUp
    // after construction.
    BattleResultOnATablet() { deviceSize = {1024, 768}; }
};

TEST_F(BattleResultOnATablet, TheBoxsButtonsLeaveTheHerosHitPointsInSight) {
    fightInCampaign(true);
    wait(2);
    const IWindow& hitPoints = *driver().find("m_PanelSelfHero/m_LblHp");
    const Vector3 figure = CoordinateUtil::getScreenPosition(&hitPoints);
    for (const char* id : {"MsgBoxCombatResult/m_BtnReport", "MsgBoxCombatResult/m_BtnVideo"}) {
        const IWindow& button = *driver().find(id);
        const Vector3 at = CoordinateUtil::getScreenPosition(&button);
        // Two rectangles overlap when each begins before the other ends, on both axes. The
        // comparisons are strict, so a button that starts at 180 beside a figure that ends at 180
        // does not cover it.
        const bool covers = at.x < figure.x + hitPoints.getWidth() && figure.x < at.x + button.getWidth() &&
                            at.y < figure.y + hitPoints.getHeight() && figure.y < at.y + button.getHeight();
        EXPECT_FALSE(covers) << id;
    }
}

TEST_F(BattleResultJourney, ADefeatGivesAdviceThatLeadsOn) {
    fightInCampaign(false);
    wait(1);
    shot("lost");
    expect("m_LblLoseDesc", "The right card");
    EXPECT_TRUE(isShown("m_PanelCardStrength"));
    EXPECT_FALSE(isShown("m_PanelHeroStrength"));
    EXPECT_TRUE(campaign.m_guideHint);
    tapBeside();

    tap("m_PanelExplore/m_BtnGo");
    await("MsgBoxCardView");
    awaitScreen(ScreenId::Map);
    EXPECT_EQ(combat.getCombatData(), nullptr);
    back();

    // Both buttons leave the battle and open their box over the map. Each pass therefore needs a
    // fight of its own, and closes the box before the next pass opens the map again.
    for (const auto& [button, box] : {std::pair{"MsgBoxCombatResult/m_BtnHelp", "MsgBoxMapRecommend"},
                                      {"MsgBoxCombatResult/m_BtnVideo", "MsgBoxFightLogWnd"}}) {
        fightInCampaign(false);
        tap(button);
        await(box);
        awaitScreen(ScreenId::Map);
        back();
    }

    // Wars have no advice of their own: the panel keeps what the last campaign defeat showed.
    settle(CombatType::War, false);
    shot("lost a war");
    expect("m_LblLoseDesc", "The right card");
    EXPECT_TRUE(isShown("m_PanelCardStrength"));
    EXPECT_FALSE(isShown("m_PanelHeroStrength"));
    tap("MsgBoxCombatResult/m_BtnClose");
    awaitGone("MsgBoxCombatResult");
}

// Three attempts, one message. The first text is typed and abandoned, the second attempt is
// confirmed with an empty field, and the third is sent. The abandoned text must not come back, or
// the second attempt would send it.
TEST_F(BattleResultJourney, SendsOneReportAndNoEmptyOne) {
    settle(CombatType::Custom, false);
    tap("m_BtnReport");
    tap("m_EBReport");
    driver().type("forgotten");
    tap("MsgBoxBattleReport/m_BtnClose");

    tap("m_BtnReport");
    tap("MsgBoxBattleReport/m_BtnReport");
    await("MsgBoxCommon");
    back();
    tap("m_EBReport");
    // The angle brackets show that a player's text reaches the server as typed and is not taken
    // for markup.
    driver().type("a <wolf> flew");
    tap("MsgBoxBattleReport/m_BtnReport");
    await("MsgBoxCommon");
    EXPECT_EQ(messageAlignment(), TextAlignH::Left);
    shot("thanks");
    back();

    const auto sent = sandbox().messages().received<MsgReportBattleErrorReq>();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].description, "a <wolf> flew");
    EXPECT_TRUE(isShown("MsgBoxCombatResult"));
    EXPECT_FALSE(isShown("m_BtnReport"));
    tap("MsgBoxCombatResult/m_BtnClose");

    // A victory closes on a touch, but not on one of its buttons; the back key closes only the box on top.
    settle(CombatType::Custom, true);
    tap("MsgBoxCombatResult/m_BtnReport");
    await("MsgBoxBattleReport");
    EXPECT_TRUE(isShown("MsgBoxCombatResult"));
    // The thanks were the only left-aligned message: the next question is centred again.
    tap("MsgBoxBattleReport/m_BtnReport");
    await("MsgBoxCommon");
    EXPECT_EQ(messageAlignment(), TextAlignH::Center);
    // Message, report box and result are stacked here. Each press of the back key takes off the
    // top one, and each wait makes sure that it has gone before the next press.
    back();
    awaitGone("MsgBoxCommon");
    back();
    awaitGone("MsgBoxBattleReport");
    EXPECT_TRUE(isShown("MsgBoxCombatResult/m_BtnReport"));
    back();
    awaitGone("MsgBoxCombatResult");
}

TEST_F(BattleResultJourney, FollowsTheKindOfBattle) {
    MsgBoxCombatResult& box = *MsgBoxCombatResult::getInstance();
    // The mode is set before the battle is settled, since its showDefeat callback puts the
    // champion panel in the place of the common defeat panel when the result opens.
    box.setMode(CombatType::LegionCopy, {.showDefeat = [&box] { box.showPanel<IWindow>("m_PanelChampion"); }});
    settle(CombatType::LegionCopy, false);
    wait(1);
    expect("m_LblResult", "Battle Over");
    EXPECT_FALSE(isShown("m_PicWinTextHd"));
    EXPECT_TRUE(isShown("m_PanelChampion"));
    EXPECT_FALSE(isShown("m_PanelResultLoseCommon"));
    tapBeside();

    const std::string script = everyOperationScript(figuresOf(sandbox()));
    // Turns the fixed script into one of another kind by replacing its type; the pattern is 8
    // characters long. If it were missing, the expectation would print the script's beginning
    // before replace throws on npos.
    const auto asType = [&](CombatType type) {
        const size_t at = script.find(R"("type":7)");
        EXPECT_NE(at, std::string::npos) << script.substr(0, 300);
        return std::string(script).replace(at, 8, formatText(R"("type":#0)", static_cast<int>(type)));
    };
    combat.beginSuperPvpFight(false, {asType(CombatType::Champion)});
    skipToResult();
    wait(2);
    shot("champions");
    EXPECT_TRUE(isShown("m_PicSucc0") && isShown("m_PicFaile1") && !isShown("m_PicSucc1"));
    EXPECT_FALSE(isShown("m_PanelResultNormal"));
    // What the label asks for closes the box: the label does not keep the touch from it.
    tap("MsgBoxCombatResult/m_LblClickToContinue");
    EXPECT_TRUE(awaitGone("MsgBoxCombatResult"));

    // Two scripts make two battles in a row, each with its own loading box and result. The battle
    // screen stays until the second result has been closed.
    combat.beginSuperPvpFight(true, {asType(CombatType::SuperPvp), asType(CombatType::SuperPvp)});
    for (int round = 0; round < 2; ++round) {
        skipToResult();
        EXPECT_EQ(ScreenMgr::getInstance()->getCurScreenId(), ScreenId::Combat);
        // A peak-arena result closes on a touch anywhere, its own panel too.
        driver().tapAt(Driver::centreOf(*driver().find("m_PanelResultSuperPvp")));
        awaitGone("MsgBoxCombatResult");
    }
    awaitScreen(ScreenId::Lobby);
}

TEST_F(BattleResultJourney, OffersToBefriendAMazeRival) {
    std::vector<int64_t> invited;
    // The hooks are global, so the guard restores the copy it took here, also when an assertion
    // ends the test early. Being declared after `invited`, it runs before that vector is
    // destroyed, and no hook is left referring to it.
    const Guard restore([usual = combatHooks] { combatHooks = usual; });
    combatHooks.isFriend = [](int64_t playerId) { return playerId == 2; };
    combatHooks.requestFriend = [&invited](int64_t playerId) { invited.push_back(playerId); };

    // By the hook above, player 1 is no friend yet and can be invited, while player 2 already is
    // one.
    MsgBoxCombatResult::getInstance()->showMazeRival({.playerId = 1, .heroDefId = 101});
    settle(CombatType::MazeRival, true);
    tap("m_BtnAddFriend");
    expect("m_LblAddFriend", "Invited");
    EXPECT_THAT(invited, testing::ElementsAre(1));

    MsgBoxCombatResult::getInstance()->showMazeRival({.playerId = 2});
    expect("m_LblAddFriend", "Your friend");
    EXPECT_FALSE(isShown("m_PanelResultMaze/m_BtnCard"));
}

} // namespace
} // namespace qf
