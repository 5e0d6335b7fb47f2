/*
 * Checks the panel that plays one tutorial step at a time, through its widgets and through
 * simulated taps and time. A step is set up first and then shown with a callback that must come
 * once when the step ends. What ends it depends on the step: a timer or a tap for plain ones, a
 * tap on the target for those that have one, or any tap where the step allows it. The remaining
 * tests cover where the panel and its texts stand, the portraits, and the bubble that grows with
 * its text.
 */
#include "game/tutorial/view/PanelTutorial.h"

#include "game/cards/view/PictureCard.h"
#include "game/role/model/HandlerRole.h"
#include "game/tutorial/model/PortraitConfig.h"
#include "game/tutorial/view/PanelBubble.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/controls/ToggleButton.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "gui/layout/PanelParser.h"
#include "gui/style/PieceInfo.h"
#include "tests/gui/GuiTest.h"
#include "tests/support/MemoryFiles.h"

namespace qf {
namespace {

using Conversation = TutorialConversationData;
using Type = Conversation::CONVERSATION_TYPE;
using Dialog = Conversation::DIALOG_TYPE;

// Holds the panel, a button for steps to point at, and a count of ended steps. The two parsers are
// added before the panel is initialized, because its layout contains a bubble and picture cards.
class PanelTutorialTest : public GuiTest {
protected:
    PanelTutorialTest() {
        UiParser::getInstance()->addParser<PanelParserTemplate<PanelBubble>>();
        UiParser::getInstance()->addParser<PictureMaskParserTemplate<PictureCard>>();
        EXPECT_TRUE(PanelTutorial::initialize());
        target = load<Button>(R"(<Button id="target" x="100" y="100" width="160" height="52"/>)");
    }
    ~PanelTutorialTest() override { PanelTutorial::terminate(); }

    PanelTutorial& panel() { return *PanelTutorial::getInstance(); }

    // Sets the step up before showing it, the order the panel expects. Each end adds one to the
    // count, so a step that ended twice would be noticed.
    void play(const Conversation& step) {
        panel().setupUi(&step);
        panel().show({&screen(), [this] { ++ends; }});
    }
    // A panel on the screen and one on the modal layer both have a parent, so this one test serves
    // for either.
    bool isShown() { return panel().getParent() != nullptr; }
    std::string text(std::string_view path) { return panel().bind<RichLabel>(path)->getShownText(); }

    Button* target;
    int ends = 0;
};

TEST_F(PanelTutorialTest, APlainStepGoesOnByItselfSoonerOutsideTheDialogBox) {
    // The dialog box gives the reader 15 seconds; a bubble or no frame at all gives 6.
    const std::pair<Dialog, int> cases[] = {{Dialog::Normal, 15}, {Dialog::BubbleDown, 6}, {Dialog::None, 6}};
    for (const auto& [dialog, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(dialog));
        ends = 0;
        play({.type = Type::Left, .text = "Hello", .dialogType = dialog});
        EXPECT_EQ(panel().getAutoContinueCount(), seconds);
        EXPECT_TRUE(ui().isModalWindowShowing(&panel()));
        // Stopping half a second short leaves the count at 1 with the step still open. The next
        // full second crosses the last tick, and the two after that show that the timer has
        // stopped.
        driver.wait(static_cast<float>(seconds) - 0.5f);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(panel().getAutoContinueCount(), 1);
        driver.wait(1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(isShown());
        driver.wait(2);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(PanelTutorialTest, TheFirstTapCompletesTheTypingAndTheNextEndsTheStep) {
    play({.type = Type::Left, .text = "A sentence that takes a while to type out."});
    driver.wait(0.3f);
    // After 0.3 seconds the typing must have begun but not finished. A number between 0 and 20
    // shows this without fixing the typing speed, as the sentence is longer than that.
    auto* content = panel().bind<RichLabel>("m_PanelNormalContent/m_LblContentLeft");
    EXPECT_GT(content->getNumCharToRender(), 0);
    EXPECT_LT(content->getNumCharToRender(), 20);

    driver.tapAt({480, 300, 0});
    // The first tap only uncovers the whole text. A reader who taps to hurry the typing must not
    // lose the step with it.
    EXPECT_EQ(content->getNumCharToRender(), RichLabel::kAllCharacters);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(isShown());

    driver.tapAt({480, 300, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(isShown());
}

TEST_F(PanelTutorialTest, ATargetStepWaitsForTheTargetAndWakesTheSkipButtonAfterACountdown) {
    // No text and no size are given, so nothing is typed and the hole takes the size of the target
    // itself.
    play({.type = Type::Right, .controlPath = "target"});
    ASSERT_TRUE(panel().hasTarget());
    // The target is on the plain screen, so the panel becomes a child of the screen and not a
    // modal window.
    EXPECT_EQ(panel().getParent(), &screen());
    EXPECT_EQ(panel().getHoleSize(), target->getSize());
    EXPECT_EQ(CoordinateUtil::getScreenPositionCenter(panel().bind<IWindow>("m_PanelIndicate")),
              CoordinateUtil::getScreenPositionCenter(target));

    auto* skip = panel().bind<Button>("m_PanelSkipRight/m_BtnSkip");
    // The first reading is taken before any tick and the others after one tick each, which makes
    // six texts for five ticks.
    std::vector<std::string> counts{text("m_PanelSkipRight/m_RLCountDown")};
    // The half second puts every later reading midway between two ticks, so small differences in
    // time can't move a reading across one.
    driver.wait(0.5f); // Between two ticks.
    for (int second = 0; second < PanelTutorial::kSkipCountdownTicks; ++second) {
        // Checked before each tick, so the button has to stay off right up to the last one.
        EXPECT_FALSE(skip->isEnabled());
        driver.wait(1);
        counts.push_back(text("m_PanelSkipRight/m_RLCountDown"));
    }
    EXPECT_THAT(counts, testing::ElementsAre("Skip (5)", "Skip (4)", "Skip (3)", "Skip (2)", "Skip (1)", "Skip"));
    EXPECT_TRUE(skip->isEnabled());

    // No timer ends a target step, nor does a tap beside the hole.
    driver.wait(20);
    driver.tapAt({600, 400, 0});
    driver.wait(0.1f);
    EXPECT_EQ(ends, 0);

    EXPECT_TRUE(driver.tap("target"));
    driver.wait(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(isShown());
}

// The hand shows with its animation's first frame, and a hand without one stays hidden.
TEST_F(PanelTutorialTest, TheHandShowsWithItsAnimation) {
    auto* hand = panel().bind<Picture>("m_PanelIndicate/m_PicHand");
    // Kept so that the first round can put it back after the test has changed it.
    const std::string animation = hand->getActionId();
    for (const bool isAnimated : {true, false}) {
        SCOPED_TRACE(isAnimated);
        hand->setActionId(isAnimated ? animation : "");
        play({.type = Type::Right, .controlPath = "target"});
        // Hidden at first even with an animation, since there is no frame to draw until time has
        // passed.
        EXPECT_FALSE(hand->isVisible());
        driver.wait(0.5f);
        EXPECT_EQ(hand->isVisible(), isAnimated);
        // Takes the panel down, so that the second round shows the hand afresh and does not find
        // it as the first round left it.
        panel().reset();
    }
}

TEST_F(PanelTutorialTest, TheSkipButtonTakesItselfAwayWhenPressed) {
    play({.type = Type::Left, .controlPath = "target"});
    auto* group = panel().bind<IWindow>("m_PanelSkipLeft");
    // Half a second past the last tick the button is awake; a tap before that would meet a
    // disabled button.
    driver.wait(PanelTutorial::kSkipCountdownTicks + 0.5f);
    ASSERT_TRUE(driver.tap("m_PanelSkipLeft/m_BtnSkip"));
    driver.wait(0.1f);
    // The whole group goes, not just the button, and the count is set to 0 with it.
    EXPECT_FALSE(group->isVisible());
    EXPECT_EQ(panel().getSkipCount(), 0);
}

TEST_F(PanelTutorialTest, ClickAnywhereEndsATargetStepOnAnyTap) {
    play({.type = Type::Left, .controlPath = "target", .size = {300, 100, 0}, .clickAnywhereToContinue = true});
    // The step's own size wins over the button's 160 by 52.
    EXPECT_EQ(panel().getHoleSize(), (Vector3{300, 100, 0}));
    EXPECT_TRUE(panel().bind<IWindow>("m_PanelSkipLeft")->isVisible());
    // The hole is centred on the button at (180, 126) and reaches to x 330 and y 176, so this tap
    // is well outside it and still ends the step.
    driver.tapAt({600, 400, 0});
    EXPECT_EQ(ends, 1);
}

TEST_F(PanelTutorialTest, ATargetInABoxGetsThePanelOnTheModalLayer) {
    Panel box;
    box.setId("box");
    box.setSize({400, 300, 0});
    Button* inBox = box.createChild<Button>();
    inBox->setId("ok");
    inBox->setSize({100, 50, 0});
    ui().showModalWindow(&box, MODAL_PLAIN);

    // The path names the box and then the button in it, divided by a dot.
    play({.type = Type::Left, .controlPath = "box.ok"});
    ASSERT_TRUE(panel().hasTarget());
    // A panel on the screen would lie beneath the box, so it has to be the topmost modal window.
    // Its end then closes the panel alone.
    EXPECT_EQ(ui().getModalScreen()->getTopModalWindow(), &panel());
    driver.tapAt(CoordinateUtil::getScreenPositionCenter(inBox));
    driver.wait(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(ui().isModalWindowShowing(&panel()));
    EXPECT_TRUE(ui().isModalWindowShowing(&box));
    // The box is a local, so it is taken off the modal layer before it goes out of scope.
    ui().closeModalWindow(&box);
}

TEST_F(PanelTutorialTest, ATipAtItsPlaceAndATextOnTheTargetStandWhereTheStepSays) {
    play({.type = Type::Tip,
          .text = "Look here.",
          .useAbsPos = true,
          .position = {480, 120, 0},
          .size = {560, 60, 0},
          .dialogType = Dialog::None});
    auto* tips = panel().bind<RichLabel>("m_RLTips");
    EXPECT_TRUE(tips->isVisible());
    // The step's position is the centre of the text: 480 - 560 / 2 = 200 across and 120 - 60 / 2 =
    // 90 down.
    EXPECT_EQ(tips->getPosition(), (Vector3{200, 90, 0}));
    EXPECT_EQ(tips->getSize(), (Vector3{560, 60, 0}));
    // In a tip the position only places the text. In other steps it is used to look for a target.
    EXPECT_FALSE(panel().hasTarget());
    EXPECT_FALSE(panel().bind<IWindow>("m_PicMask")->isVisible()) << "the tip leaves the world undimmed";
    driver.tapAt({700, 500, 0});
    EXPECT_EQ(ends, 1) << "a tip is not typed, so the first tap ends it";

    // Here the text follows the target and takes over both its centre and its size.
    play({.type = Type::Left, .text = "On it", .controlPath = "target", .dialogType = Dialog::CenterText});
    auto* onTarget = panel().bind<RichLabel>("m_LblCenterText");
    EXPECT_TRUE(onTarget->isVisible());
    EXPECT_EQ(CoordinateUtil::getScreenPositionCenter(onTarget), CoordinateUtil::getScreenPositionCenter(target));
    EXPECT_EQ(onTarget->getSize(), target->getSize());
}

TEST_F(PanelTutorialTest, ATargetFoundByItsPlaceOrByItsCheckEndsTheStep) {
    const Vector3 centre = CoordinateUtil::getScreenPositionCenter(target);
    // With no path given, the panel takes the control that it finds at this point, so the button's
    // centre leads to the button.
    play({.type = Type::Left, .useAbsPos = true, .position = centre});
    ASSERT_TRUE(panel().hasTarget());
    EXPECT_EQ(CoordinateUtil::getScreenPositionCenter(panel().bind<IWindow>("m_PanelIndicate")), centre);
    EXPECT_TRUE(driver.tap("target"));
    EXPECT_EQ(ends, 1);

    load<ToggleButton>(R"(<ToggleButton id="toggle" x="400" y="300" width="120" height="40"/>)");
    play({.type = Type::Left, .controlPath = "toggle"});
    ASSERT_TRUE(panel().hasTarget());
    EXPECT_TRUE(driver.tap("toggle"));
    // The count runs on from the first step, so 2 means that the second step ended once.
    EXPECT_EQ(ends, 2) << "a toggle tells of its tap by its change";
}

TEST_F(PanelTutorialTest, PortraitsOfThePlayerShowTheirNameAndTheGuideOfTheirGender) {
    MemoryFiles files{{"configs/Portrait.xml", R"(<PortraitList>
        <Portrait id="1" type="1" piece_id="icon_star"/>
        <Portrait id="7" type="1" piece_id="icon_coin" name="PORTRAIT_CAPTAIN" right="1"/>
        </PortraitList>)"}};
    PortraitConfig& portraits = *PortraitConfig::getInstance();
    // The configuration is already loaded, so it is dropped first and read again from the files
    // above.
    portraits.terminate();
    ASSERT_TRUE(portraits.initialize());
    RoleProfile::Profile& profile = HandlerRole::getInstance()->editProfile();
    // The angle brackets must come out as typed. A name that was read as markup would lose them.
    profile.name = "Ann <b>";
    auto* left = panel().bind<PictureCard>("m_PanelNormalContent/m_PicLeft");
    auto* right = panel().bind<PictureCard>("m_PanelNormalContent/m_PicRight");

    struct Case {
        GENDER gender;
        const char* guide;
    };
    // Portrait 1 is the player's: its picture comes from the gender and its name from the profile,
    // not from the piece in the list. Portrait 7 is an ordinary one, whose name is a text key that
    // gets translated.
    for (const Case& test : {Case{GENDER::Female, "guide_avatar_01"}, Case{GENDER::Male, "guide_avatar_02"}}) {
        profile.gender = test.gender;
        play({.type = Type::Both, .left = 1, .right = 7, .text = "Hi"});
        EXPECT_EQ(left->getPieceInfo()->getId(), test.guide);
        EXPECT_EQ(text("m_PanelNormalContent/m_LblNameLeft"), "Ann <b>");
        EXPECT_EQ(text("m_PanelNormalContent/m_LblNameRight"), "Captain Brand");
        panel().reset();
    }
    // A portrait with the right flag is shown as it is on the left only; one without it on the right only.
    EXPECT_EQ(left->getRotation().y, std::numbers::pi_v<float>);
    EXPECT_EQ(right->getRotation().y, std::numbers::pi_v<float>);
    // The same two portraits change sides, and now neither needs turning. The angle must be set
    // back to 0, since the pictures are still turned from the loop.
    play({.type = Type::Both, .left = 7, .right = 1});
    EXPECT_EQ(left->getRotation().y, 0);
    EXPECT_EQ(right->getRotation().y, 0);

    profile = {};
    portraits.terminate();
    portraits.initialize();
}

TEST_F(PanelTutorialTest, ABubbleGrowsUpwardsForALongTextAndOnlyTwoShapesTakeText) {
    auto& bubble = *panel().bind<PanelBubble>("m_PanelBubble");
    auto* down = bubble.bind<Picture>("m_PicDown");
    // The layout's own measures are taken before any text is set, as everything below is compared
    // with them.
    const Vector3 position = down->getPosition();
    const Vector3 size = down->getSize();

    RichLabel* label = bubble.setText("Short.", PanelBubble::DIALOG_TYPE::BubbleDown);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(down->getPosition(), position);
    EXPECT_EQ(down->getSize(), size);
    // A short text fills one line, so its height serves as the height of a line.
    const float lineHeight = label->getTextSize().y;
    const Vector3 labelSize = label->getSize();

    label = bubble.setText("A long text. A long text. A long text. A long text. A long text. A long text. A long "
                           "text. A long text. A long text. A long text.",
                           PanelBubble::DIALOG_TYPE::BubbleDown);
    // The text must need over a line more than the label offers, or the growth measured below
    // would prove little.
    ASSERT_GT(label->getTextSize().y, labelSize.y + lineHeight);
    // The growth is what the text needs beyond the label. If that is 60, the bubble gets 60 taller
    // and its top moves 60 up, so the lower edge, with the tip that points at something, stays in
    // place.
    const float growth = label->getTextSize().y - labelSize.y;
    EXPECT_EQ(down->getSize().y, size.y + growth);
    EXPECT_EQ(down->getPosition().y, position.y - growth);
    EXPECT_EQ(label->getSize().y, labelSize.y + growth);

    // The other two shapes leave everything as it was.
    for (const auto type : {PanelBubble::DIALOG_TYPE::BubbleUp, PanelBubble::DIALOG_TYPE::BubbleRight}) {
        // Null tells the caller that there is no label, so the result has to be checked before it
        // is used.
        EXPECT_EQ(bubble.setText("Other", type), nullptr);
        EXPECT_TRUE(down->isVisible());
        EXPECT_FALSE(bubble.bind<Picture>("m_PicUp")->isVisible());
        EXPECT_THAT(label->getShownText(), testing::StartsWith("A long text."));
    }
    // Setting a text in one shape hides the other.
    bubble.setText("Short.", PanelBubble::DIALOG_TYPE::BubbleLeft);
    EXPECT_FALSE(down->isVisible());
    // The bubble comes back at its first size after the long text, so each text is measured
    // against the layout's size and growth does not add up from one text to the next.
    EXPECT_EQ(bubble.setText("Short.", PanelBubble::DIALOG_TYPE::BubbleDown), label);
    EXPECT_EQ(down->getSize(), size);
}

} // namespace
} // namespace qf
