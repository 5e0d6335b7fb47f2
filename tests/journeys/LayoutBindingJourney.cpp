#include "base/IFileUtil.h"
#include "game/cards/view/MsgBoxArtifactFilterMenu.h"
#include "game/loading/view/LaunchScreens.h"
#include "game/monopoly/view/MsgBoxMonoPolyRank.h"
#include "gui/layout/UiParser.h"
#include "tests/journeys/JourneyTest.h"
#include "tests/support/LogGuard.h"

#include <functional>
#include <memory>
#include <regex>

namespace qf {
namespace {

class LayoutBindingJourney : public JourneyTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }
};

struct MissingControl {
    std::string_view layoutFile;
    std::function<std::unique_ptr<IWindow>()> make;
    std::string_view id;
    std::string source; ///< What the binding log names the caller by.
};

template <class Window>
std::function<std::unique_ptr<IWindow>()> maker() {
    return [] { return std::make_unique<Window>(); };
}

// A control missing from a layout is logged under the module path of the class it is bound for, where that class has
// one, and under our own file name where it has none; the line is the binding call's either way.
TEST_F(LayoutBindingJourney, AMissingControlIsLoggedUnderItsClassesSourceAndTheCallersLine) {
    const MissingControl cases[] = {
        {MsgBoxMonoPolyRank::kLayout, maker<MsgBoxMonoPolyRank>(), "m_LblTime",
         "Classes/modules/monopoly/MsgBoxMonoPolyRank"},
        // Bound by the notices' shared base, for the notice.
        {PanelLaunchMinor::kLayout, maker<PanelLaunchMinor>(), "m_Panel", "Classes/modules/loading/PanelLaunchMinor"},
        {MsgBoxArtifactFilterMenu::kLayout, maker<MsgBoxArtifactFilterMenu>(), "m_TbtnSort3",
         "MsgBoxArtifactFilterMenu.cpp"},
    };
    for (const MissingControl& missing : cases) {
        SCOPED_TRACE(missing.source);
        std::string layout;
        ASSERT_TRUE(IFileUtil::getInstance()->readFileIntoString(layout, missing.layoutFile));
        const std::string id = "id=\"" + std::string(missing.id) + "\"";
        const size_t at = layout.find(id);
        ASSERT_NE(at, std::string::npos);
        layout.erase(at, id.size());

        const ExpectedError logged("SAFE_CAST Failed, " + missing.source + "[");
        const std::unique_ptr<IWindow> window = missing.make();
        ASSERT_TRUE(UiParser::getInstance()->attachFromXml(layout, window.get()));
        // The error's line is that of the call the detail line names in our own file.
        const std::regex error("SAFE_CAST Failed, " + missing.source + "\\[([0-9]+)\\]");
        const std::regex detail("([A-Za-z]+\\.cpp):([0-9]+): .*\"" + std::string(missing.id) + "\"");
        std::string errorLine, detailLine;
        for (const std::string& line : LogGuard::lines()) {
            std::smatch match;
            if (std::regex_search(line, match, error))
                errorLine = match[1];
            else if (std::regex_search(line, match, detail))
                detailLine = match[2];
        }
        EXPECT_FALSE(errorLine.empty());
        EXPECT_EQ(errorLine, detailLine);
    }
}

} // namespace
} // namespace qf
