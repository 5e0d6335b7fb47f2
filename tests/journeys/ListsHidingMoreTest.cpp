#include "base/StringBuilder.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/List.h"
#include "gui/layout/UiParser.h"
#include "tests/gui/GuiTest.h"
#include "tests/journeys/LayoutChecks.h"

#include <algorithm>
#include <iterator>
#include <set>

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

/// A list 100 high of rows 40 high, each with a caption, and what the layout lays before and after it.
class ListsHidingMoreTest : public GuiTest {
protected:
    List& loadList(int rows, std::string_view before = {}, std::string_view after = {},
                   std::string_view caption = kCaption) {
        if (IWindow* old = screen().findChildById("box"))
            screen().removeChild(old);
        std::string items;
        for (int row = 0; row < rows; ++row)
            items += formatText(R"(<Panel id="row#0" width="300" height="40">#1</Panel>)", row, caption);
        load(formatText(R"(<Panel id="box" x="100" y="100" width="400" height="300">#0<List id="list" x="20" y="20"
            width="300" height="100"><scroll_state value="2"/>#1</List>#2</Panel>)",
                        before, items, after));
        driver.frame();
        return *get<List>("box/list");
    }

    std::vector<std::string> found() { return layout_checks::findListsHidingMore(screen()); }
};

/// Laid over the list's bottom edge, as the theme's fade is; and the same below the list.
constexpr std::string_view kFade =
    R"(<Picture x="20" y="96" width="300" height="24"><piece_info value="fade_more"/><scale_mode value="4"/></Picture>)";
constexpr std::string_view kFadeBelow =
    R"(<Picture x="20" y="124" width="300" height="24"><piece_info value="fade_more"/><scale_mode value="4"/></Picture>)";

TEST_F(ListsHidingMoreTest, RowsThatRunOnOutOfSightWantASignOverTheListsBottomEdge) {
    loadList(4);
    EXPECT_THAT(found(), ElementsAre(HasSubstr("box.list runs on 60 below its bottom with no sign of more")));

    loadList(4, {}, kFade);
    EXPECT_THAT(found(), IsEmpty());
    // The cut row's caption fades out under the sign on purpose.
    EXPECT_THAT(layout_checks::findCoveredTexts(screen()), IsEmpty());
}

TEST_F(ListsHidingMoreTest, TheSignCountsWhereTheListsRowsDrawNothing) {
    // A list that another list has scrolled nearly out of sight, or whose pictures are still on their way: where it
    // shows, none of its rows draws, and its own sign still lies over its bottom edge.
    const auto load = [this](std::string_view before, std::string_view after) {
        if (IWindow* old = screen().findChildById("box"))
            screen().removeChild(old);
        std::string rows;
        for (int row = 0; row < 4; ++row)
            rows += formatText(R"(<Panel id="row#0" width="300" height="40"/>)", row);
        this->load(formatText(R"(<Panel id="box" x="100" y="100" width="400" height="300">#0<List id="list" x="20"
            y="20" width="300" height="100"><scroll_state value="2"/>#1</List>#2</Panel>)",
                              before, rows, after));
        driver.frame();
    };
    load({}, kFade);
    EXPECT_THAT(found(), IsEmpty());
    load(kFade, {});
    EXPECT_THAT(found(), ElementsAre(HasSubstr("no sign of more")));
}

TEST_F(ListsHidingMoreTest, ACaptionOnARowsOwnSidewaysListFadesOutUnderTheSignOfTheListThatCarriesTheRow) {
    loadList(4, {}, kFade, kCaptionAcross);
    EXPECT_THAT(found(), IsEmpty());
    EXPECT_THAT(layout_checks::findCoveredTexts(screen()), IsEmpty());
}

TEST_F(ListsHidingMoreTest, AListPulledDownPastItsFirstRowIsJudgedWhereItSettles) {
    // Pulled down past its bottom edge, its only row shows no sign, nor while it springs back once let go.
    const List& list = loadList(1, {}, kFade);
    ASSERT_TRUE(driver.press("box/list/row0"));
    driver.moveBy(0, 124, Driver::kDragSeconds);
    EXPECT_THAT(found(), IsEmpty());
    driver.release();
    constexpr int kMostFrames = 120;
    std::set<std::string> faults;
    for (int frame = 0; frame < kMostFrames && list.getScrollPosition().y < 0; ++frame) {
        std::ranges::copy(found(), std::inserter(faults, faults.end()));
        driver.wait(Driver::kFrameSeconds);
    }
    EXPECT_EQ(list.getScrollPosition().y, 0);
    EXPECT_THAT(faults, IsEmpty());

    // A list whose rows run on with no sign is found while a finger drags them up.
    loadList(4);
    ASSERT_TRUE(driver.press("box/list/row1"));
    driver.moveBy(0, -20, Driver::kDragSeconds);
    EXPECT_THAT(found(), ElementsAre(HasSubstr("box.list runs on")));
    driver.release();
}

TEST_F(ListsHidingMoreTest, ListsThatShowTheirLastRowNeedNoSign) {
    loadList(2);
    EXPECT_THAT(found(), IsEmpty());

    List& scrolled = loadList(4);
    scrolled.setScrollPosition(0, 60, 0);
    EXPECT_THAT(found(), IsEmpty());
}

TEST_F(ListsHidingMoreTest, TheScrollBarIsASignWhileItShows) {
    constexpr std::string_view kBar = R"(<SliderBar id="bar" x="324" y="20" width="8" height="100" style="scroll_track">
        <progress_style value="scroll_thumb"/></SliderBar>)";
    List& list = loadList(4, {}, kBar);
    list.setSliderBar("bar");
    driver.frame();
    EXPECT_THAT(found(), IsEmpty());
    get("box/bar")->setVisible(false);
    EXPECT_THAT(found(), ElementsAre(HasSubstr("no sign of more")));
}

TEST_F(ListsHidingMoreTest, AFadeOverAListWhoseLastRowIsInSightTellsOfMoreThatIsNot) {
    loadList(2, {}, kFade);
    EXPECT_THAT(layout_checks::findSignsOfNothing(screen()),
                ElementsAre(HasSubstr("says there is more below screen.box.list, whose rows end in sight")));
    List& scrolled = loadList(4, {}, kFade);
    EXPECT_THAT(layout_checks::findSignsOfNothing(screen()), IsEmpty());
    scrolled.setScrollPosition(0, 60, 0);
    EXPECT_THAT(layout_checks::findSignsOfNothing(screen()), ElementsAre(HasSubstr("box.list, whose rows end")));
    // Rows that run on below a list that nothing scrolls down are out of reach.
    List& fixed = loadList(4, {}, kFade);
    fixed.setScrollState(SCROLL_STATE_VERTICAL, false);
    EXPECT_THAT(layout_checks::findSignsOfNothing(screen()),
                ElementsAre(HasSubstr("below screen.box.list, which cannot be scrolled down")));
}

TEST_F(ListsHidingMoreTest, ARowsPictureCutByTheBottomOfAListThatShowsAllItsRowsIsFound) {
    // The second row's picture reaches 10 below the list, as a head shrunk about its middle reaches below its cell.
    constexpr std::string_view kPicture =
        R"(<Picture id="head" y="30" width="40" height="40"><piece_info value="fade_more"/><scale_mode value="4"/>
        </Picture>)";
    loadList(2, {}, {}, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row1.head is cut 10 by the bottom of screen.box.list")));
    // Rows that run on below pass out of sight there on purpose.
    loadList(4, {}, kFade, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
    loadList(1, {}, {}, kPicture);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

TEST_F(ListsHidingMoreTest, ARowsPictureCutByTheSideOfAListThatDoesNotScrollSidewaysIsFound) {
    // A column shows its rows whole across: a picture 20 past its right side is cut off for good.
    constexpr std::string_view kWide =
        R"(<Picture id="badge" x="280" width="40" height="40"><piece_info value="fade_more"/><scale_mode value="4"/>
        </Picture>)";
    loadList(1, {}, {}, kWide);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row0.badge is cut 20 by the right side of screen.box.list, which does "
                                      "not scroll that way")));
    // A row's own sideways list carries its items past its side on purpose.
    constexpr std::string_view kAcross = R"(<List id="across" width="300" height="40"><scroll_state value="1"/>
        <list_state value="1"/><Panel width="220" height="40"><Picture x="10" width="200" height="40">
        <piece_info value="fade_more"/><scale_mode value="4"/></Picture></Panel><Panel width="220" height="40">
        <Picture x="10" width="200" height="40"><piece_info value="fade_more"/><scale_mode value="4"/></Picture>
        </Panel></List>)";
    loadList(1, {}, {}, kAcross);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

TEST_F(ListsHidingMoreTest, AStripWhoseCellsRunOnPastItsRightSideWantsACellCutThereOrASign) {
    /// A fade laid over the strip's right side.
    constexpr std::string_view kSideFade =
        R"(<Picture x="296" y="20" width="24" height="60"><piece_info value="fade_more"/><scale_mode value="4"/></Picture>)";
    /// An arrow button just beside that side.
    constexpr std::string_view kArrowBeside = R"(<Button x="330" y="30" width="40" height="40"><Picture width="40"
        height="40"><piece_info value="fade_more"/><scale_mode value="4"/></Picture></Button>)";
    const struct {
        int width;
        int cells;
        std::string_view after;
        std::vector<std::string> found;
    } cases[] = {
        {300, 7, {}, {"box.strip runs on 120 past its right side with no sign of more"}}, // Five cells end at its side.
        {270, 7, {}, {}},                                                                 // The fifth is cut in half.
        {300, 5, {}, {}},
        {300, 7, kSideFade, {}},
        {300, 7, kArrowBeside, {}},
    };
    for (const auto& [width, cells, after, expected] : cases) {
        SCOPED_TRACE(formatText("#0 wide, #1 cells", width, cells));
        if (IWindow* old = screen().findChildById("box"))
            screen().removeChild(old);
        std::string items;
        for (int cell = 0; cell < cells; ++cell)
            items += R"(<Panel width="60" height="60"/>)";
        load(formatText(R"(<Panel id="box" x="100" y="100" width="400" height="300"><List id="strip" x="20" y="20"
            width="#0" height="60"><scroll_state value="1"/><list_state value="1"/>#1</List>#2</Panel>)",
                        width, items, after));
        driver.frame();
        std::vector<std::string> found = layout_checks::findListsHidingMore(screen());
        for (std::string& each : found)
            each = each.substr(each.find("box."));
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ListsHidingMoreTest, ARowsPictureRisingAboveTheTopOfAListThatShowsItsBeginningIsFound) {
    // A medal that stands 6 above its row's corner, as a head's medals stood over its square.
    constexpr std::string_view kMedal =
        R"(<Picture id="medal" y="-6" width="30" height="30"><piece_info value="fade_more"/><scale_mode value="4"/>
        </Picture>)";
    List& list = loadList(4, {}, kFade, kMedal);
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()),
                ElementsAre(HasSubstr("box.list.row0.medal is cut 6 by the top of screen.box.list, which shows its "
                                      "beginning")));
    // Scrolled down, the first row passes out of sight above on purpose.
    list.setScrollPosition(0, 60, 0);
    driver.frame();
    EXPECT_THAT(layout_checks::findRowsCutAtTheListsEdges(screen()), IsEmpty());
}

TEST_F(ListsHidingMoreTest, ASignUnderTheRowsOrOffTheEdgeIsNone) {
    loadList(4, kFade);
    EXPECT_THAT(found(), ElementsAre(HasSubstr("no sign of more")));
    loadList(4, {}, kFadeBelow);
    EXPECT_THAT(found(), ElementsAre(HasSubstr("no sign of more")));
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

TEST_F(ListsHidingMoreTest, ALongListWhoseRowsWentSinceItWasDrawnIsJudgedAsItWillBeDrawn) {
    UiParser::getInstance()->addParser<FastScrollParserTemplate<CountedRows>>();
    // The sign that the list is empty stands over the middle of its rows.
    load(R"(<Panel id="box" x="100" y="100" width="400" height="300"><CountedRows id="list" x="20" y="20" width="300"
        height="120"><scroll_state value="2"/><page_size x="300" y="40"/><Panel width="300" height="40"><RichLabel
        x="10" y="8" width="200" height="24"><text value="OK"/></RichLabel></Panel></CountedRows><Picture id="empty"
        x="100" y="20" width="80" height="120"><piece_info value="fade_more"/></Picture></Panel>)");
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

TEST_F(ListsHidingMoreTest, ATextRisingAboveTheTopOfAListThatShowsItsBeginningIsCut) {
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
