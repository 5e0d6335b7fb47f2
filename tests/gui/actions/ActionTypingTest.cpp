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
    typing.setPause({{2, 2}, {9, 100}});
    typing.start();
    std::vector<int> shown;
    while (typing.isRunning()) {
        typing.systemUpdate(1);
        shown.push_back(label.getNumCharToRender());
    }
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 2, 2, 3, 4, 5));
}

TEST_F(ActionTypingTest, EndsAfterTheLastCharacterThatIsDrawn) {
    for (const char* text : {"", "Incomprehensibilities", R"(<font color="cs_gold">Gold</font>)"}) {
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

} // namespace
} // namespace qf
