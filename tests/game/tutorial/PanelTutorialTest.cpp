#include "game/tutorial/view/PanelTutorial.h"

#include "game/cards/view/PictureCard.h"
#include "game/tutorial/view/PanelBubble.h"
#include "gui/controls/Button.h"
#include "gui/controls/Picture.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/layout/PanelParser.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using Conversation = TutorialConversationData;
using Type = Conversation::CONVERSATION_TYPE;
using Dialog = Conversation::DIALOG_TYPE;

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

    void play(const Conversation& step) {
        panel().setupUi(&step);
        panel().show({&screen(), [this] { ++ends; }});
    }
    bool isShown() { return panel().getParent() != nullptr; }
    std::string text(std::string_view path) { return panel().bind<RichLabel>(path)->getShownText(); }

    Button* target;
    int ends = 0;
};

TEST_F(PanelTutorialTest, APlainStepGoesOnByItselfSoonerOutsideTheDialogBox) {
    const std::pair<Dialog, int> cases[] = {{Dialog::Normal, 15}, {Dialog::BubbleDown, 6}, {Dialog::None, 6}};
    for (const auto& [dialog, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(dialog));
        ends = 0;
        play({.type = Type::Left, .text = "Hello", .dialogType = dialog});
        EXPECT_EQ(panel().getAutoContinueCount(), seconds);
        EXPECT_TRUE(ui().isModalWindowShowing(&panel()));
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
    auto* content = panel().bind<RichLabel>("m_PanelNormalContent/m_LblContentLeft");
    EXPECT_GT(content->getNumCharToRender(), 0);
    EXPECT_LT(content->getNumCharToRender(), 20);

    driver.tapAt({480, 300, 0});
    EXPECT_EQ(content->getNumCharToRender(), RichLabel::kAllCharacters);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(isShown());

    driver.tapAt({480, 300, 0});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(isShown());
}

TEST_F(PanelTutorialTest, ATargetStepWaitsForTheTargetAndWakesTheSkipButtonAfterACountdown) {
    play({.type = Type::Right, .controlPath = "target"});
    ASSERT_TRUE(panel().hasTarget());
    EXPECT_EQ(panel().getParent(), &screen());
    EXPECT_EQ(panel().getHoleSize(), target->getSize());
    EXPECT_EQ(CoordinateUtil::getScreenPositionCenter(panel().bind<IWindow>("m_PanelIndicate")),
              CoordinateUtil::getScreenPositionCenter(target));

    auto* skip = panel().bind<Button>("m_PanelSkipRight/m_BtnSkip");
    std::vector<std::string> counts{text("m_PanelSkipRight/m_RLCountDown")};
    driver.wait(0.5f); // Between two ticks.
    for (int second = 0; second < PanelTutorial::kSkipCountdownTicks; ++second) {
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

TEST_F(PanelTutorialTest, ClickAnywhereEndsATargetStepOnAnyTap) {
    play({.type = Type::Left, .controlPath = "target", .size = {300, 100, 0}, .clickAnywhereToContinue = true});
    EXPECT_EQ(panel().getHoleSize(), (Vector3{300, 100, 0}));
    EXPECT_TRUE(panel().bind<IWindow>("m_PanelSkipLeft")->isVisible());
    driver.tapAt({600, 400, 0});
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace qf
