#include "gui/actions/Actions.h"
#include "gui/controls/TipMgr.h"
#include "gui/core/IWindow.h"
#include "gui/layout/UiParser.h"
#include "tests/journeys/CardButtons.h"
#include "tests/journeys/JourneyTest.h"

#include <gtest/gtest-spi.h>

namespace qf {
namespace {

using testing::HasSubstr;

/// A button that carries a tip, and a caption that the tap leaves too long for its window.
constexpr char kTappedTable[] = R"(
<Panel id="watched" width="960" height="640">
    <Button id="tipped" x="100" y="100" width="160" height="60" look="button"/>
    <Label id="caption" x="100" y="300" width="60" height="30" look="text" text="Gold"/>
</Panel>)";

constexpr char kLongCaption[] = "Far too long a caption";

/// The layout faults that the journey finds in that long, while the caption is too long.
std::vector<std::string> faultsFoundWithin(JourneyTest& journey, float seconds) {
    testing::TestPartResultArray found;
    {
        const testing::ScopedFakeTestPartResultReporter catching(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &found);
        journey.wait(seconds);
    }
    std::vector<std::string> faults;
    for (int index = 0; index < found.size(); ++index)
        faults.emplace_back(found.GetTestPartResult(index).message());
    return faults;
}

class LayoutWatchJourney : public JourneyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        // Away from the lobby, whose marquee would keep the screen moving while the launch's notices pass.
        ASSERT_TRUE(open(ScreenId::Deck));
        auto* table = coverScreen().createChild<Panel>();
        ASSERT_TRUE(UiParser::getInstance()->attachFromXml(kTappedTable, table));
        table->bind<IWindow>("tipped")->setTip("A tip");
        caption = table->bind<Label>("caption");
    }

    Label* caption = nullptr;
};

TEST_F(LayoutWatchJourney, JudgesWhatATapLeavesWhileTheTipThatItShowedRunsOut) {
    ASSERT_TRUE(tap("tipped"));
    ASSERT_NE(TipMgr::getInstance()->getTipWindow(), nullptr);
    caption->setText(kLongCaption);
    // The tip stays two seconds; what a journey leaves in that time is judged at once all the same.
    EXPECT_THAT(faultsFoundWithin(*this, 0.5f), testing::Contains(HasSubstr(kLongCaption)));
}

TEST_F(LayoutWatchJourney, JudgesAWindowOnlyOnceWhatMovesItHasEnded) {
    caption->setText(kLongCaption);
    act::run(act::moveBy(caption, {10, 0, 0}, 1));
    EXPECT_THAT(faultsFoundWithin(*this, 0.5f), testing::IsEmpty());
    EXPECT_THAT(faultsFoundWithin(*this, 1), testing::Contains(HasSubstr(kLongCaption)));
}

} // namespace
} // namespace qf
