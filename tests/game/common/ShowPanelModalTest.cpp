/*
 * Drives a step that shows a modal panel through begin, update and end. It covers a panel that
 * closes by itself, a step stopped while its panel still shows, and a step given no panel at all.
 */
#include "game/common/view/ShowPanelModalATL.h"
#include "tests/support/StubbedUi.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

/// A box that shows the power it is given.
struct PowerBox : PanelModal {
    struct Data {
        int power = 0;
    };
    void setupUi(const Data& data) { power = data.power; }
    int power = 0;
};

TEST(ShowPanelModal, LastsWhileThePanelShowsAndClosesItIfStopped) {
    StubbedUi stubbed;
    PowerBox box;
    using Step = ShowPanelModalATL<PowerBox, PowerBox::Data>;
    Step shown("ShowPanelModalATL", &box, {.power = 12'345});
    shown.begin();
    EXPECT_EQ(box.power, 12'345);
    EXPECT_TRUE(box.isShowing());
    shown.update(0.1f);
    EXPECT_FALSE(shown.isEnded());
    box.closeModal();
    shown.update(0.1f);
    EXPECT_TRUE(shown.isEnded());

    Step cut("ShowPanelModalATL", &box, {});
    cut.begin();
    ASSERT_TRUE(box.isShowing());
    // Nothing has closed the box here, so end() has to do it, or the box would stay up.
    cut.end();
    EXPECT_FALSE(box.isShowing());

    Step empty("ShowPanelModalATL", nullptr, {});
    empty.begin();
    empty.update(0.1f);
    EXPECT_TRUE(empty.isEnded());
}

} // namespace
} // namespace qf
