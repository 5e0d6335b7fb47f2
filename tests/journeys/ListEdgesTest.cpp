#include "base/StringBuilder.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/List.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <algorithm>

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A row's caption, 20 down in it.
constexpr std::string_view kCaption =
    R"(<RichLabel id="caption" x="10" y="20" width="200" height="24"><text value="OK"/></RichLabel>)";
/// The same caption on an item of a row's own sideways list, as a row of rewards holds their counts.
constexpr std::string_view kCaptionAcross = R"(<List id="across" y="8" width="300" height="40"><scroll_state value="1"/>
    <Panel id="item" width="220" height="40"><RichLabel id="caption" x="10" y="20" width="200" height="24">
    <text value="OK"/></RichLabel></Panel></List>)";

/// A list 100 high of rows 40 high, each with a caption, and what the layout lays after it.
class ListEdgesTest : public GuiTest {
protected:
    List& loadList(int rows, std::string_view after = {}, std::string_view caption = kCaption) {
        if (IWindow* old = screen().findChildById("box"))
            screen().removeChild(old);
        std::string items;
        for (int row = 0; row < rows; ++row)
            items += formatText(R"(<Panel id="row#0" width="300" height="40">#1</Panel>)", row, caption);
        load(formatText(R"(<Panel id="box" x="100" y="100" width="400" height="300"><List id="list" x="20" y="20"
            width="300" height="100"><scroll_state value="2"/>#0</List>#1</Panel>)",
                        items, after));
        driver.frame();
        return *get<List>("box/list");
    }
};

/// Laid over the list's bottom edge, as a frame's edge may be.
constexpr std::string_view kEdge =
    R"(<Picture x="20" y="96" width="300" height="24"><piece_info value="shade"/><scale_mode value="4"/></Picture>)";

// A row's caption, or one on a row's own sideways list, passes out of sight under the frame's edge on purpose.
TEST_F(ListEdgesTest, ACaptionPassesUnderWhatLiesOverTheBottomEdgeOfTheListThatCarriesItsRow) {
    for (const std::string_view caption : {kCaption, kCaptionAcross}) {
        loadList(4, kEdge, caption);
        EXPECT_THAT(layout_checks::findCoveredTexts(screen()), IsEmpty()) << caption;
    }
}

TEST_F(ListEdgesTest, ARowsPictureCutByTheBottomOfAListThatShowsAllItsRowsIsFound) {
    // The second row's picture reaches 10 below the list, as a head shrunk about its middle reaches below its cell.
    constexpr std::string_view kPicture =
        R"(<Picture id="head" y="30" width="40" height="40"><piece_info value="white"/><scale_mode value="4"/>
        </Picture>)";
    loadList(2, {}, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row1.head is cut 10 by the bottom of screen.box.list")));
    // Rows that run on below pass out of sight there on purpose.
    loadList(4, {}, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
    loadList(1, {}, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

TEST_F(ListEdgesTest, ARowsPictureCutByTheSideOfAListThatDoesNotScrollSidewaysIsFound) {
    // A column shows its rows whole across: a picture 20 past its right side is cut off for good.
    constexpr std::string_view kWide =
        R"(<Picture id="badge" x="280" width="40" height="40"><piece_info value="white"/><scale_mode value="4"/>
        </Picture>)";
    loadList(1, {}, kWide);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row0.badge is cut 20 by the right side of screen.box.list, which does "
                                      "not scroll that way")));
    // A row's own sideways list carries its items past its side on purpose.
    constexpr std::string_view kAcross = R"(<List id="across" width="300" height="40"><scroll_state value="1"/>
        <list_state value="1"/><Panel width="220" height="40"><Picture x="10" width="200" height="40">
        <piece_info value="white"/><scale_mode value="4"/></Picture></Panel><Panel width="220" height="40">
        <Picture x="10" width="200" height="40"><piece_info value="white"/><scale_mode value="4"/></Picture>
        </Panel></List>)";
    loadList(1, {}, kAcross);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

TEST_F(ListEdgesTest, ARowsPictureRisingAboveTheTopOfAListThatShowsItsBeginningIsFound) {
    // A medal that stands 6 above its row's corner, as a head's medals stood over its square.
    constexpr std::string_view kMedal =
        R"(<Picture id="medal" y="-6" width="30" height="30"><piece_info value="white"/><scale_mode value="4"/>
        </Picture>)";
    List& list = loadList(4, {}, kMedal);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row0.medal is cut 6 by the top of screen.box.list, which shows its "
                                      "beginning")));
    // Scrolled down, the first row passes out of sight above on purpose.
    list.setScrollPosition(0, 60, 0);
    driver.frame();
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

/// A long list that shows as many rows as its count, each from the layout's first.
class CountedRows : public FastScroll {
public:
    QF_RTTI(CountedRows, FastScroll);

    int count = 0;

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override {
        item->setVisible(index >= 0 && index < count);
        return true;
    }
    std::unique_ptr<IWindow> cloneChild() override { return cloneWindow(*getChildByIndex(0)); }
};

TEST_F(ListEdgesTest, ALongListWhoseRowsWentSinceItWasDrawnIsJudgedAsItWillBeDrawn) {
    UiParser::getInstance()->addParser<FastScrollParserTemplate<CountedRows>>();
    // The sign that the list is empty stands over the middle of its rows.
    load(R"(<Panel id="box" x="100" y="100" width="400" height="300"><CountedRows id="list" x="20" y="20" width="300"
        height="120"><scroll_state value="2"/><page_size x="300" y="40"/><Panel width="300" height="40"><RichLabel
        x="10" y="8" width="200" height="24"><text value="OK"/></RichLabel></Panel></CountedRows><Picture id="empty"
        x="100" y="20" width="80" height="120"><piece_info value="white"/></Picture></Panel>)");
    auto& list = *get<CountedRows>("box/list");
    IWindow& empty = *get<IWindow>("box/empty");
    list.setItemCount(list.count = 3);
    empty.setVisible(false);
    driver.frame();
    // Emptied by a touch or an answer between two frames: the next one draws no row under the sign.
    list.setItemCount(list.count = 0);
    empty.setVisible(true);
    EXPECT_THAT(layout_checks::findAll(), IsEmpty());
}

TEST_F(ListEdgesTest, ATextRisingAboveTheTopOfAListThatShowsItsBeginningIsCut) {
    load(R"(<Panel id="box" x="100" y="100" width="400" height="300"><List id="list" x="20" y="20" width="300"
        height="100"><scroll_state value="2"/><Panel id="row0" width="300" height="40"><RichLabel id="caption" x="10"
        y="-12" width="200" height="24"><text value="OK"/></RichLabel></Panel></List></Panel>)");
    driver.frame();
    EXPECT_THAT(layout_checks::findTextsCutAtTheListsTop(screen()),
                ElementsAre(HasSubstr("box.list.row0.caption (\"OK\") is cut")));

    // Rows scrolled past the top pass out of sight on purpose.
    List& scrolled = loadList(4);
    EXPECT_THAT(layout_checks::findTextsCutAtTheListsTop(screen()), IsEmpty());
    scrolled.setScrollPosition(0, 30, 0);
    EXPECT_THAT(layout_checks::findTextsCutAtTheListsTop(screen()), IsEmpty());
}

} // namespace
} // namespace qf
