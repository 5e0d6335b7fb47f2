/*
 * Checks that scrolling a FastScroll costs about the same however many items it has, and counts
 * what idle controls allocate. NumberList supplies the rows: cloneChild makes them and
 * onChildrenDataChanged writes an item's number into the row that is to show it. The scrolling
 * benchmark holds a list of 100 items and one of 10,000 on the same screen and shows one at a
 * time.
 */
#include "benchmarks/support/AllocationCounter.h"
#include "benchmarks/support/Limits.h"
#include "gui/controls/FastScroll.h"
#include "gui/controls/RichLabel.h"
#include "gui/layout/UiParser.h"
#include "tests/support/StubbedUi.h"

namespace qf {
namespace {

constexpr float kRowHeight = 40;
/// The same stretch of either list is scrolled, down and up again.
constexpr float kStretch = 3000;
constexpr float kStep = 25;
/// Every row has a text of the same length.
constexpr int kFiveDigits = 10'000;

class NumberList : public FastScroll {
public:
    explicit NumberList(int count) {
        setSize(400, 600, 0);
        resetScrollState(SCROLL_STATE_VERTICAL);
        setPageSize(400, kRowHeight);
        // The page size has to be set by now, since the row takes its size from it. Naming the
        // class spells out which override runs, as virtual calls in a constructor reach no further
        // down than this class.
        addChild(NumberList::cloneChild());
        adjustChildNum();
        setItemCount(count);
    }

protected:
    bool onChildrenDataChanged(int index, IWindow* item) override {
        // The cast relies on cloneChild making RichLabels. Items 0 to 9,999 read 10000 to 19999,
        // so a row far down has no more glyphs to lay out than one at the top.
        static_cast<RichLabel*>(item)->setInt(kFiveDigits + index);
        return FastScroll::onChildrenDataChanged(index, item);
    }
    std::unique_ptr<IWindow> cloneChild() override {
        auto row = std::make_unique<RichLabel>();
        row->setSize(getPageSize());
        return row;
    }
};

void scrollVirtualList(benchmark::State& state) {
    StubbedUi stubbed;
    auto* small = stubbed.screen->createChild<NumberList>(100);
    auto* large = stubbed.screen->createChild<NumberList>(10'000);

    const auto scroll = [&](NumberList* list, float start) {
        small->setVisible(list == small);
        large->setVisible(list == large);
        // 240 frames: way goes from -3000 to 2975, so the position climbs from start to start +
        // 3000 and comes back to start + 25, one step short of where the next run begins.
        for (float way = -kStretch; way < kStretch; way += kStep) {
            list->setScrollPosition(0, start + kStretch - std::abs(way), 0);
            stubbed.runFrame();
        }
    };
    // The large list is scrolled from 360,000 to 363,000 of its 400,000, so a cost that grows with
    // the items above the view would show. The small one is 4,000 high and shows 600, which leaves
    // 3,400 to scroll, enough for the stretch.
    const double ratio = measureRatio(state, [&] { scroll(large, 9'000 * kRowHeight); }, [&] { scroll(small, 0); });
    reportAtMost(state, "10,000 items / 100 items", ratio, 1.2);
}
QF_RATIO_BENCHMARK(scrollVirtualList);

void idleControlAllocations(benchmark::State& state) {
    StubbedUi stubbed;
    stubbed.screen->createChild<NumberList>(100);
    // The List names its slider bar by the id of a SliderBar that comes after it in the layout.
    UiParser::getInstance()->attachFromXml(R"(<Panel width="960" height="640">
        <List width="99" height="99"><slider_bar value="bar"/><Picture width="9" height="9"/></List>
        <SliderBar id="bar" width="8" height="99"/> <ProgressBarH width="99" height="9"/>
        <ScrollAction width="99" height="99"><PictureMask width="9" height="9"/></ScrollAction>
        <GridList width="99" height="99"><ToggleButton width="9" height="9"/></GridList>
        <TabBar><TabButton/></TabBar></Panel>)",
                                           stubbed.screen->createChild<IWindow>());
    // Long enough for the indicator to fade.
    for (int frame = 0; frame < 30; ++frame)
        stubbed.runFrame();

    reportFrameAllocations(state, "idle frames of controls", stubbed);
}
BENCHMARK(idleControlAllocations)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qf
