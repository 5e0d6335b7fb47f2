/*
 * Steps a typing action by hand with an interval of one second per character and reads back how
 * many characters its label may draw. Time only moves through systemUpdate, so the counts are
 * exact.
 */
#include "gui/actions/ActionTyping.h"

#include "gui/controls/RichLabel.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

using ActionTypingTest = GuiTest;

TEST_F(ActionTypingTest, RevealsAtItsPaceAndPauses) {
    RichLabel label;
    label.setText("Quill");
    ActionTyping typing(&label, 1);
    // The pause at 2 holds that count for two further steps, and the one at 9 is never reached in
    // a text of five. The first step still shows 0, so the whole text takes 5 + 2 + 1 = 8 updates.
    typing.setPause({{2, 2}, {9, 100}});
    typing.start();
    EXPECT_FALSE(typing.isSteady());
    std::vector<int> shown;
    while (typing.isRunning()) {
        typing.systemUpdate(1);
        shown.push_back(label.getNumCharToRender());
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 2, 2, 3, 4, 5));
}

TEST_F(ActionTypingTest, EndsAfterTheLastCharacterThatIsDrawn) {
    for (const char* text : {"Incomprehensibilities", R"(<font color="cs_gold">Gold</font>)"}) {
        RichLabel label;
        label.setSize(80, 200, 0);
        label.setTextStyle(TextStyle::Wrap, true);
        label.setText(text);
        ActionTyping typing(&label, 1);
        typing.start();
        typing.systemUpdate(static_cast<float>(label.getNumElements()) + 0.5f);
        EXPECT_FALSE(typing.isRunning()) << text;
        EXPECT_EQ(label.getNumCharToRender(), label.getNumElements()) << text;
    }
}

TEST_F(ActionTypingTest, AnEmptyLabelKeepsTypingUntilItIsStopped) {
    RichLabel label;
    ActionTyping typing(&label, 1);
    typing.start();
    for (int step = 0; step < 5; ++step)
        typing.systemUpdate(1);
    EXPECT_TRUE(typing.isRunning());
    EXPECT_TRUE(typing.isSteady()) << "it will not end by itself";
    EXPECT_EQ(label.getNumCharToRender(), 0);
}

} // namespace
} // namespace qf
