/*
 * Drives the client against a sandbox server through profile matters: choosing gender, name and
 * face, buying energy, pieces and scrolls, level-ups with their unlocks, other players' formations
 * and the help pages. A test prepares the sandbox player or the server's answers, launches, then
 * acts through window paths or directly on box and handler singletons. Results are read back from
 * the screen, from the handlers, and from what the server recorded. Those singletons live on
 * through a restart of the game, so several tests restart or reopen a box to prove that nothing of
 * the last player remains. Preparation has to come before the launch, because the login hands the
 * player's record to the client.
 */
#include "base/events/Subscriptions.h"
#include "game/activity/model/HandlerCapsule.h"
#include "game/activity/model/HandlerFinancial.h"
#include "game/cards/view/PictureCard.h"
#include "game/common/model/FunctionLockConfig.h"
#include "game/common/model/HandlerCommon.h"
#include "game/common/model/HandlerTrade.h"
#include "game/common/model/Prompts.h"
#include "game/common/view/BalanceTips.h"
#include "game/common/view/MsgBoxBuyScroll.h"
#include "game/common/view/MsgBoxFunctionUnlock.h"
#include "game/common/view/MsgBoxHelp.h"
#include "game/common/view/Tutorials.h"
#include "game/lobby/model/HandlerGameMenu.h"
#include "game/lobby/view/MsgBoxGenderSelection.h"
#include "game/role/model/HandlerRole.h"
#include "game/role/model/NameRules.h"
#include "game/role/view/MsgBoxCashInfo.h"
#include "game/role/view/MsgBoxPlayerInfo.h"
#include "game/role/view/RoleTips.h"
#include "game/shop/model/HandlerMall.h"
#include "game/shop/view/MsgBoxBuyPiece.h"
#include "game/social/model/HandlerSocial.h"
#include "game/social/view/MsgBoxRoleInfo.h"
#include "gui/controls/ToggleButton.h"
#include "gui/style/StyleMgr.h"
#include "net/local/ServiceMessages.h"
#include "protocol/messages/Mall.h"
#include "protocol/messages/Player.h"
#include "protocol/messages/Tournament.h"
#include "protocol/records/GuildWar.h"
#include "sandbox/server/SandboxPlayers.h"
#include "sandbox/server/answers/Common.h"
#include "sandbox/server/answers/Social.h"
#include "tests/journeys/LoginJourney.h"

#include <algorithm>

namespace qf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ProfileJourney : public LoginJourney {
protected:
    // The pause gives the box time to answer the tap before the next step looks at it. Tests that
    // must catch a box in the middle of an animation call tap directly and choose their own wait.
    void press(std::string_view path) {
        tap(path);
        wait(0.3f);
    }

    // The edit box may hold an earlier name, so twenty backspaces go first; a text longer than
    // twenty characters would leave its beginning in place.
    void typeName(std::string_view name) {
        press("m_EditBox");
        driver().type(std::string(20, '\b') + std::string(name) + "\n");
    }

    // Returns without waiting, so a caller can push two levels back to back; it has to await the
    // box or wait before it checks the screen.
    void pushLevel(int level) {
        MsgNotifyPlayerLevelup levelUp;
        levelUp.level = level;
        server().push(levelUp);
    }

    // Both references are taken before the game starts and are still read after a restart, which
    // works because a restart keeps the same handler objects.
    HandlerRole& role = *HandlerRole::getInstance();
    HandlerMall& mall = *HandlerMall::getInstance();
    // Must stay declared before the subscriptions: they are built on this dispatcher, and members
    // are destroyed in reverse order, so the subscriptions go first.
    IEventDispatcher listener;
    Subscriptions listening{listener};
};

TEST_F(ProfileJourney, ANewcomerAcceptsTheTermsAndPicksGenderAndName) {
    // Without the first tutorial, which has a journey of its own.
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(1);
    // A newcomer is started rather than launched, because the terms and the gender box stand
    // between the login and the game; awaitGame can succeed only after both are answered.
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    // The back key must not get a newcomer past the terms: the buttons pressed next are on the
    // same box.
    back();
    wait(0.5f);
    {
        // The spy lives for this block alone, so its count covers the one press on the privacy
        // policy.
        const HostSpy host;
        press("m_BtnPrivacyPolicy");
        EXPECT_EQ(host.received<MsgLocShowView>().size(), 1);
    }
    press("m_BtnAgree");
    EXPECT_EQ(playerOf(sandbox()).acceptedTermsVersion, 3);

    await("m_BtnFemale");
    back();
    wait(1.5f);
    press("m_BtnFemale");
    press("MsgBoxGenderSelection/m_BtnOk");
    awaitGone("MsgBoxGenderSelection");
    ASSERT_TRUE(awaitGame());
    EXPECT_EQ(role.getGender(), GENDER::Female);

    wait(1);
    press("m_BtnHead");
    press("MsgBoxRoleInfo/m_BtnHead");
    EXPECT_FALSE(isShown("PanelHeadItem[1]")) << "only her own guide's face is offered";
    // A space is refused and the tip says so. The box stays open, which lets the second name be
    // typed into the same field.
    typeName("Ann Lee");
    press("m_BtnFirstOk");
    expect("m_LblTips", "spaces");
    typeName("Ann<3");
    press("m_BtnFirstOk");
    EXPECT_FALSE(isShown("MsgBoxEnterName"));
    // The name holds a character that could open markup, and the label must still show it
    // literally.
    expect("MsgBoxRoleInfo/m_LblName", "Ann<3");
    // Two names were confirmed but one request went out, so the name with the space was turned
    // down on the client.
    EXPECT_EQ(server().received<MsgChgUserName>().size(), 1);
}

TEST_F(ProfileJourney, AQuickFirstGenderTapStillBringsInTheOkButton) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(1);
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    press("m_BtnAgree");
    ASSERT_TRUE(await("m_BtnFemale"));
    // The pointers are taken before the tap so that the same two windows are measured during the
    // entrance and after it.
    const IWindow* background = driver().find("MsgBoxGenderSelection/m_PicBG");
    const IWindow* ok = driver().find("MsgBoxGenderSelection/m_BtnOk");
    ASSERT_TRUE(background && ok);
    ASSERT_LT(ok->getAlpha(), 1.0F) << "the tap comes while the entrance still fades in";
    // The tap cuts into the running fade. Both the background and the button must still end at
    // full alpha; a fade that was stopped and not completed would leave them at the value they had
    // at the tap.
    tap("MsgBoxGenderSelection/m_BtnFemale");
    wait(2.0F);
    EXPECT_FLOAT_EQ(background->getAlpha(), 1.0F);
    EXPECT_FLOAT_EQ(ok->getAlpha(), 1.0F);
}

TEST_F(ProfileJourney, OnceSentTheGenderChoiceNoLongerChanges) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(1);
    // With the request left unanswered the box stays open after OK, which gives the test time to
    // tap the other gender.
    server().ignore<MsgSelectUserSex>();
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    press("m_BtnAgree");
    ASSERT_TRUE(await("m_BtnFemale"));
    // Long enough for the entrance to end and for male to be preselected, so OK can be pressed
    // without a tap on a gender.
    wait(3.0F);
    ASSERT_TRUE(isShown("MsgBoxGenderSelection/m_BtnMale/m_PicMaleOutline2"));
    press("MsgBoxGenderSelection/m_BtnOk");
    ASSERT_EQ(server().received<MsgSelectUserSex>().size(), 1);
    tap("MsgBoxGenderSelection/m_BtnFemale");
    wait(2.0F);
    EXPECT_TRUE(isShown("MsgBoxGenderSelection/m_BtnMale/m_PicMaleOutline2")) << "the sent choice stays lit";
    EXPECT_FALSE(isShown("MsgBoxGenderSelection/m_BtnFemale/m_PicFemaleOutline2"));
}

TEST_F(ProfileJourney, ANewAccountChoosesItsGenderAfresh) {
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(1);
    ASSERT_TRUE(start());
    ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    press("m_BtnAgree");
    ASSERT_TRUE(await("m_BtnFemale"));
    wait(3.0F);
    press("m_BtnFemale");
    wait(1.5F);
    press("MsgBoxGenderSelection/m_BtnOk");
    ASSERT_TRUE(awaitGone("MsgBoxGenderSelection"));
    ASSERT_TRUE(awaitGame());

    // Starting as a newcomer again gives the restarted game an account that has neither accepted
    // the terms nor chosen a gender. It must happen before the restart, whose login reads the
    // record.
    playersOf(sandbox()).startAs(SandboxPlayer::Kind::Newcomer).completedTutorials.insert(1);
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(driver().await("MsgBoxAgreement", kPatience));
    press("m_BtnAgree");
    ASSERT_TRUE(await("MsgBoxGenderSelection/m_BtnOk"));
    // OK is tapped as soon as it can be found, before the entrance preselects a gender. If the
    // first account's female choice had survived, this tap would send it instead of bringing up
    // the tip.
    tap("MsgBoxGenderSelection/m_BtnOk");
    wait(0.1F);
    EXPECT_TRUE(isShown("MsgBoxGenderSelection/m_RLTips")) << "the last account's choice is not this one's";
    // The one request is the first account's; the server's record runs on across the restart.
    EXPECT_EQ(server().received<MsgSelectUserSex>().size(), 1);
}

TEST_F(ProfileJourney, ARepeatedGenderAnswerDoesNotReplayTheLobbyEntrance) {
    ASSERT_TRUE(launch());
    wait(1.0F);
    const IWindow* head = driver().find("ScreenLobby/m_PanelHead");
    ASSERT_TRUE(head);
    // The player has a gender already, so this answer repeats what the client knows and must
    // change nothing on screen.
    MsgSelectUserSexRes answer;
    answer.gender = static_cast<int32_t>(role.getGender());
    server().push(answer);
    float faintest = 1.0F;
    // Samples the alpha 40 times at 0.05 s, two seconds in all, and keeps the lowest. A replayed
    // entrance would end at full alpha again, so a single look at the end would miss it.
    for (int frame = 0; frame < 40; ++frame) {
        wait(0.05F);
        faintest = std::min(faintest, head->getAlpha());
    }
    EXPECT_FLOAT_EQ(faintest, 1.0F);
    EXPECT_FALSE(isShown("MsgBoxGenderSelection"));
}

TEST_F(ProfileJourney, TheGenderEntranceRunsOnAfterTheBoxCloses) {
    ASSERT_TRUE(launch());
    MsgBoxGenderSelection& box = *MsgBoxGenderSelection::getInstance();
    box.showModal();
    wait(0.3F);
    // Visibility is read on the window itself, since the outline is checked again below when its
    // box is closed and nothing of it is on screen.
    ASSERT_FALSE(box.find("m_BtnMale/m_PicMaleOutline2")->isVisible()) << "closed before the preselection";
    box.closeModal();
    wait(4.0F);
    EXPECT_TRUE(box.find("m_BtnMale/m_PicMaleOutline2")->isVisible()) << "male was preselected all the same";
}

TEST_F(ProfileJourney, ALaterNameIsPaidForAndAFaceIsFree) {
    // One rename is already counted, so the next one is no longer the free first name and costs
    // 100.
    playerOf(sandbox()).properties[PlayerProperty::RenameCount] = 1;
    ASSERT_TRUE(launch());
    // The four faults are an empty name, one too short, one too long and a forbidden word. Five
    // Chinese characters are too long while the five Latin letters of "Rowan" pass below, so the
    // limit is not a plain count of characters.
    EXPECT_THAT(findNameFault(""), HasSubstr("qing xian"));
    EXPECT_THAT(findNameFault("A"), HasSubstr("tai duan"));
    EXPECT_THAT(findNameFault("一二三四五"), HasSubstr("tai chang"));
    EXPECT_THAT(findNameFault("idiot"), HasSubstr("te shu"));

    // Read before the face is changed, so that the final difference of exactly 100 also proves the
    // face cost nothing.
    const int cash = role.getCash();
    wait(1);
    press("m_BtnHead");
    press("m_BtnRename");
    const int face = HandlerGameMenu::getInstance()->getCurrentHeadFace();
    press("PanelHeadItem[2]/m_SelectAll");
    EXPECT_NE(HandlerGameMenu::getInstance()->getCurrentHeadFace(), face);

    typeName("Rowan");
    // The first attempt is declined at the question and must send nothing. The name box stays open
    // behind it, so the second attempt needs no retyping, and it takes two confirmations.
    press("MsgBoxEnterName/m_BtnOk");
    press("m_BtnNo");
    EXPECT_THAT(server().received<MsgChgUserName>(), IsEmpty());
    press("MsgBoxEnterName/m_BtnOk");
    press("m_BtnYes");
    press("m_BtnYes");
    EXPECT_EQ(role.getName(), "Rowan");
    EXPECT_EQ(role.getCash(), cash - 100);
}

// The mark follows the face that is worn and the player's taps on it; a face the player wears already is not sent.
TEST_F(ProfileJourney, TheFaceBoxMarksOnlyTheWornFace) {
    playerOf(sandbox()).properties[PlayerProperty::RenameCount] = 1;
    ASSERT_TRUE(launch());
    wait(1);
    ASSERT_EQ(HandlerGameMenu::getInstance()->getCurrentHeadFace(), 0);
    press("m_BtnHead");
    press("m_BtnRename");
    EXPECT_TRUE(expect("MsgBoxEnterName/m_BtnOk/m_LbFunction", "Rename"));
    // Walks the cells until one is missing, so the length of the result is the number of faces
    // offered. The cast yields null for a missing window, and that ends the loop.
    const auto marks = [this] {
        std::vector<bool> checked;
        for (int cell = 0;; ++cell) {
            const auto* toggle =
                dynamic_cast<ToggleButton*>(driver().find("PanelHeadItem[" + std::to_string(cell) + "]/m_SelectAll"));
            if (!toggle)
                return checked;
            checked.push_back(toggle->isChecked());
        }
    };
    // Guards the checks that follow: an empty list would pass the test for no marks, and picked[1]
    // needs a second cell.
    ASSERT_GT(marks().size(), 2);
    EXPECT_THAT(marks(), Not(Contains(true))) << "none is worn yet, the guide's neither";

    press("PanelHeadItem[1]/m_SelectAll");
    const std::vector<bool> picked = marks();
    EXPECT_TRUE(picked[1]);
    EXPECT_EQ(std::ranges::count(picked, true), 1);
    EXPECT_EQ(server().received<MsgSetFace>().size(), 1);
    press("PanelHeadItem[1]/m_SelectAll");
    EXPECT_THAT(marks(), Not(Contains(true))) << "a tap on the marked face takes the mark off";
    // Still one: the second tap changed the mark, but the face was worn already and nothing more
    // was sent.
    EXPECT_EQ(server().received<MsgSetFace>().size(), 1);
}

TEST_F(ProfileJourney, TheTitleBarSellsEnergyUntilTheCashRunsOut) {
    // Enough for the first purchase but not for a second one after it.
    playerOf(sandbox()).balances[money_type::Cash] = 25;
    playerOf(sandbox()).balances[money_type::Gold] = 1'234'567;
    ASSERT_TRUE(launch());
    HandlerTrade::setChargeWarn(false);
    const int energy = role.getEnergy();
    wait(1);
    press("m_BtnAddEnergy");
    press("m_BtnYes");
    wait(1);
    // The reward box has to be tapped away before the title bar can be used again.
    press("MsgBoxReward");
    wait(0.5f);
    press("m_BtnAddEnergy");
    press("m_BtnYes");
    awaitQuestion("enough diamonds");
    back();
    // Two purchases were confirmed, yet the energy grew by 60 once, so the refused one gave
    // nothing.
    expect("m_LblEnergy", std::to_string(energy + 60) + "/");
    // Asked about full energy, the tip must leave out the next recovery. The line breaks around
    // the count make it match exactly 1 and not, say, 10.
    EXPECT_THAT(getSysEnergyLeftTimeStr(role.getMaxEnergy()),
                testing::AllOf(HasSubstr("\nPurchases today: 1\n"), Not(HasSubstr("Next recovery"))));
    EXPECT_THAT(getCoinTip(), HasSubstr("1,234,567"));
}

TEST_F(ProfileJourney, RewardsComeBeforeALevelUpAndItsUnlocksAfter) {
    playerOf(sandbox()).setLevel(6);
    ASSERT_TRUE(launch());
    {
        // Boxes are held back while all four announcements arrive, so their order on screen is
        // decided by the queue and not by which came first. The end of the block releases them.
        const Guard fight = MsgboxMgr::getInstance()->holdClosed();
        pushLevel(7);
        pushLevel(8);
        wait(0.2f);
        announce(AmountTip{.type = TipType::Cash, .amount = 777});
        announce(AmountTip{.type = TipType::Scroll, .amount = 55});
    }
    for (const char* amount : {"55", "777"}) {
        // The scrolls were announced after the cash but show before it, and the level-up, which
        // arrived first of all, waits for both.
        wait(1.5f);
        expect("MsgBoxReward", amount);
        EXPECT_FALSE(isShown("MsgBoxLevelUp"));
        tap("MsgBoxReward");
    }
    wait(1);
    // Levels 7 and 8 were pushed separately but share one box, which shows the later level.
    expect("MsgBoxLevelUp/m_LblLevel", "level 8");
    expect("m_Panel0", "Deck cost limit");
    // A row's two figures say which is the value before the level and which is what it adds.
    expect("MsgBoxLevelUp", "Before");
    expect("MsgBoxLevelUp", "Gain");
    shot("level_up");
    back();

    // Level 7 opens one function and level 8 two, but one box serves both levels, and it speaks for the later one.
    for (const int id : {104, 125}) {
        press("MsgBoxFunctionUnlock"); // Too early to count.
        wait(1);
        // Both ids belong to level 8. The function of level 7 gets no announcement of its own
        // here.
        expect("MsgBoxFunctionUnlock/m_LblName", FunctionLockConfig::getFunctionNameById(E_FUNCTION_ID{id}));
        tap("MsgBoxFunctionUnlock");
    }
    wait(0.2f);
    EXPECT_FALSE(isShown("MsgBoxFunctionUnlock") || isShown("MsgBoxLevelUp"));
    EXPECT_TRUE(MsgboxMgr::getInstance()->isMsgBoxMgrEmpty());
}

TEST_F(ProfileJourney, TheLevelUpBoxAsksForTheLevelsLessonOnlyWhenTouchedAway) {
    playerOf(sandbox()).setLevel(6);
    ASSERT_TRUE(launch());
    std::vector<std::string> asked;
    // Replaces the tutorial trigger with a recorder, so the test sees which lesson is asked for by
    // name.
    Tutorials::hooks().trigger = [&](std::string_view name) { asked.emplace_back(name); };

    pushLevel(7);
    ASSERT_TRUE(await("MsgBoxLevelUp"));
    wait(1);
    back();
    // The back key still has the level's functions announced.
    ASSERT_TRUE(await("MsgBoxFunctionUnlock"));
    EXPECT_THAT(asked, IsEmpty());
    back();
    ASSERT_TRUE(awaitGone("MsgBoxFunctionUnlock"));

    pushLevel(8);
    ASSERT_TRUE(await("MsgBoxLevelUp"));
    wait(1);
    // Touching the box away asks for the lesson, named after the level shown. The exact match on
    // one entry also proves that level 7, left by the back key, added none.
    tap("MsgBoxLevelUp");
    EXPECT_THAT(asked, ElementsAre("level_up_8"));
}

TEST_F(ProfileJourney, AFunctionSkippedByTheBackKeyLeavesNoWaitersForTheNext) {
    ASSERT_TRUE(launch());
    MsgBoxFunctionUnlock& box = *MsgBoxFunctionUnlock::getInstance();
    // The name rides on the badge, so it is read before the badge shows.
    const auto names = [&](int id) {
        return box.find("m_Button/m_LblName")->getShownText() ==
               FunctionLockConfig::getFunctionNameById(E_FUNCTION_ID{id});
    };
    // Back before the first badge has come, and back while it is still landing.
    for (const float moment : {0.1f, 0.45f}) {
        SCOPED_TRACE(moment);
        // Level 8 opens functions 104 and 125 in that order. The box is driven directly, without a
        // level-up, and the second round reuses it after a complete first one.
        box.setupUi(8);
        ASSERT_TRUE(await("MsgBoxFunctionUnlock"));
        EXPECT_TRUE(names(104));
        wait(moment);
        // Back skips to the second function at once: its name is in place before any time passes.
        // Timers left from the first function would bring the badge or the description in too
        // early during the next quarter second.
        back();
        EXPECT_TRUE(names(125));
        // The second function keeps to its own time: no badge, no description, and no touch taken yet.
        wait(0.25f);
        EXPECT_FALSE(isShown("MsgBoxFunctionUnlock/m_Button"));
        EXPECT_FALSE(isShown("MsgBoxFunctionUnlock/m_PicDesc"));
        // Too early to count: the tap must leave the box open. After another second the
        // description is there and the same tap closes it.
        tap("MsgBoxFunctionUnlock");
        EXPECT_TRUE(isShown("MsgBoxFunctionUnlock"));
        wait(1);
        EXPECT_TRUE(isShown("MsgBoxFunctionUnlock/m_PicDesc"));
        tap("MsgBoxFunctionUnlock");
        ASSERT_TRUE(awaitGone("MsgBoxFunctionUnlock"));
    }
}

TEST_F(ProfileJourney, TheBoxesForgetTheFirstPlayer) {
    // The two figures below add up to this balance: 200 bought and 300 free.
    playerOf(sandbox()).balances[money_type::Cash] = 500;
    ASSERT_TRUE(launch());
    MsgBoxCashInfo::getInstance()->showModal();
    wait(0.3f);
    expect("m_RLPurchaseCash", "200");
    expect("m_RLFreeCash", "300");
    EXPECT_EQ(mall.getArtifactPieceNum(), 20);
    // This box is left open at the restart on purpose, so that its level is there to be carried
    // over.
    pushLevel(31);
    await("MsgBoxLevelUp");

    ASSERT_TRUE(restartAsAnotherAccount());

    // A player without any pieces still gets an entry for card 500 with a count of 0, not null;
    // the sum covers three counts that must each have been cleared.
    EXPECT_EQ(mall.getArtifactPieceNum() + mall.getExchangeCount() + mall.getCardPieceByDefId(500)->count, 0);
    MsgBoxCashInfo::getInstance()->showModal();
    EXPECT_EQ(MsgBoxCashInfo::getInstance()->find("m_RLFreeCash")->getShownText(), "");
    back();
    // Lower than the 31 of the first player, so a box that kept the higher level would be noticed.
    pushLevel(13);
    await("MsgBoxLevelUp");
    expect("MsgBoxLevelUp/m_LblLevel", "level 13");
}

TEST_F(ProfileJourney, AnotherPlayersFormationIsShownOnceAsked) {
    ASSERT_TRUE(launch());
    int64_t askedId = 0;
    // Supplies the function that asks for a ladder player's data. It merely records the id, so no
    // answer comes until the test calls showPlayer.
    MsgBoxPlayerInfo::supplyRequest(MsgBoxPlayerInfo::VIEW_BY_LADDER, {&listener, [&](int64_t id) { askedId = id; }});
    MsgBoxPlayerInfo& box = *MsgBoxPlayerInfo::getInstance();
    box.setupId(77, MsgBoxPlayerInfo::VIEW_BY_LADDER)->showModal();
    EXPECT_EQ(askedId, 77);
    // Until the answer comes, the box draws an empty portrait, which has no picture to look for.
    wait(0.2F);
    EXPECT_EQ(box.find<PictureCard>("m_BtnHero/m_PicCard")->getPieceInfo()->getId(), "");

    PlayerCombatDataEx4 side;
    side.heroDefId = 101;
    // The card with id 0 is an empty place and is skipped: 100 takes the first head, 203 the
    // second, and the third head stays hidden.
    side.cards = {{.cardDefId = 100}, {.cardDefId = 0}, {.cardDefId = 203}};
    side.artifactDefIds = {0, 20101};
    box.showPlayer(-1, 0, side);
    // The first answer has filled the box, so this second one must be ignored; the honor label
    // stays at 0 and does not turn to 5.
    box.showPlayer(5, 5, side);
    EXPECT_FALSE(isShown("m_LblRank") || isShown("m_LblAddition") || isShown("m_BtnCardHead2"));
    expect("m_LblHonor", "0");
    press("m_BtnCardHead1");
    await("MsgBoxCardView");
    back();
    // Switches the formation away, which hides the card heads while the box itself stays open.
    press("m_BtnView");
    EXPECT_FALSE(isShown("m_BtnCardHead1"));
    back();

    MirroCardGroup troop;
    troop.playerId = 9;
    troop.name = "<Rook>";
    // One of the three entries has a positive id. The box shows a single head and puts it first,
    // so the entries with -1 and 0 leave no gap.
    troop.artifacts = {{1, -1}, {2, 20101}, {3, 0}};
    box.setupId(9, MsgBoxPlayerInfo::VIEW_GUILD_WAR)->showModal();
    box.showTroop(troop);
    expect("m_LblPlayerName", "<Rook>");
    EXPECT_TRUE(isShown("m_BtnCardHead0") && !isShown("m_BtnCardHead1") && isShown("m_PicPower"));
}

TEST_F(ProfileJourney, TheFriendLineWaitsForTheFriendData) {
    // Makes the expected line end in "/0", a real answer that must be shown and not mistaken for
    // data yet to come.
    playerOf(sandbox()).state<SocialState>().friendLimit = 0;
    ASSERT_TRUE(launch());
    MsgBoxRoleInfo& box = *MsgBoxRoleInfo::getInstance();
    // The text from the layout is the reference: right after showModal, with no time passed, the
    // line must still read the same.
    const std::string laidOut = box.find("m_LblFriendNum")->getShownText();
    box.showModal();
    EXPECT_EQ(box.find("m_LblFriendNum")->getShownText(), laidOut) << "no count is made up before the answer";
    wait(0.5F);
    const std::string count = std::to_string(HandlerSocial::getInstance()->getNumFriend()) + "/0";
    EXPECT_THAT(box.find("m_LblFriendNum")->getShownText(), HasSubstr(count));
}

TEST_F(ProfileJourney, AnAccountWithoutEquipmentOpensItsProfileOnThePlainProfilePage) {
    ASSERT_TRUE(launch());
    MsgBoxRoleInfo& box = *MsgBoxRoleInfo::getInstance();
    const IWindow* highlight = box.find("m_PanelBaseInfo/m_BtnRename/m_Sprite");
    ASSERT_TRUE(highlight);
    // Both calls come before showModal because they prepare the next showing: the equipment tab
    // and the highlight on the rename button.
    box.selectTab(1);
    box.highlightRename();
    box.showModal();
    wait(0.3F);
    ASSERT_TRUE(isShown("MsgBoxRoleInfo/m_PanelEquip"));
    ASSERT_TRUE(highlight->isVisible());

    // The box is still open when the game restarts.
    ASSERT_TRUE(restartAsAnotherAccount());
    // A non-empty result means the function is locked, which the second account needs for the
    // check on the plain page to mean anything.
    ASSERT_FALSE(FunctionLockConfig::getInstance()->checkFunctionLock(E_FUNCTION_ID::Equipment).empty());
    box.showModal();
    wait(0.3F);
    EXPECT_FALSE(isShown("MsgBoxRoleInfo/m_PanelEquip")) << "its equipment is still locked";
    EXPECT_TRUE(isShown("MsgBoxRoleInfo/m_PanelBaseInfo"));
    EXPECT_FALSE(highlight->isVisible()) << "the highlight ended with the last account's showing";
}

TEST_F(ProfileJourney, TheNextPlayersBoxShowsNoneOfTheLastPlayersFigures) {
    ASSERT_TRUE(launch());
    // The request does nothing, so player 78 below never gets an answer and whatever the box shows
    // could only come from player 77.
    MsgBoxPlayerInfo::supplyRequest(MsgBoxPlayerInfo::VIEW_TOWER_RANK, {&listener, [](int64_t) {}});
    MsgBoxPlayerInfo& box = *MsgBoxPlayerInfo::getInstance();
    box.setupId(77, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();
    PlayerCombatDataEx4 side;
    side.heroDefId = 101;
    side.cards = {{.cardDefId = 100}};
    // The second argument is the figure that appears as honor, here 42.
    box.showPlayer(3, 42, side);
    wait(0.2F);
    expect("m_LblHonor", "42");
    box.closeModal();

    box.setupId(78, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();
    wait(0.2F);
    for (const char* line : {"m_LblHonor", "m_LblAddition", "m_PicPower"})
        EXPECT_EQ(box.find(line)->getShownText(), "") << line;
}

TEST_F(ProfileJourney, ALateAnswerAboutTheLastPlayerDoesNotFillTheNextBox) {
    // The server stays silent on its own, so the answers reach the client exactly when the test
    // pushes them.
    server().ignore<MsgGetPlayerDetailReqeust>();
    ASSERT_TRUE(launch());
    MsgBoxPlayerInfo& box = *MsgBoxPlayerInfo::getInstance();
    box.setupId(77, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();
    box.closeModal();
    box.setupId(78, MsgBoxPlayerInfo::VIEW_TOWER_RANK)->showModal();

    MsgGetPlayerDetailResult answer;
    answer.playerId = 77;
    answer.formation.heroDefId = 101;
    answer.formation.cards = {{.cardDefId = 100}};
    server().push(answer);
    wait(0.3F);
    EXPECT_TRUE(isShown("MsgBoxPlayerInfo/m_PicLoading")) << "still waiting for player 78";
    EXPECT_FALSE(isShown("MsgBoxPlayerInfo/m_BtnCardHead0"));

    // The same answer with nothing but the id changed is now accepted, so it is the id that
    // decides.
    answer.playerId = 78;
    server().push(answer);
    wait(0.3F);
    EXPECT_FALSE(isShown("MsgBoxPlayerInfo/m_PicLoading"));
    EXPECT_TRUE(isShown("MsgBoxPlayerInfo/m_BtnCardHead0"));
}

TEST_F(ProfileJourney, AStaleTroopAnswerLeavesALadderPlayersBoxAlone) {
    ASSERT_TRUE(launch());
    MsgBoxPlayerInfo::supplyRequest(MsgBoxPlayerInfo::VIEW_BY_LADDER, {&listener, [](int64_t) {}});
    MsgBoxPlayerInfo& box = *MsgBoxPlayerInfo::getInstance();
    box.setupId(9, MsgBoxPlayerInfo::VIEW_GUILD_WAR)->showModal();
    box.closeModal();
    // The box now waits for a ladder player, while the troop handed over below was asked for by
    // the showing before.
    box.setupId(78, MsgBoxPlayerInfo::VIEW_BY_LADDER)->showModal();

    MirroCardGroup troop;
    troop.playerId = 9;
    troop.name = "Rook";
    troop.artifacts = {{2, 20101}};
    box.showTroop(troop);
    wait(0.3F);
    EXPECT_TRUE(isShown("MsgBoxPlayerInfo/m_PicLoading")) << "still waiting for player 78";
    EXPECT_EQ(box.find("m_LblPlayerName")->getShownText(), "");
    // A refusal is as stale as the answer was: it must neither close the box nor end its waiting.
    box.showTroopFailure();
    wait(0.3F);
    EXPECT_TRUE(isShown("MsgBoxPlayerInfo")) << "the troop's refusal closes no ladder box";
}

TEST_F(ProfileJourney, PiecesAreCountedOfferedAndExchanged) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(mall.getExchangeCount(), 1) << "the hero whose pieces suffice is owned already";
    EXPECT_EQ(mall.getArtifactPieceNumByType(201), 14);
    const auto cards = playerOf(sandbox()).cards.size();
    // Both calls are made without a wait between them. One card is gained and 4 pieces remain, so
    // the second attempt exchanged nothing.
    for (int attempt = 0; attempt < 2; ++attempt)
        HandlerMall::exchangeCard(500, PieceStockKind::Card);
    wait(0.3f);
    EXPECT_EQ(playerOf(sandbox()).cards.size(), cards + 1);
    EXPECT_EQ(mall.getCardPieceByDefId(500)->count, 4);
    EXPECT_EQ(mall.getExchangeCount(), 0);

    std::vector<bool> answers;
    MsgBoxBuyPiece& box = *MsgBoxBuyPiece::getInstance();
    listening.listen(box, MsgBoxBuyPieceEvent::MSGBOXBUYPIECE_CONFIRM,
                     [&](const MsgBoxBuyPieceEvent& event) { answers.push_back(event.confirmed); });
    // Set up once and shown twice: the figures must survive the closing. Buying and closing both
    // report through the same event, told apart by its confirmed flag.
    box.setupUi(201, 5, true, EShopMoney::Cash, 10);
    for (const char* button : {"m_BtnBuy", "m_BtnClose"}) {
        box.showModal();
        expect("MsgBoxBuyPiece/m_LblInfo", "30/80");
        press(button);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(ProfileJourney, AScrollIsBoughtAfterAQuestionOrWaitedFor) {
    using enum MsgBoxBuyScroll::BUY_TYPE;
    ASSERT_TRUE(launch());
    // Static, so the captureless getStock lambda can read it and the test can change the stock
    // while a box is open. The assignment resets it for a repeated run.
    static MsgBoxBuyScroll::Stock stock;
    stock = {.held = 1, .cap = 5, .secondsToFree = 60};
    std::vector<std::string> heard;
    for (const auto type : {TowerScroll, ArenaTicket}) {
        MsgBoxBuyScroll::supply(type, {.getStock = [] { return stock; },
                                       .onFreeItemDue = {&listener, [&] { heard.push_back("due"); }},
                                       .onStillHeld = {&listener, [&] { heard.push_back("held"); }}});
    }
    const auto offer = [](MsgBoxBuyScroll::BUY_TYPE type) {
        MsgBoxBuyScroll::getInstance()->showModal();
        MsgBoxBuyScroll::getInstance()->setupUi(type);
    };

    // One item is still held, so agreeing to the arena ticket reports "held" and sells nothing.
    // The tower scroll leads to a question instead, which is left open for the next step.
    offer(ArenaTicket);
    press("m_BtnYes");
    offer(TowerScroll);
    press("m_BtnYes");
    // The free item falls due while the question is open. A little over a second later both boxes
    // must have closed by themselves and "due" been reported.
    stock.secondsToFree = 0;
    wait(1.1f);
    EXPECT_FALSE(isShown("MsgBoxBuyScroll") || isShown("MsgBoxCommon"));
    EXPECT_THAT(heard, ElementsAre("held", "due"));

    stock.secondsToFree = 60;
    offer(TowerScroll);
    press("m_BtnYes");
    press("m_BtnDoNotRemind");
    press("MsgBoxCommon/m_BtnYes");
    EXPECT_FALSE(HandlerTrade::getChargeWarn() || isShown("MsgBoxBuyScroll"));
    // One purchase in all: the question that closed by itself earlier bought nothing.
    EXPECT_EQ(HandlerCommon::getInstance()->findCountByType(E_NORMAL_BUY_TYPE::TowerFight), 1);
}

TEST_F(ProfileJourney, OnlyTheWelcomeAmongTheHelpPagesHasAButton) {
    ASSERT_TRUE(launch());
    uint32_t answered = 0;
    // The welcome page is given a callback and a button label; the pages opened through show below
    // get neither.
    MsgBoxHelp::getInstance()->setupUi(
        HelpMode::GodRuinsWelcome, {&listener, [&](const MsgBoxEvent& answer) { answered = answer.button; }}, "Enter");
    MsgBoxHelp::getInstance()->showModal();
    press("m_BtnFunc");
    EXPECT_EQ(answered, MsgBoxEvent::Function);

    MsgBoxHelp::show(HelpMode::Monopoly);
    expect("MsgBoxHelp/m_List", "Roll the dice");
    // The box is the one that just had a button, so the button must go when another page is filled
    // in. The missing third row shows that this page has at most two.
    EXPECT_FALSE(isShown("m_BtnFunc") || isShown("m_LblBottomTip") || isShown("LabelHelpDesc[2]"));
}

// The rules quote what the server set: the guild's chest thresholds, the top fund's instalments and the capsules'
// price.
TEST_F(ProfileJourney, TheHelpPagesQuoteTheServersFigures) {
    ASSERT_TRUE(launch());
    MsgBoxHelp::show(HelpMode::Guild);
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "The first guild chest opens at 100 activity."));
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "The third opens at 600 activity."));
    press("MsgBoxHelp/m_BtnClose");

    // The fund's figures have to be requested and answered before the page opens, since its rows
    // are written with the values known at that moment; the capsules below need the same.
    ASSERT_TRUE(HandlerFinancial::getInstance()->requestData());
    wait(0.3f);
    MsgBoxHelp::show(HelpMode::Fund);
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "The top fund pays its return in 10 instalments."));
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "Its instalments are spread over 30 days."));
    press("MsgBoxHelp/m_BtnClose");

    ASSERT_TRUE(HandlerCapsule::requestMazeTreasureMainInfo());
    wait(0.3f);
    MsgBoxHelp::show(HelpMode::Capsule);
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "Diamonds to open the first capsule: 1; each later one: 1."));
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "You begin with 100 capsules."));
}

// A page opened again shows the rows it built, with the figures of then, also across a restart.
TEST_F(ProfileJourney, AHelpPageOpenedAgainAfterARestartKeepsItsRows) {
    ASSERT_TRUE(launch());
    MsgBoxHelp::show(HelpMode::Guild);
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "The first guild chest opens at 100 activity."));
    press("MsgBoxHelp/m_BtnClose");

    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    // Starts from the usual configuration and changes the first chest threshold alone, from 100 to
    // 250. The page must go on saying 100, the figure its rows were built with.
    MsgQueryGlobalConfigResult config = globalConfig();
    config.guildActivityFirst = 250;
    server().push(config);
    wait(0.3f);
    MsgBoxHelp::show(HelpMode::Guild);
    EXPECT_TRUE(expect("MsgBoxHelp/m_List", "The first guild chest opens at 100 activity."));
}

// A level-up held back by a pause when the game restarts belongs to the session that ended, which may have been
// another account's: it does not show when the pause ends.
TEST_F(ProfileJourney, ALevelUpHeldBackAtARestartIsNotShownAfterIt) {
    playerOf(sandbox()).setLevel(6);
    ASSERT_TRUE(launch());
    // Holds back level-up boxes and nothing else, so the restart and the login can run while the
    // pause lasts.
    Guard paused = MsgboxMgr::getInstance()->holdPaused(BoxType::LevelUp);
    pushLevel(7);
    wait(0.5f);
    // Confirms the level-up really is waiting; without this the final check could pass for the
    // wrong reason.
    ASSERT_FALSE(isShown("MsgBoxLevelUp"));
    IApplication::getInstance()->restartGame({});
    ASSERT_TRUE(awaitGame());
    // Assigning an empty guard ends the pause here, before the scope does, and only once the new
    // session is running.
    paused = {};
    wait(1);
    EXPECT_FALSE(isShown("MsgBoxLevelUp"));

    // The next level-up shows as ever.
    pushLevel(8);
    ASSERT_TRUE(await("MsgBoxLevelUp"));
    expect("MsgBoxLevelUp/m_LblLevel", "level 8");
}

} // namespace

} // namespace qf
