#include "base/StringBuilder.h"
#include "gui/core/CoordinateUtil.h"
#include "tests/gui/GuiTest.h"
#include "tests/journeys/LayoutChecks.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// On a device wider than the design area, as a phone's is.
class BareStripsTest : public GuiTest {
protected:
    BareStripsTest() : GuiTest({1138, 640}) {}

    std::vector<std::string> stripsOf(std::string_view shade) {
        if (IWindow* old = screen().findChildById("box"))
            screen().removeChild(old);
        load(formatText(R"(<Panel id="box" width="960" height="640">#0</Panel>)", shade));
        // The design area stands in the middle of the screen, as a screen's does.
        IWindow* box = get("box");
        CoordinateUtil::centerWindow(box);
        driver.frame();
        return layout_checks::findBareStrips(screen());
    }
};

TEST_F(BareStripsTest, AShadeAsTallAsTheScreenMustReachBothOfItsSides) {
    // A shade of the design area's width, as a reveal's dimming once stood, leaves the sides of a wider screen bright.
    EXPECT_THAT(stripsOf(R"(<Panel id="shade" width="960" height="640" style="cs_White"/>)"),
                ElementsAre(HasSubstr("box.shade shades the screen but leaves 89 of its")));
    EXPECT_THAT(stripsOf(R"(<Panel id="shade" x="-480" width="1920" height="640" style="cs_White"/>)"), IsEmpty());
    // A panel of colour that is not as tall as the screen is no shade.
    EXPECT_THAT(stripsOf(R"(<Panel id="band" y="200" width="960" height="200" style="cs_White"/>)"), IsEmpty());
}

} // namespace
} // namespace qf
