#include "base/StringBuilder.h"
#include "gui/controls/RichLabel.h"
#include "tests/gui/GuiTest.h"
#include "tests/journeys/LayoutChecks.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The window state that the look "hidden" gives.
constexpr std::string_view kHidden = R"(window_state="8324")";

/// One text, of a font size, in a panel of a scale, as a card's figure stands in a card that a layout shrinks.
class SmallFiguresTest : public GuiTest {
protected:
    std::vector<std::string> figuresOf(std::string_view text, int fontSize, std::string_view scale,
                                       std::string_view more = {}) {
        if (IWindow* old = screen().findChildById("card"))
            screen().removeChild(old);
        load(formatText(R"(<Panel id="card" x="200" y="200" width="192" height="256"><scale x="#0" y="#0" z="1"/>
            <RichLabel id="figure" width="120" height="30" #2><font_size value="#1"/></RichLabel></Panel>)",
                        scale, fontSize, more));
        get<RichLabel>("card/figure")->setText(text);
        driver.frame();
        return layout_checks::findSmallFigures(screen());
    }
};

TEST_F(SmallFiguresTest, AFigureIsJudgedAtTheSizeItIsDrawn) {
    EXPECT_THAT(figuresOf("845", 18, "1"), IsEmpty());
    EXPECT_THAT(figuresOf("845", 18, "0.5"),
                ElementsAre(HasSubstr("card.figure: the figures of \"845\" are drawn at size 9, less than 15")));
    EXPECT_THAT(figuresOf("845", 30, "0.5"), IsEmpty()) << "as large as the least, once shrunk";
    EXPECT_THAT(figuresOf("Lv. 30", 15, "1"), IsEmpty());
    EXPECT_THAT(figuresOf("Lv. 30", 14, "1"), ElementsAre(HasSubstr("are drawn at size 14")));
}

TEST_F(SmallFiguresTest, WordsAndWhatIsNotDrawnAreLeftAlone) {
    EXPECT_THAT(figuresOf("Revive", 9, "1"), IsEmpty());
    EXPECT_THAT(figuresOf("845", 9, "1", kHidden), IsEmpty());
}

} // namespace
} // namespace qf
