/*
 * Checks the containers that place, scroll and recycle their children: pooled lists, grids, plain
 * lists, card rows, carousels and spinning reels. The fixture registers the parsers for its test
 * list, for card lists and for reels, builds each container from a short piece of markup and runs
 * frames so that the layout takes place. The tests then scroll, drag or spin it and ask which
 * child lies under a point, comparing that with an index worked out from offset and cell size.
 * Pooled lists follow a scroll one call late, so many of these tests set the same position twice.
 */
#include "gui/controls/Button.h"
#include "gui/controls/CardList.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/Grid.h"
#include "gui/controls/GridList.h"
#include "gui/controls/RandomContainer.h"
#include "gui/controls/ScrollAction.h"
#include "gui/layout/UiParser.h"
#include "gui/render/VertexCache.h"
#include "tests/gui/controls/ControlsTest.h"

namespace qf {
namespace {

/// Each item carries its data index as its tag.
class NumberList : public FastScroll {
public:
    QF_RTTI(NumberList, FastScroll);

    // Must agree with the count given to setItemCount(), because the binding below decides by this
    // one whether an item is shown.
    int count = 0;
    int bindings = 0;

protected:
    // Also called with indices outside the data, since the pool has more places than there may be
    // items. Such an item is hidden, and a hidden item is not found under a point.
    bool onChildrenDataChanged(int index, IWindow* item) override {
        ++bindings;
        item->setTag(index);
        item->setVisible(index >= 0 && index < count);
        return true;
    }
    // The pool is copied from the first child, the Button in the list's markup, so a list needs
    // one sample child.
    std::unique_ptr<IWindow> cloneChild() override { return cloneWindow(*getChildByIndex(0)); }
};

class ListKindsTest : public ControlsTest {
protected:
    ListKindsTest() {
        // The tags must be known before load() reads them. Registering in the constructor makes
        // them available to each test of the fixture.
        UiParser::getInstance()->addParser<FastScrollParserTemplate<NumberList>>();
        UiParser::getInstance()->addParser<CardListParser>();
        UiParser::getInstance()->addParser<RandomContainerParser>();
    }

    /// Two items to a line, in cells of 100 by 100.
    NumberList* loadNumbers(Axis axis, int view, int count) {
        // The view runs along the scrolled axis and the other side is always 200, room for two
        // cells of 100. The scroll state in the markup is 1 for a row and 2 for a column.
        const bool horizontal = axis == kAxisX;
        auto* list = load<NumberList>(formatText(R"(<NumberList id="list" width="#0" height="#1">
            <scroll_state value="#2"/> <page_size x="100" y="100"/> <row value="2"/> <column value="2"/>
            <Button width="100" height="100"/></NumberList>)",
                                                 horizontal ? view : 200, horizontal ? 200 : view, horizontal ? 1 : 2));
        // The argument is evaluated first, so `count` is already set when the list starts to bind
        // its items.
        list->setItemCount(list->count = count);
        driver.runFrame();
        return list;
    }

    static int numberAt(NumberList& list, const Vector3& point) {
        // Gives -1 where no visible item lies, which the tests use as the answer for an index
        // outside the data.
        const IWindow* item = list.findChildUnderPoint(point);
        return item ? item->getTag() : -1;
    }

    RandomContainer* loadReel(int children, int height = 100) {
        auto* reel = load<RandomContainer>(R"(<RandomContainer width="100" height="300">)" +
                                           items(children, 100, height) + "</RandomContainer>");
        driver.runFrame();
        return reel;
    }
};

TEST_F(ListKindsTest, APooledListShowsTheRightItemsAfterAnyMove) {
    for (const Axis axis : {kAxisX, kAxisY}) {
        for (const auto& [view, pool] : {std::pair{400, 10}, {450, 12}}) {
            NumberList* list = loadNumbers(axis, view, 999);
            // The pool holds the lines that the view can touch and one more, two items each: 400
            // makes 4 + 1 lines or 10 items, and 450 makes 5 + 1 lines or 12.
            EXPECT_EQ(list->getChildCount(), pool);
            // Mixes small steps, jumps both ways, a position before the start and one past the
            // end: 999 items fill 500 lines, so in a view of 400 the last offset is 49600.
            for (const float offset : {0, 99, 130, 100, 60, 480, 7030, 6990, 6520, 20, -150, 45, 49700, 49300}) {
                const Vector3 to = withComponent({}, axis, offset);
                // The items follow a call behind, as a drag moves the list again in the next frame.
                list->setScrollPosition(to.x, to.y, 0);
                list->setScrollPosition(to.x, to.y, 0);
                for (float at = 0.5f; at < static_cast<float>(view); at += 49) {
                    const int index = static_cast<int>(std::floor((offset + at) / 100)) * 2 + 1;
                    ASSERT_EQ(numberAt(*list, withComponent({150, 150}, axis, at)),
                              index >= 0 && index < 999 ? index : -1)
                        << view << " " << offset << " " << at;
                }
            }
        }
    }
}

TEST_F(ListKindsTest, APooledListOfFractionalCellsShowsEveryIndexInItsPlace) {
    // A fractional cell does not divide its own multiples exactly, and items stepped back and forth drift off them.
    for (const float cell : {33.3f, 12.7f}) {
        SCOPED_TRACE(cell);
        auto* list = load<NumberList>(formatText(R"(<NumberList id="list" width="100" height="96">
            <scroll_state value="2"/> <page_size x="100" y="#0"/> <Button width="100" height="#0"/></NumberList>)",
                                                 cell));
        list->setItemCount(list->count = 3000);
        driver.runFrame();
        // Walks down the view one cell at a time and names the first place that shows the wrong
        // item, so a failure tells the offset as well as the index.
        const auto showsItsLines = [&](float offset) {
            for (float at = 0.5f; at < 96; at += cell) {
                const int index = static_cast<int>(std::floor((offset + at) / cell));
                if (numberAt(*list, {50, at}) != index)
                    return testing::AssertionFailure() << "at " << offset << " + " << at << " not " << index;
            }
            return testing::AssertionSuccess();
        };
        list->scrollPageByIndex(31);
        list->updateChildrenData();
        EXPECT_TRUE(showsItsLines(list->getScrollPosition().y));

        const float end = list->getMaxScrollPosition().y;
        // Goes to the end and back in steps longer than a cell, so that items are recycled over
        // and over and any rounding error would add up.
        for (const float step : {50.0f, -50.0f}) {
            for (float offset = step > 0 ? 0 : end; offset >= 0 && offset <= end; offset += step) {
                list->setScrollPosition(0, offset, 0);
                list->setScrollPosition(0, offset, 0);
            }
        }
        // Set twice for the same reason as above: the items catch up with the second call.
        list->setScrollPosition(0, 0, 0);
        list->setScrollPosition(0, 0, 0);
        EXPECT_TRUE(showsItsLines(0)) << "after a scroll to the end and back";
        screen().removeAllChildren();
    }
}

TEST_F(ListKindsTest, APooledListRecyclesAnItemOnlyOnceItHasLeftTheView) {
    NumberList* list = loadNumbers(kAxisY, 400, 100);
    // Filling the pool has already bound each item, so the count starts again from here.
    list->bindings = 0;
    list->setScrollPosition(0, 150, 0);
    // The first line still reached into the view before this move.
    EXPECT_EQ(list->bindings, 0);
    EXPECT_EQ(numberAt(*list, {50, 1}), 2);
    list->setScrollPosition(0, 160, 0);
    // Now the first line has left the view, and its two items move to the end as items 10 and 11:
    // one binding for each.
    EXPECT_EQ(list->bindings, 2);
    EXPECT_EQ(numberAt(*list, {50, 399}), 10);
    list->setScrollPosition(0, 40, 0);
    EXPECT_EQ(list->bindings, 2);
    list->setScrollPosition(0, 40, 0);
    EXPECT_EQ(list->bindings, 4);
    EXPECT_EQ(numberAt(*list, {50, 1}), 0);
}

TEST_F(ListKindsTest, APooledListIsDraggedJumpedAndRefilled) {
    NumberList* list = loadNumbers(kAxisY, 400, 100);
    list->bindings = 0;
    driver.drag("list", 0, -150);
    EXPECT_EQ(list->bindings, 2);

    IWindow* clicked = nullptr;
    // The pool reuses its items, so registering each one once is enough, whatever index it shows
    // later.
    for (IWindow* item : list->getChildren())
        item->registerEvent(ButtonEvent::BUTTON_CLICKED, list, &FastScroll::onChildClicked);
    list->registerEvent(FastListEvent::BUTTON_CLICKED, list,
                        [&](const FastListEvent& event) { clicked = event.getItem(); });
    driver.tapAt({150, 380});
    driver.wait(0.1f);
    ASSERT_TRUE(clicked);
    EXPECT_EQ(clicked->getTag(), 11);

    list->scrollPageByIndex(99);
    EXPECT_EQ(numberAt(*list, {50, 1}), 92);
    list->count = 93;
    list->updateChildrenData();
    EXPECT_EQ(numberAt(*list, {150, 1}), -1);

    list->setColumn(0);
    driver.runFrame();
    EXPECT_EQ(numberAt(*list, {50, 150}), 1);
}

TEST_F(ListKindsTest, AListChangedWhileNothingElseChangesLaysItsItemsOutAgainAtTheNextFrame) {
    // As a release build draws: a frame in which no window was marked is handed on without a walk.
    struct Unchecked {
        VertexCache& cache = *VertexCacheMgr::getInstance();
        // Read before the constructor's body turns the check off. The destructor puts it back even
        // when an ASSERT leaves the test early.
        const bool wasChecking = cache.isCheckingKept();
        Unchecked() { cache.setCheckingKept(false); }
        ~Unchecked() { cache.setCheckingKept(wasChecking); }
    } unchecked;
    NumberList* list = loadNumbers(kAxisY, 400, 100);
    // A few frames let the list settle, so that the change below is the only reason to lay out
    // again.
    for (int frame = 0; frame < 3; ++frame)
        driver.runFrame();
    ASSERT_EQ(numberAt(*list, {50, 150}), 2);

    // The list has to mark itself here. No other window changes, so otherwise the next frame would
    // be handed on with the old items still showing.
    list->setItemCount(list->count = 0);
    driver.runFrame();
    EXPECT_EQ(numberAt(*list, {50, 150}), -1);
    EXPECT_TRUE(std::ranges::none_of(list->getChildren(), &IWindow::isVisible));

    // So with a list that lays its children out itself.
    screen().removeAllChildren();
    auto* carousel = load<ScrollAction>(R"(<ScrollAction width="600" height="300"><scroll_state value="1"/>
        <list_state value="1"/><page_size x="200" y="300"/>)" +
                                        items(5, 200, 100) + "</ScrollAction>");
    for (int frame = 0; frame < 3; ++frame)
        driver.runFrame();
    carousel->setChildScale({2, 2, 1});
    driver.runFrame();
    EXPECT_FLOAT_EQ(get("item0")->getScale().x, 2);
}

TEST_F(ListKindsTest, AGridListCountsItsUnfinishedLine) {
    auto* grid =
        load<GridList>(R"(<GridList width="200" height="100"><gap x="100" y="80"/>)" + items(5, 9, 9) + "</GridList>");
    driver.runFrame();
    EXPECT_EQ(get("item3")->getPosition(), (Vector3{100, 80}));
    // Five items two to a line need three lines, and the last one counts in full though it holds
    // one item: 3 * 80 = 240.
    EXPECT_EQ(grid->getContentSize(), (Vector3{100, 240}));
    grid->scrollPosByIndex(4);
    EXPECT_EQ(grid->getScrollPosition().y, 160);

    grid->setGridListMode(GridList::GRIDLIST_MODE::FillColumns);
    grid->setRow(0);
    driver.runFrame();
    // With a row count of 0 each column takes one item, so item 3 starts at 3 * 100 and five
    // columns make 500.
    EXPECT_EQ(get("item3")->getPosition(), (Vector3{300, 0}));
    EXPECT_EQ(grid->getContentSize(), (Vector3{500, 0}));
}

TEST_F(ListKindsTest, AGridListPutsEveryChildOnItsCellsOriginWhateverItsSize) {
    // A column's alignment of its cells is no grid's.
    load<GridList>(R"(<GridList width="300" height="200"><gap x="100" y="80"/><column value="3"/>
        <cell_align_h value="1"/><cell_align_v value="2"/>)" +
                   items(1, 60, 50) +
                   R"(<Panel id="wide" width="140" height="90"/><Panel id="full" width="100" height="80"/>)" +
                   "</GridList>");
    driver.runFrame();
    EXPECT_EQ(get("item0")->getPosition(), (Vector3{0, 0}));
    // The child is 140 wide in a cell of 100. It starts at its cell's corner all the same and
    // doesn't push the next one off 200.
    EXPECT_EQ(get("wide")->getPosition(), (Vector3{100, 0}));
    EXPECT_EQ(get("full")->getPosition(), (Vector3{200, 0}));
}

TEST_F(ListKindsTest, AColumnPutsEveryChildAtItsCursorWhateverItsWidth) {
    // An alignment of cells across is no list's.
    load<List>(R"(<List width="200" height="300"><list_state value="2"/><cell_align_h value="1"/>)" + items(1, 60, 50) +
               R"(<Panel id="line" width="200" height="30"/></List>)");
    driver.runFrame();
    EXPECT_EQ(get("item0")->getPosition(), (Vector3{0, 0}));
    // The cursor moved on by the height of the first child, 50, and not by a fixed cell.
    EXPECT_EQ(get("line")->getPosition(), (Vector3{0, 50}));
}

TEST_F(ListKindsTest, TheLeadingCardIsEnlarged) {
    auto* cards = load<CardList>(R"(<CardList width="300" height="200"><scroll_state value="1"/><list_state value="9"/>
        <child_scale x="1.5" y="1.5" z="1"/><child_offset x="-40"/>)" +
                                 items(5, 100, 100) + "</CardList>");
    listen(ui(), SystemEvent::GLOBAL_LIST_SLIDE);
    // Cards stand 100 - 40 = 60 apart. Four steps and a whole view, 240 + 300, let the last card
    // reach the leading edge.
    EXPECT_EQ(cards->getContentSize().x, 540);
    EXPECT_EQ(get("item0")->getPosition(), (Vector3{25, 50, 1}));
    // Three quarters of the way from 1 to 1.5, as the card stands 25 from the edge, a quarter of
    // its width.
    EXPECT_EQ(get("item0")->getScale().x, 1.375f);
    // Touch follows the enlarged card: its middle is at x 75 and half its width is 68.75, so it
    // starts at 6.25, left of its own position of 25.
    EXPECT_EQ(cards->findChildUnderPoint({10, 40}), get("item0"));
    EXPECT_EQ(cards->findChildUnderPoint({100, 100}), get("item1"));

    cards->setScrollPosition(30, 0, 0);
    cards->setScrollPosition(145, 0, 0);
    driver.runFrame();
    // At 145 this card has come to 25 + 2 * 60 - 145 = 0, the leading edge itself, where the zoom
    // is full.
    EXPECT_EQ(get("item2")->getScale().x, 1.5f);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(ListKindsTest, ACarouselSnapsAChildToTheMiddle) {
    loadShowcase();
    auto* carousel = get<ScrollAction>("carousel");
    EXPECT_EQ(carousel->getMaxScrollPosition().x, 4 * 120);
    driver.drag("carousel", -150, 0);
    driver.wait(0.3f);
    EXPECT_EQ(carousel->getCenterIndex(), 2);
    EXPECT_EQ(get("stag")->getScale().x, 1.25f);
    EXPECT_EQ(get("dragon")->getRotation().y, 0.5f);
    EXPECT_EQ(get("wolf")->getAlpha(), 0.4f);
    // The point is 70 from the middle, more than half of the 120 between children. The enlarged
    // child in the middle still takes the touch.
    EXPECT_EQ(carousel->findChildUnderPoint({224 - 70, 115}), get("stag"));
    EXPECT_EQ(carousel->findChildUnderPoint({224 + 120, 115}), get("lich"));
    shot();

    carousel->setScrollToPageX(4);
    while (carousel->getChildCount() > 2)
        carousel->removeChild(carousel->getChildren().back());
    driver.runFrame();
    // The page it was on has gone with its child, so the middle falls back to the last of the two
    // that are left.
    EXPECT_EQ(carousel->getCenterIndex(), 1);

    // From a page past the last child, as a script may jump to, the way back finds the middle again rather than
    // drawing nothing.
    carousel->setScrollToPageX(5);
    driver.runFrame();
    carousel->setScrollPosition(0, 0, 0);
    driver.runFrame();
    EXPECT_EQ(carousel->getCenterIndex(), 0);
}

TEST_F(ListKindsTest, AReelComesToRestOnTheChosenChild) {
    for (const auto& [speed, changes] : {std::pair{30.0f, 5}, {60.0f, 12}, {250.0f, 3}, {40.0f, 0}}) {
        SCOPED_TRACE(speed);
        RandomContainer* reel = loadReel(5);
        int stops = 0;
        reel->start(speed);
        reel->setDecelerationIndex(changes);
        reel->stopByIndex(3, reel, [&] { ++stops; });
        driver.awaitThat("the reel stops", [&] { return stops > 0; });
        // Time for a second call of the handler to show, if the reel were to report its stop more
        // than once.
        driver.wait(0.2f);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(reel->findChildUnderPoint({50, 299}), get("item3"));
        // Children are stacked upwards from the far edge, so the one after the target stands
        // directly above it.
        EXPECT_EQ(reel->findChildUnderPoint({50, 199}), get("item4"));
        screen().removeAllChildren();
    }
}

TEST_F(ListKindsTest, AReelSlowsOverTheLeadChangesItIsGivenEvenNoneOrLess) {
    // Over none it drops to a crawl once the target has led and crawls one lap to it; over fewer than none it speeds
    // up on its way there.
    for (const auto& [changes, slowest, fastest] : {std::tuple{0, 5.0f, 40.0f}, {-2, 40.0f, 60.0f}}) {
        SCOPED_TRACE(changes);
        RandomContainer* reel = loadReel(5);
        int stops = 0;
        float least = 40;
        float most = 40;
        reel->start(40);
        reel->setDecelerationIndex(changes);
        reel->stopByIndex(3, reel, [&] { ++stops; });
        driver.awaitThat("the reel stops", [&] {
            // Samples the speed only until the stop is reported, so that the speed of a reel at
            // rest doesn't become the least one.
            if (stops == 0) {
                least = std::min(least, reel->getSpeed());
                most = std::max(most, reel->getSpeed());
            }
            return stops > 0;
        });
        EXPECT_EQ(least, slowest);
        EXPECT_GE(most, fastest);
        EXPECT_EQ(reel->findChildUnderPoint({50, 299}), get("item3"));
        screen().removeAllChildren();
    }
}

TEST_F(ListKindsTest, AReelStoppedAtOnceSpinsOnFromTheChildItShows) {
    RandomContainer* reel = loadReel(5);
    reel->start(30);
    reel->stopByIndex(2);
    reel->stop();
    EXPECT_EQ(get("item2")->getPosition().y, 200);
    // The order goes round from the chosen child: item2 at 200, item3 at 100, item4 at 0, and then
    // item0 at -100.
    EXPECT_EQ(get("item0")->getPosition().y, -100);
    reel->start(30);
    driver.wait(RandomContainer::kTickSeconds);
    EXPECT_EQ(get("item2")->getPosition().y, 230);
    // One point in each third of the view, which is three children high: a gap left by the
    // rearranged stack would show here.
    for (const float y : {250.0f, 150.0f, 50.0f})
        EXPECT_NE(reel->findChildUnderPoint({50, y}), nullptr) << "the view stays full at " << y;
}

TEST_F(ListKindsTest, OddReelsDoNoHarm) {
    loadReel(0)->start(30);
    // Children without height give the reel no distance to a next child, and the reel above has no
    // child at all.
    loadReel(3, 0)->start(30);
    for (const int children : {1, 3}) {
        RandomContainer* reel = loadReel(children);
        reel->start(80);
        // The index lies past the last child, and the handler removes the reel that is calling it.
        // The reel must therefore not rely on itself once the handler has returned.
        reel->stopByIndex(7, reel, [&] { screen().removeChild(reel); });
        // The handle is taken while the reel exists and turns false with its destruction, so the
        // wait doesn't touch a dangling pointer.
        driver.awaitThat("its handler destroys the reel", [alive = Handle(reel)] { return !alive; });
    }
}

TEST_F(ListKindsTest, APooledListFitsItsPoolToItsAxisAndJumpsWithinItsContent) {
    auto* flat = load<NumberList>(R"(<NumberList width="200" height="400"><scroll_state value="0"/>
        <page_size x="100" y="100"/><Button width="100" height="100"/></NumberList>)");
    EXPECT_EQ(flat->getChildCount(), 0) << "a list that scrolls nowhere keeps no item, not even its sample";
    screen().removeAllChildren();

    NumberList* wide = loadNumbers(kAxisX, 400, 5);
    // Five items in two rows need three columns of 100, the last one half filled.
    EXPECT_EQ(wide->adjustContentSize(5).x, 300);
    EXPECT_EQ(wide->adjustContentSize(0).x, 0);
    // The markup already set two rows, so the call reports that nothing changed.
    EXPECT_FALSE(wide->setRow(2));
    screen().removeAllChildren();

    auto* three = load<NumberList>(R"(<NumberList width="300" height="400"><scroll_state value="2"/>
        <page_size x="100" y="100"/><column value="3"/><Button width="100" height="100"/></NumberList>)");
    three->setItemCount(three->count = 30);
    driver.runFrame();
    for (const auto& [index, offset] : {std::pair{7, 200}, {28, 600}, {-7, 0}}) {
        three->scrollPageByIndex(index);
        EXPECT_EQ(three->getScrollPosition().y, offset) << index;
    }
}

TEST_F(ListKindsTest, APlainGridFillsColumnsAndFlattensItsChildren) {
    auto* grid = load<Grid>(R"(<Grid width="200" height="200"><mode value="2"/><row value="3"/><gap x="50" y="40"/>)" +
                            items(6, 9, 9) + "</Grid>");
    driver.runFrame();
    get("item4")->setPosition({7, 7, 9});
    EXPECT_FALSE(grid->setGridMode(Grid::GRID_MODE::FillColumns));
    // The same mode above changes nothing, yet giving the gap again lays the grid out: item4 goes
    // from (7, 7, 9) back to its cell at a depth of 0.
    grid->setGap(grid->getGap());
    driver.runFrame();
    EXPECT_EQ(get("item2")->getPosition(), (Vector3{0, 80, 0}));
    EXPECT_EQ(get("item3")->getPosition(), (Vector3{50, 0, 0}));
    EXPECT_EQ(get("item4")->getPosition(), (Vector3{50, 40, 0}));
}

TEST_F(ListKindsTest, ACardListSlidesBetweenItsEndsOnly) {
    auto* cards = load<CardList>(R"(<CardList width="300" height="200"><scroll_state value="1"/><list_state value="9"/>
        )" + items(5, 100, 100) + "</CardList>");
    listen(ui(), SystemEvent::GLOBAL_LIST_SLIDE);
    // The second figure is the total heard so far. Going back to 0 adds none, and the jump from
    // there to 250 adds one, though it passes more than one card.
    for (const auto& [offset, slides] : {std::pair{30, 0u}, {100, 1u}, {0, 1u}, {250, 2u}}) {
        cards->setScrollPosition(static_cast<float>(offset), 0, 0);
        driver.runFrame();
        EXPECT_EQ(heard.size(), slides) << offset;
    }
    cards->setScrollPosition(500, 0, 0);
    cards->requestLayout();
    driver.runFrame();
    // Four steps of 100 bring the last of five cards to the edge, so the 500 asked for is brought
    // back to 400.
    EXPECT_EQ(cards->getScrollPosition().x, 400) << "the layout stops with the last card at the leading edge";
    screen().removeAllChildren();

    // The sound keeps the cadence of a whole card's width, however near or far apart the cards stand.
    for (const auto& [gap, scrolls] : {std::pair{-40, std::array{60, 100, 190}}, {50, std::array{60, 100, 140}}}) {
        SCOPED_TRACE(gap);
        auto* row = load<CardList>(formatText(R"(<CardList width="300" height="200"><scroll_state value="1"/>
            <list_state value="9"/><child_offset x="#0"/>)",
                                              gap) +
                                   items(10, 100, 100) + "</CardList>");
        driver.runFrame();
        heard.clear();
        // At a gap of -40 the cards stand 60 apart, and a whole step to 60 is still silent. At 50
        // they stand 150 apart, and the sound comes at 100, before the next card has arrived.
        for (const auto& [scroll, slides] : {std::pair{scrolls[0], 0u}, {scrolls[1], 1u}, {scrolls[2], 1u}}) {
            row->setScrollPosition(static_cast<float>(scroll), 0, 0);
            driver.runFrame();
            EXPECT_EQ(heard.size(), slides) << scroll;
        }
        screen().removeAllChildren();
    }

    auto* upright = load<CardList>(R"(<CardList width="300" height="200"><scroll_state value="2"/>
        <list_state value="10"/><child_scale x="1.5" y="1.5" z="1"/>)" +
                                   items(5, 100, 100) + "</CardList>");
    driver.runFrame();
    upright->setScrollPosition(0, 50, 0);
    EXPECT_EQ(get("item0")->getScale().x, 1) << "only a row of cards is zoomed";
}

TEST_F(ListKindsTest, ALongRowOfOverlappingCardsShowsTheCardsInView) {
    for (const float offset : {-40.0f, 50.0f}) {
        SCOPED_TRACE(offset);
        auto* cards = load<CardList>(formatText(R"(<CardList width="300" height="200"><scroll_state value="1"/>
            <list_state value="9"/><child_scale x="1.5" y="1.5" z="1"/><child_offset x="#0"/>)",
                                                offset) +
                                     items(20, 100, 100) + "</CardList>");
        const float pitch = 100 + offset;
        const int last = 19;
        // Brings card 18 to the front, at 1080 or at 2700. Reckoned by the card's width of 100
        // alone, the cards in view would be sought around 10 or 27, so the spacing has to count.
        cards->setScrollPosition(pitch * (last - 1), 0, 0);
        driver.runFrame();
        EXPECT_EQ(cards->findChildUnderPoint({50, 100}), get(formatText("item#0", last - 1)));
        EXPECT_GT(get(formatText("item#0", last - 1))->getScale().x, 1.25f) << "the card at the leading edge swells";
        EXPECT_THAT(pixelAt(60, 100), IsColor(0xFFFFFF));
        shot(offset < 0 ? "overlapping" : "spaced");
        screen().removeAllChildren();
    }
}

TEST_F(ListKindsTest, ACarouselTurnsShrinksAndFadesByTheDistanceFromItsMiddle) {
    auto* carousel = load<ScrollAction>(R"(<ScrollAction width="600" height="300"><scroll_state value="1"/>
        <list_state value="1"/><page_size x="200" y="300"/><child_scale x="1.5" y="1.5" z="1"/>
        <child_rotation y="0.8"/><child_alpha value="0.4"/>)" +
                                        items(5, 200, 100) + "</ScrollAction>");
    driver.runFrame();
    // Half of what the page leaves of the view, (600 - 200) / 2 = 200, stands free at each end so
    // that the first and the last child can reach the middle: 200 + 5 * 200 + 200.
    EXPECT_EQ(carousel->getContentSize().x, 1400);
    EXPECT_EQ(get("item0")->getPosition().x, 200);
    EXPECT_EQ(get("item4")->getPosition().x, 1000);
    for (const auto& [offset, centre] : {std::pair{200, 1}, {400, 2}, {600, 3}, {400, 2}}) {
        carousel->setScrollPosition(static_cast<float>(offset), 0, 0);
        EXPECT_EQ(carousel->getCenterIndex(), centre) << offset;
    }
    EXPECT_FLOAT_EQ(get("item2")->getScale().x, 1.5f);
    EXPECT_FLOAT_EQ(get("item1")->getScale().x, 1);
    EXPECT_FLOAT_EQ(get("item1")->getRotation().y, 0.8f);
    // One page from the middle, a third of the range above 0.4 is left, which makes 0.6. Two pages
    // away only the 0.4 remains.
    EXPECT_FLOAT_EQ(get("item1")->getAlpha(), 0.4f + 0.6f / 3);
    EXPECT_FLOAT_EQ(get("item0")->getAlpha(), 0.4f);

    carousel->setScrollToPageX(4);
    EXPECT_EQ(carousel->getScrollPosition().x, 800);
    EXPECT_EQ(carousel->getCenterIndex(), 4);
}

TEST_F(ListKindsTest, ACarouselDrawsTheFarthestChildOfItsRangeButNeitherTurnsNorTouchesIt) {
    // A page as wide as the view draws the middle child and three on each side: 0 to 3 here.
    auto* carousel = load<ScrollAction>(R"(<ScrollAction width="600" height="300"><scroll_state value="1"/>
        <list_state value="1"/><page_size x="600" y="300"/><child_rotation y="0.5"/><child_alpha value="0.2"/>)" +
                                        items(8, 100, 100) + "</ScrollAction>");
    driver.runFrame();
    ASSERT_EQ(carousel->getCenterIndex(), 0);
    EXPECT_FLOAT_EQ(get("item2")->getAlpha(), 0.2f + 0.8f / 3);
    // Children on the right turn the other way from those on the left, so the sign is negative
    // here.
    EXPECT_FLOAT_EQ(get("item2")->getRotation().y, -0.5f);
    EXPECT_FLOAT_EQ(get("item3")->getAlpha(), 1);
    EXPECT_FLOAT_EQ(get("item3")->getRotation().y, 0);
    EXPECT_EQ(carousel->findChildUnderPoint({475, 150}), get("item2"));
    // The point lies on item3, which is drawn but takes no touch, so the carousel itself is found
    // there instead.
    EXPECT_EQ(carousel->findChildUnderPoint({575, 150}), nullptr);
    EXPECT_EQ(carousel->findWindowUnderPoint({575, 150}), carousel);
    EXPECT_THAT(pixelAt(575, 150), IsColor(0xFFFFFF)) << "the child is drawn all the same";
}

TEST_F(ListKindsTest, ACarouselDrawsWhatItsChildrenDrawLastOverTheRangeItDraws) {
    constexpr uint32_t kGold = 0xF5D27A;
    auto* carousel = load<ScrollAction>(R"(<ScrollAction width="600" height="300"><scroll_state value="1"/>
        <list_state value="1"/><page_size x="200" y="300"/>)" +
                                        items(8, 200, 100) + "</ScrollAction>");
    for (int index = 0; index < carousel->getChildCount(); ++index) {
        auto* glow = carousel->getChildByIndex(index)->addChild(std::make_unique<Panel>());
        // Smaller than the child and in another colour, so that the pixels below tell the glow
        // from the white panel under it.
        glow->setSize(40, 40, 0);
        glow->setBgStyle("cs_gold");
        glow->setWindowState(WINDOW_STATE_DRAW_LAST, true);
    }
    // Page 5 is an offset of 1000. With the free 200 at the start, child 4 then begins at x 0 and
    // child 5 at 200, and their glows cover the first 40 of each.
    carousel->setScrollToPageX(5);
    driver.runFrame();
    ASSERT_EQ(carousel->getCenterIndex(), 5);
    // Children 4 and 5 lie beyond the first four, and so do their glows.
    EXPECT_THAT(pixelAt(20, 120), IsColor(kGold));
    EXPECT_THAT(pixelAt(220, 120), IsColor(kGold));
}

TEST_F(ListKindsTest, AReelStacksBackFromItsFarEdgeAndPassesTheLead) {
    RandomContainer* reel = loadReel(5);
    EXPECT_EQ(get("item0")->getPosition().y, 200);
    // Five children 100 high go up from 200, so the last two wait above the view, which starts at
    // 0.
    EXPECT_EQ(get("item4")->getPosition().y, -200);
    reel->start(30);
    driver.wait(RandomContainer::kTickSeconds);
    EXPECT_EQ(get("item0")->getPosition().y, 230);
    driver.wait(3 * RandomContainer::kTickSeconds);
    EXPECT_EQ(get("item1")->getPosition().y, 250) << "the next lead moves on from one child behind the edge";
    // Four children behind the new lead: 250 - 4 * 100.
    EXPECT_EQ(get("item0")->getPosition().y, -150) << "the child that passed the edge goes to the back";
}

TEST_F(ListKindsTest, AScaledReelClipsToWhatItDraws) {
    // Twice as large about its middle, it draws from (50, -50) to (250, 550).
    load<RandomContainer>(R"(<RandomContainer x="100" y="100" width="100" height="300"><scale x="2" y="2" z="1"/>)" +
                          items(5, 100, 100) + "</RandomContainer>");
    driver.runFrame();
    const Image frame = driver.frame();
    // Points just inside the corners of the enlarged reel. A clip to its own box, from (100, 100)
    // to (200, 400), would cut off all four.
    for (const auto& [x, y] : {std::pair{60, 10}, {240, 10}, {60, 540}, {240, 540}})
        EXPECT_THAT(colorAt(frame, x, y), IsColor(0xFFFFFF)) << x << ", " << y;
    EXPECT_THAT(colorAt(frame, 260, 300), testing::Not(IsColor(0xFFFFFF)));
}

TEST_F(ListKindsTest, AReelMovesByItsSpeedUpToAWholeChildATick) {
    // Below the child's height of 100 a tick moves by the speed itself: 200 + 95 = 295. From 100
    // on it moves 90, whatever the speed, so the lead stays short of the edge at 300.
    for (const auto& [speed, lead] : {std::pair{95.0f, 295.0f}, {99.0f, 299.0f}, {100.0f, 290.0f}, {250.0f, 290.0f}}) {
        SCOPED_TRACE(speed);
        RandomContainer* reel = loadReel(5);
        reel->start(speed);
        driver.wait(RandomContainer::kTickSeconds);
        EXPECT_EQ(get("item0")->getPosition().y, lead);
        reel->stop();
        screen().removeAllChildren();
    }
}

} // namespace
} // namespace qf
