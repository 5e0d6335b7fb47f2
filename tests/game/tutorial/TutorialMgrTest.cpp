#include "game/tutorial/view/TutorialMgr.h"

#include "game/cards/view/PictureCard.h"
#include "game/combat/model/HandlerCombat.h"
#include "game/common/view/MsgboxMgr.h"
#include "game/tutorial/model/HandlerTutorial.h"
#include "game/tutorial/model/TutorialInfo.h"
#include "game/tutorial/view/MaskMgr.h"
#include "game/tutorial/view/PanelBubble.h"
#include "game/tutorial/view/PanelTutorial.h"
#include "game/tutorial/view/TutorialElementMask.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/PanelParser.h"
#include "net/IMsgMgr.h"
#include "net/local/ApplicationMessages.h"
#include "net/local/LocalMessageBridge.h"
#include "platform/system/ISystemUtil.h"
#include "protocol/messages/Player.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/RecordingHost.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kList[] = R"(<TutorialList>
    <Tutorial name="tap_a" id="1"/>
    <Tutorial name="tap_b" id="2" trigger=""/>
    <Tutorial name="quick" id="3"/>
    <Tutorial name="part_one" id="4" id_dependency="3"/>
    <Tutorial name="part_two" id="5" id_dependency="3"/>
    <Tutorial name="after_a" id="6" id_dependency="1"/>
    <Tutorial id="7"/>
    <Tutorial name="tap_a" id="8"/>
    <Tutorial name="twin" id="2"/>
    <Tutorial name="orphan" id="9" id_dependency="77"/>
    <Tutorial name="host" id="1072"/>
    <Tutorial name="lost" id="11"/>
    <Tutorial name="locks" id="12"/>
    <Tutorial name="wait" id="13"/>
    <Tutorial name="stuck" id="14"/>
    <Tutorial name="astray" id="15"/>
    <Tutorial name="talk" id="17"/>
    <Tutorial name="hands" id="18"/>
    <Tutorial name="eager" id="19"/>
    <Tutorial name="later" id="20"/>
    <Tutorial name="rough" id="21.5" id_dependency="3x"/>
    <Other name="ignored" id="16"/>
</TutorialList>)";

std::string script(std::string_view name, int id, std::string_view steps) {
    return formatText(R"(<Tutorial name="#0" id="#1">#2</Tutorial>)", name, id, steps);
}

class TutorialMgrTest : public GuiTest {
protected:
    TutorialMgrTest() {
        files.add(TutorialMgr::kListPath, kList);
        files.add("tutorial/tap_a.tur",
                  script("tap_a", 1, R"(<TutorialElementMask control_path="a" arrow_type="2"/>)"));
        files.add("tutorial/tap_b.tur", script("tap_b", 2, R"(<TutorialElementMask control_path="b"/>)"));
        // Each of these ends inside its own play, the last one too.
        files.add("tutorial/quick.tur", script("quick", 3, R"(<TutorialElementCtrl control_path="b" enable="1"/>
                                        <TutorialElementGameState game_state="13"/>
                                        <TutorialElementGameState game_state="8"/>
                                        <TutorialElementCtrl control_path="b" visible="1" enable="1"/>)"));
        files.add("tutorial/after_a.tur", script("after_a", 6, R"(<TutorialElementGameState game_state="8"/>)"));
        files.add("tutorial/host.tur", script("host", 1072, R"(<TutorialElementGameState game_state="8"/>)"));
        files.add("tutorial/locks.tur", script("locks", 12, R"(<TutorialElementGameState game_state="1"/>
                                                               <TutorialElementGameState game_state="11"/>
                                                               <TutorialElementGameState game_state="6"/>
                                                               <TutorialElementMask control_path="a" arrow_type="2"/>
                                                               <TutorialElementGameState game_state="2"/>)"));
        files.add("tutorial/wait.tur", script("wait", 13, R"(<TutorialElementGameState game_state="5" param="1500"/>
                                                           <TutorialElementCtrl control_path="b" visible="0"/>)"));
        files.add("tutorial/stuck.tur", script("stuck", 14, R"(<TutorialElementGameState game_state="5" param="soon"/>
                                                             <TutorialElementMask control_path="a"/>)"));
        files.add("tutorial/astray.tur", script("astray", 15, R"(<TutorialElementMask control_path="a.nothing"/>
                                                               <TutorialElementCtrl control_path="b" visible="0"/>)"));

        files.add("tutorial/talk.tur", script("talk", 17, R"(<TutorialElementConversation conv="TUTORIAL_WELCOME"/>
                                                           <TutorialElementCtrl control_path="b" visible="0"/>)"));

        files.add("tutorial/hands.tur", script("hands", 18, R"(<TutorialElementMask control_path="a" arrow_type="1"/>
                                                             <TutorialElementMask control_path="a" arrow_type="2"/>
                                                             <TutorialElementMask control_path="a" arrow_type="3"/>
                                                             <TutorialElementMask control_path="a" arrow_type="4"/>)"));

        files.add("tutorial/eager.tur", script("eager", 19, R"(<TutorialElementCtrl control_path="a" visible="0"/>
                                                             <TutorialElementMask control_path="b"/>)"));
        files.add("tutorial/later.tur", script("later", 20, R"(<TutorialElementMask control_path="b"/>
                                                             <TutorialElementMask control_path="b"/>)"));

        a = load<Button>(R"(<Button id="a" x="100" y="100" width="160" height="52" text="A"/>)");
        b = load<Button>(R"(<Button id="b" x="500" y="100" width="160" height="52" text="B"/>)");
        b->registerEvent(ButtonEvent::BUTTON_CLICKED, &screen(), [this] { ++clicksOnB; });
        IMsgMgr::getInstance()->registerEvent(IMsgMgrEvent::PRE_SEND_MESSAGE, &screen(),
                                              [this](const IMsgMgrEvent& sent) { onSent(sent); });
        masks.initialize();
        TutorialMgr::connectStepWindows();
        EXPECT_TRUE(tutorials.initialize());
    }

    ~TutorialMgrTest() override {
        tutorials.terminate();
        masks.terminate();
        boxes.reset();
        HandlerCombat::getInstance()->setCombatState(HandlerCombat::Paused | HandlerCombat::HeldByTutorial, false);
    }

    void onSent(const IMsgMgrEvent& sent) {
        constexpr size_t kBodyStart = 4;
        if (sent.msgId == MsgAddCourse::ID)
            reported.push_back(static_cast<int16_t>(sent.frame[kBodyStart] | sent.frame[kBodyStart + 1] << 8));
    }

    bool isComplete(int id) const {
        TutorialMgr::TUTORIAL_ITEM_tag item;
        return tutorials.getTutorial(id, item) && item.complete;
    }
    std::string playing() const {
        return tutorials.getCurrentTutorial() ? tutorials.getCurrentTutorial()->getName() : "";
    }
    /// A box of another module, queued behind whatever waits.
    void queueBox(BoxType type = BoxType::EvolveDisplay) {
        boxes.pushMsgbox(type, boxOwner, [this] { return isBoxShown = true; });
    }
    void tapCentre(IWindow& window) { driver.tapAt(CoordinateUtil::getScreenPositionCenter(&window)); }

    MemoryFiles files;
    TutorialMgr& tutorials = *TutorialMgr::getInstance();
    MaskMgr& masks = *MaskMgr::getInstance();
    MsgboxMgr& boxes = *MsgboxMgr::getInstance();
    HandlerCombat& combat = *HandlerCombat::getInstance();
    const ToleratedError unsent{"send message MsgAddCourse failed"};
    IEventDispatcher boxOwner;
    Button* a;
    Button* b;
    int clicksOnB = 0;
    bool isBoxShown = false;
    std::vector<int> reported;
};

TEST_F(TutorialMgrTest, ReadsTheListKeepingTheFirstOfANameOrAnId) {
    EXPECT_EQ(tutorials.getTutorialId("tap_a"), 1);
    EXPECT_EQ(tutorials.getTutorialName(8), "tap_a") << "a repeated name is listed under its new id too";
    EXPECT_EQ(tutorials.getTutorialName(2), "tap_b");
    EXPECT_EQ(tutorials.getTutorialId("twin"), 2) << "listed by its name, though its id names another";
    EXPECT_EQ(tutorials.getTutorialName(7), "");
    EXPECT_EQ(tutorials.getTutorialId("ignored"), 0);
    EXPECT_EQ(tutorials.getTutorialId("rough"), 0) << "an id that is no whole number reads as none";

    TutorialMgr::TUTORIAL_ITEM_tag item;
    ASSERT_TRUE(tutorials.getTutorial(3, item));
    EXPECT_THAT(item.dependents, ElementsAre(4, 5));
    EXPECT_FALSE(item.repeatable);
    ASSERT_TRUE(tutorials.getTutorial(2, item));
    EXPECT_TRUE(item.repeatable) << "an empty trigger attribute counts";
    EXPECT_FALSE(tutorials.getTutorial(77, item));
    EXPECT_FALSE(tutorials.setComplete(77));
}

TEST_F(TutorialMgrTest, PlaysTriggersInTurnAndTheMaskLetsOnlyItsTargetBeTapped) {
    EXPECT_TRUE(tutorials.triggerTutorial("tap_a"));
    EXPECT_TRUE(tutorials.triggerTutorial("tap_#0", "b"));
    queueBox();
    EXPECT_EQ(playing(), "") << "a tutorial starts at the next update";
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "tap_a");
    EXPECT_TRUE(tutorials.isTutorialRunning());
    ASSERT_TRUE(masks.getCurrentMask());
    const auto& step =
        dynamic_cast<const TutorialElementMask&>(*tutorials.getCurrentTutorial()->getElementFromIndex(0));
    ASSERT_TRUE(step.getHand());
    EXPECT_TRUE(step.getHand()->isVisible()) << "shown as its action starts";

    tapCentre(*b);
    driver.wait(0.1f);
    EXPECT_EQ(clicksOnB, 0) << "the mask takes a tap beside its hole";
    EXPECT_EQ(playing(), "tap_a");

    EXPECT_TRUE(driver.tap("a"));
    EXPECT_TRUE(isComplete(1));
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "tap_b") << "the second waited for the first";
    EXPECT_FALSE(isBoxShown);
    EXPECT_TRUE(driver.tap("b"));
    driver.wait(0.1f);
    EXPECT_TRUE(isBoxShown) << "the box behind them shows once both have ended";
    EXPECT_FALSE(tutorials.isTutorialRunning());
    EXPECT_THAT(reported, ElementsAre(1, 6, 2)) << "with the tutorial that depends on the first";
}

TEST_F(TutorialMgrTest, ACompletedTutorialPlaysAgainOnlyWhenRepeatable) {
    HandlerTutorialEvent list;
    list.courseIds = {1, 2, 99};
    tutorials.onTutorialListUpdate(list);
    EXPECT_TRUE(isComplete(1) && isComplete(2));

    tutorials.triggerTutorial("tap_a");
    tutorials.triggerTutorial("unlisted");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(boxes.isMsgBoxMgrEmpty()) << "refused entries leave the queue";

    tutorials.triggerTutorial("tap_b");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "tap_b");
}

TEST_F(TutorialMgrTest, StepsThatEndAtOnceFollowEachOtherAndTheScriptEndsSafely) {
    b->setVisible(false);
    b->setEnabled(false);
    tutorials.triggerTutorial("quick");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(b->isVisible() && b->isEnabled());
    EXPECT_TRUE(isComplete(3));
    EXPECT_TRUE(isComplete(4) && isComplete(5)) << "its dependents are recorded with it";
    EXPECT_THAT(reported, ElementsAre(3, 4, 5));
    EXPECT_EQ(tutorials.getPendingName(), "");
}

TEST_F(TutorialMgrTest, AnUnmetDependencyPlaysButIsNotRecordedAndItsNameWaits) {
    tutorials.triggerTutorial("after_a");
    driver.wait(0.1f);
    EXPECT_FALSE(isComplete(6));
    EXPECT_THAT(reported, IsEmpty());
    {
        const ExpectedError duplicate("duplicate request tutorial: after_a");
        tutorials.triggerTutorial("after_a");
        driver.wait(0.1f);
    }
    tutorials.triggerTutorial("quick");
    tutorials.triggerTutorial("after_a");
    driver.wait(0.1f);
    EXPECT_EQ(tutorials.getPendingName(), "after_a") << "accepted again once another was";
}

TEST_F(TutorialMgrTest, TheOneTutorialThatTheHostHearsOf) {
    LocalMessageBridge::install();
    RecordingHost host;
    std::vector<int> told;
    ISystemUtil::getInstance()->registerEvent(ISystemUtilEvent::SEND_MESSAGE, &screen(),
                                              [&](const ISystemUtilEvent& sent) { told.push_back(sent.msgId); });
    tutorials.triggerTutorial("quick");
    tutorials.triggerTutorial("host");
    driver.wait(0.1f);
    EXPECT_TRUE(isComplete(1072));
    EXPECT_THAT(told, ElementsAre(MsgLocAction::ID)) << "for that one only";
    EXPECT_EQ(host.frames.size(), 1);
}

TEST_F(TutorialMgrTest, SkippingRecordsTheTutorialAndUndoesWhatItHeld) {
    queueBox(BoxType::LevelUp);
    tutorials.triggerTutorial("locks");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "");
    boxes.next(boxOwner);
    driver.wait(0.1f);
    ASSERT_EQ(playing(), "locks");
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused));
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::HeldByTutorial));
    EXPECT_TRUE(ui().hasSystemState(SYSTEM_STATE_NO_DRAG));
    const auto& step =
        dynamic_cast<const TutorialElementMask&>(*tutorials.getCurrentTutorial()->getElementFromIndex(3));
    ASSERT_TRUE(step.getHand());

    isBoxShown = false;
    queueBox();
    tutorials.end();
    EXPECT_FALSE(tutorials.isTutorialRunning());
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_EQ(masks.findMask(IMask::MASK_TYPE::Rect)->getParent(), nullptr);
    EXPECT_TRUE(isComplete(12));
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused)) << "the step that resumes was skipped";
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::HeldByTutorial));
    EXPECT_FALSE(ui().hasSystemState(SYSTEM_STATE_NO_DRAG));
    EXPECT_TRUE(isBoxShown);
    driver.wait(0.1f);
    EXPECT_EQ(screen().getChildren().size(), 2) << "no hand is left on any layer";
    EXPECT_THAT(ui().getParticleScreen()->getChildren(), IsEmpty());

    tutorials.end();
    EXPECT_THAT(reported, ElementsAre(12));
}

TEST_F(TutorialMgrTest, OnlyAScriptEndedBeforeItsLastStepLetsGoOfTheBattle) {
    files.add("tutorial/lost.tur", script("lost", 11, R"(<TutorialElementGameState game_state="1"/>
                                                         <TutorialElementGameState game_state="11"/>
                                                         <TutorialElementGameState game_state="6"/>)"));
    tutorials.triggerTutorial("lost");
    driver.wait(0.1f);
    EXPECT_TRUE(isComplete(11));
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused)) << "played to its end: left as its steps left it";
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::HeldByTutorial));
    EXPECT_FALSE(ui().hasSystemState(SYSTEM_STATE_NO_DRAG)) << "scrolling is let go whatever the end";

    combat.setCombatState(HandlerCombat::Paused | HandlerCombat::HeldByTutorial, false);
    tutorials.triggerTutorial("locks");
    driver.wait(0.1f);
    ASSERT_EQ(playing(), "locks");
    EXPECT_TRUE(combat.checkCombatState(HandlerCombat::Paused));
    {
        const ExpectedError broken("break tutorial: locks break by tap_a");
        tutorials.doTriggerTutorial("tap_a");
        driver.wait(0.1f);
    }
    EXPECT_EQ(playing(), "tap_a");
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::Paused)) << "broken off before its resuming step";
    EXPECT_FALSE(combat.checkCombatState(HandlerCombat::HeldByTutorial));
}

TEST_F(TutorialMgrTest, SkippingADialogStepEndsTheTutorialThere) {
    UiParser::getInstance()->addParser<PanelParserTemplate<PanelBubble>>();
    UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
    ASSERT_TRUE(PanelTutorial::initialize());
    tutorials.triggerTutorial("talk");
    driver.wait(0.1f);
    PanelTutorial* panel = PanelTutorial::findInstance();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(ui().isModalWindowShowing(panel));
    tutorials.end();
    EXPECT_FALSE(ui().isModalWindowShowing(panel));
    EXPECT_TRUE(isComplete(17));
    EXPECT_TRUE(b->isVisible()) << "the steps after it are not played";
    PanelTutorial::terminate();
}

TEST_F(TutorialMgrTest, ATutorialStartedAtOnceMovesOnlyItsOwnQueueEntry) {
    queueBox(BoxType::LevelUp);
    tutorials.triggerTutorial("tap_b");
    tutorials.doTriggerTutorial("quick"); // As in a fight of the player's own.
    driver.wait(0.1f);
    EXPECT_TRUE(isComplete(3));
    EXPECT_TRUE(boxes.hasMsgBoxByType(BoxType::LevelUp)) << "another's box is still showing";
    EXPECT_EQ(playing(), "");

    boxes.next(boxOwner);
    driver.wait(0.1f);
    ASSERT_EQ(playing(), "tap_b");
    isBoxShown = false;
    queueBox();
    tutorials.doTriggerTutorial("after_a"); // It breaks in on the step that waits for a tap.
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(isBoxShown) << "the entry of the tutorial that was broken off is released by the one that broke it";
}

TEST_F(TutorialMgrTest, TouchesWaitForTheDelayOrForTheScriptsEnd) {
    tutorials.triggerTutorial("wait");
    driver.wait(0.1f);
    EXPECT_TRUE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED));
    driver.wait(1.3f);
    EXPECT_TRUE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED));
    EXPECT_TRUE(b->isVisible());
    driver.wait(0.2f);
    EXPECT_FALSE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED));
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(isComplete(13));

    tutorials.triggerTutorial("stuck");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "stuck");
    EXPECT_TRUE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED)) << "no number is no delay";
    tutorials.end();
    EXPECT_FALSE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED));
}

TEST_F(TutorialMgrTest, ASkippedStepThatEndsByItselfNoLongerCountsAsRunning) {
    tutorials.triggerTutorial("wait");
    driver.wait(0.1f);
    ASSERT_EQ(playing(), "wait");
    ASSERT_TRUE(tutorials.isTutorialRunning());
    tutorials.end();
    EXPECT_FALSE(tutorials.isTutorialRunning()) << "the back key is taken again from the skip on";
    tutorials.end();
    driver.wait(1.6f);
    EXPECT_FALSE(tutorials.isTutorialRunning());
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(isComplete(13));
    EXPECT_THAT(reported, ElementsAre(13)) << "a second skip while the step ends changes nothing";
}

TEST_F(TutorialMgrTest, ATutorialThatBreaksInStopsTheStepsOfTheOneBefore) {
    tutorials.triggerTutorial("wait");
    driver.wait(0.1f);
    {
        const ExpectedError broken("break tutorial: wait break by tap_a");
        tutorials.doTriggerTutorial("tap_a");
        driver.wait(0.1f);
    }
    EXPECT_EQ(playing(), "tap_a");
    EXPECT_FALSE(ui().hasSystemState(SYSTEM_STATE_TOUCH_DISABLED));
    driver.wait(1.6f);
    EXPECT_TRUE(b->isVisible()) << "the rest of the first is never played";
    EXPECT_EQ(playing(), "tap_a");
    EXPECT_FALSE(isComplete(13));
    EXPECT_TRUE(driver.tap("a"));
    EXPECT_TRUE(isComplete(1));
}

TEST_F(TutorialMgrTest, AScriptThatIsMissingReleasesTheQueue) {
    {
        const ExpectedError error("load tutorial file failed tutorial/lost.tur");
        const ExpectedError unread("read file failed tutorial/lost.tur");
        tutorials.triggerTutorial("lost");
        queueBox();
        driver.wait(0.1f);
    }
    EXPECT_TRUE(isBoxShown);
    EXPECT_EQ(tutorials.getPendingName(), "");
    EXPECT_FALSE(isComplete(11));
}

TEST_F(TutorialMgrTest, AMaskWithoutItsTargetIsPassedOver) {
    {
        const ExpectedError error("Can not find window, path = a.nothing");
        tutorials.triggerTutorial("astray");
        driver.wait(0.1f);
    }
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_THAT(ui().getParticleScreen()->getChildren(), IsEmpty());
    EXPECT_FALSE(b->isVisible());
    EXPECT_TRUE(isComplete(15));
}

TEST_F(TutorialMgrTest, AStepWithAnEmptyPathNamesNoWindowAndIsPassedOver) {
    // Read as a path, it would name a whole layer: a mask there takes every tap, a ctrl step hides the layer.
    files.add("tutorial/lost.tur", script("lost", 11, R"(<TutorialElementMask arrow_type="2"/>
                                                         <TutorialElementCtrl/>)"));
    {
        const ExpectedError error("Can not find window, path = ");
        tutorials.triggerTutorial("lost");
        driver.wait(0.1f);
        EXPECT_EQ(error.count(), 2);
    }
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_THAT(ui().getParticleScreen()->getChildren(), IsEmpty());
    EXPECT_TRUE(ui().getModalScreen()->isVisible());
    EXPECT_TRUE(ui().getModalScreen()->isEnabled());
    EXPECT_TRUE(isComplete(11));
    EXPECT_TRUE(driver.tap("b"));
    EXPECT_EQ(clicksOnB, 1);
}

TEST_F(TutorialMgrTest, ARestartForgetsWhatWasCompleteAndWhatPlays) {
    tutorials.triggerTutorial("tap_a");
    driver.wait(0.1f);
    tutorials.setComplete(3);
    tutorials.reset();
    EXPECT_EQ(playing(), "");
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_FALSE(isComplete(3));
    EXPECT_FALSE(tutorials.saveCompleteListToCache()) << "there is no player to keep it for";
    EXPECT_FALSE(tutorials.loadCompleteListFromCache());
}

TEST_F(TutorialMgrTest, ARequestOvertakenBeforeItsStartIsLeftOut) {
    // As the first round of a fight raises two tutorials at once: the later one plays, and only once.
    tutorials.doTriggerTutorial("eager");
    tutorials.doTriggerTutorial("later");
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "later");
    EXPECT_TRUE(a->isVisible()) << "the one overtaken never began";
    for (int step = 0; step < 2; ++step) {
        EXPECT_TRUE(driver.tap("b"));
        driver.wait(0.1f);
    }
    EXPECT_TRUE(isComplete(20));
    EXPECT_FALSE(tutorials.isTutorialRunning());

    // A restart in the frame in which a tutorial was accepted.
    tutorials.doTriggerTutorial("eager");
    tutorials.reset();
    driver.wait(0.1f);
    EXPECT_EQ(playing(), "");
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
}

TEST_F(TutorialMgrTest, EachArrowTurnsTheHandTowardsTheHole) {
    a->setPosition({400, 280, 0});
    tutorials.triggerTutorial("hands");
    const char* arrows[] = {"up", "down", "left", "right"};
    for (const char* arrow : arrows) {
        SCOPED_TRACE(arrow);
        driver.wait(0.5f);
        const auto* step = dynamic_cast<const TutorialElementMask*>(
            tutorials.getCurrentTutorial()->getElementFromIndex(tutorials.getElementIndex() - 1));
        ASSERT_TRUE(step && step->getHand());
        EXPECT_TRUE(step->getHand()->isVisible());
        shot(arrow);
        EXPECT_TRUE(driver.tap("a"));
    }
    EXPECT_TRUE(isComplete(18));
}

TEST(TutorialElementMask, PutsTheHandBesideTheHole) {
    using Arrow = TutorialMaskData::ARROW_TYPE;
    const Vector3 centre{400, 300, 0};
    const Vector3 hole{80, 100, 0};
    const Vector3 hand{120, 136, 0};
    EXPECT_EQ(TutorialElementMask::getHandPosition(Arrow::Down, centre, hole, hand),
              (Vector3{400 - 60 - 6, 300 - 68 - 70 - 30, 0}));
    EXPECT_EQ(TutorialElementMask::getHandPosition(Arrow::Up, centre, hole, hand),
              (Vector3{400 - 60 + 7, 300 - 68 + 30 + 30, 0}));
    EXPECT_EQ(TutorialElementMask::getHandPosition(Arrow::Left, centre, hole, hand),
              (Vector3{400 - 60 + 30 + 24, 300 - 68 + 8, 0}));
    EXPECT_EQ(TutorialElementMask::getHandPosition(Arrow::Right, centre, hole, hand),
              (Vector3{400 - 60 - 70 - 24, 300 - 68 + 7, 0}));
}

} // namespace
} // namespace qf
