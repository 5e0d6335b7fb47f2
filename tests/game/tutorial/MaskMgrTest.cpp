/*
 * Checks the tutorial masks, which cover the screen and leave a hole over the one control that may
 * be tapped. The mask shapes are tried alone first: a mask takes every touch outside its hole and
 * lets the others through. The manager is then driven with real taps: it puts a mask over a
 * target, waits for the target's tap, removes the mask, and only then tells its listeners. Where
 * the mask goes depends on the target, either onto the screen or onto the modal layer above a box.
 */
#include "game/tutorial/view/MaskMgr.h"

#include "game/tutorial/view/MaskCircle.h"
#include "game/tutorial/view/MaskRect.h"
#include "gui/controls/Button.h"
#include "gui/core/CoordinateUtil.h"
#include "gui/core/ModalScreen.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

// One touch against one hole; taken means that the mask keeps the touch from what lies beneath it.
struct HoleCase {
    const char* name;
    IMask::MASK_TYPE type;
    Vector3 size;
    Vector3 point; ///< From the hole's centre.
    bool taken;
};

TEST(IMask, TakesTheTouchesOutsideItsHole) {
    // The edge belongs to the mask. A hole 60 wide reaches 30 to each side, so 29 passes and 30 is
    // taken. A round hole has half the larger side as its radius, here 50 for 100 by 40: the point
    // at 49 passes although it is beyond half the height, and (30, 40) lies at exactly 50 and is
    // taken. A hole of no size lets nothing through, even at its centre.
    const HoleCase cases[] = {
        {"in a rectangle", IMask::MASK_TYPE::Rect, {60, 40, 0}, {29, -19, 0}, false},
        {"on a rectangle's side", IMask::MASK_TYPE::Rect, {60, 40, 0}, {30, 0, 0}, true},
        {"beyond a rectangle's top", IMask::MASK_TYPE::Rect, {60, 40, 0}, {0, -21, 0}, true},
        {"inside the larger side's radius", IMask::MASK_TYPE::Circle, {100, 40, 0}, {0, 49, 0}, false},
        {"on the radius", IMask::MASK_TYPE::Circle, {100, 40, 0}, {30, 40, 0}, true},
        {"at the centre of no hole", IMask::MASK_TYPE::Rect, {}, {}, true},
        {"at the centre of no round hole", IMask::MASK_TYPE::Circle, {}, {}, true},
    };
    const Vector3 center{200, 150, 0};
    for (const HoleCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The two branches create different classes, so each is wrapped in the base pointer to
        // give the conditional one type.
        std::unique_ptr<IMask> mask = test.type == IMask::MASK_TYPE::Rect ? std::unique_ptr<IMask>(new MaskRect)
                                                                          : std::unique_ptr<IMask>(new MaskCircle);
        mask->setMask(center, test.size);
        EXPECT_EQ(mask->isOnMe(center + test.point), test.taken);
        // Far away, and beyond the mask's own bounds too.
        EXPECT_TRUE(mask->isOnMe({-5000, 5000, 0}));
        // The point 500 to the right is outside the hole and would be taken otherwise, so it is
        // the switch alone that lets it through.
        mask->setTouchable(false);
        EXPECT_FALSE(mask->isOnMe(center + Vector3{500, 0, 0}));
        // Turned on again so that the next check rests on visibility only.
        mask->setTouchable(true);
        mask->setVisible(false);
        EXPECT_FALSE(mask->isOnMe(center + Vector3{500, 0, 0}));
    }
}

// Starts the manager with its masks and places two buttons, one to be the target and one that must
// stay out of reach.
class MaskMgrTest : public GuiTest {
protected:
    MaskMgrTest() {
        masks.initialize();
        // The state is noted inside the listener, because a look after the tap could not tell
        // whether the mask went before or after the event.
        masks.registerEvent(MaskMgrEvent::MASK_CLICK, &screen(), [this] {
            ++clicks;
            maskGoneWhenTold = masks.getCurrentMask() == nullptr && !rect().getParent();
        });
        target = load<Button>(R"(<Button id="target" x="100" y="100" width="160" height="52" text="OK"/>)");
        other = load<Button>(R"(<Button id="other" x="500" y="100" width="160" height="52" text="OK"/>)");
        other->registerEvent(ButtonEvent::BUTTON_CLICKED, &screen(), [this] { ++otherClicks; });
    }
    ~MaskMgrTest() override { masks.terminate(); }

    // Looks the mask up at each call and expects one to be there, so it can't be used after a test
    // has dropped the masks.
    IMask& rect() { return *masks.findMask(IMask::MASK_TYPE::Rect); }

    MaskMgr& masks = *MaskMgr::getInstance();
    Button* target;
    Button* other;
    int clicks = 0;
    int otherClicks = 0;
    bool maskGoneWhenTold = false;
};

TEST_F(MaskMgrTest, LetsOnlyTheTargetBeTappedAndTellsOfItsTapOnceTheMaskIsGone) {
    // The button's centre is (100 + 80, 100 + 26) = (180, 126), and the offset of 10 moves the
    // hole to (190, 126). The hole's size is the one given here, not the button's.
    masks.showMask(target, {200, 80, 0}, {10, 0, 0}, IMask::MASK_TYPE::Rect);
    ASSERT_EQ(masks.getCurrentMask(), &rect());
    // The last child is drawn on top, so the mask has to stand at the end of the list to cover the
    // buttons.
    EXPECT_EQ(screen().getChildren().back(), &rect());
    EXPECT_EQ(masks.getHoleCenter(), (Vector3{190, 126, 0}));
    EXPECT_EQ(rect().getHoleSize(), (Vector3{200, 80, 0}));
    shot("hole");

    // One tap on a live button outside the hole and one on empty ground: the mask swallows both,
    // and neither counts as the target's tap.
    driver.tapAt(CoordinateUtil::getScreenPositionCenter(other));
    driver.tapAt({300, 300, 0});
    driver.wait(0.1f);
    EXPECT_EQ(otherClicks, 0);
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(driver.tap("target"));
    driver.wait(0.1f);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(maskGoneWhenTold);
    EXPECT_EQ(masks.getMaskTargetWindow(), nullptr);

    // The target is no longer watched.
    driver.tap("target");
    driver.wait(0.1f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MaskMgrTest, PutsTheMaskOnTheModalLayerForATargetInABox) {
    auto box = std::make_unique<Panel>();
    box->setSize({400, 300, 0});
    box->setBgStyle("frame_dialog");
    Button* inBox = box->createChild<Button>();
    inBox->setSize({100, 50, 0});
    inBox->setPosition({150, 200, 0});
    ui().showModalWindow(box.get(), MODAL_PLAIN);

    // The box is on the modal layer, above the screen's children, so a mask on the screen would
    // lie beneath it. The mask is therefore shown as a modal window of its own, on top of the box.
    masks.showMask(inBox, inBox->getSize(), {}, IMask::MASK_TYPE::Circle);
    IMask* circle = masks.findMask(IMask::MASK_TYPE::Circle);
    EXPECT_TRUE(ui().isModalWindowShowing(circle));
    EXPECT_EQ(ui().getModalScreen()->getTopModalWindow(), circle);
    EXPECT_EQ(masks.getHoleCenter(), CoordinateUtil::getScreenPositionCenter(inBox));
    shot("circle");

    // The box beneath the mask takes the tap in the hole.
    driver.tapAt(CoordinateUtil::getScreenPositionCenter(inBox));
    driver.wait(0.1f);
    EXPECT_EQ(clicks, 1);
    // Only the mask's window is closed after the tap; the box that holds the target stays open.
    EXPECT_FALSE(ui().isModalWindowShowing(circle));
    EXPECT_TRUE(ui().isModalWindowShowing(box.get()));
}

TEST_F(MaskMgrTest, ShowsNothingWithoutAMaskOfTheShapeAndSurvivesALostTarget) {
    // The fixture's masks are dropped so that the test can decide which shapes exist. From here on
    // there is a rectangle but no circle.
    masks.terminate();
    masks.addMask(std::make_unique<MaskRect>());
    IMask* first = masks.findMask(IMask::MASK_TYPE::Rect);
    masks.addMask(std::make_unique<MaskRect>());
    // A second mask of the same shape does not take the first one's place in the lookup.
    EXPECT_EQ(masks.findMask(IMask::MASK_TYPE::Rect), first);

    // With no circle to show, the target is not remembered either, so nothing is left half set up.
    masks.showMask(target, {100, 100, 0}, {}, IMask::MASK_TYPE::Circle);
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
    EXPECT_EQ(masks.getMaskTargetWindow(), nullptr);

    masks.showMask(target, {100, 100, 0}, {}, IMask::MASK_TYPE::Rect);
    EXPECT_EQ(masks.getMaskTargetWindow(), target);
    // The target leaves the screen while its mask is still up. Clearing must not depend on finding
    // it there and still has to take the mask off its parent.
    screen().removeChild(target);
    masks.clearMask();
    EXPECT_EQ(first->getParent(), nullptr);

    // A reset drops the listeners too.
    masks.showMask(other, {200, 80, 0}, {}, IMask::MASK_TYPE::Rect);
    masks.reset();
    // The mask is put up again after the reset, so the tap has a hole to go through. The listener
    // from the fixture's constructor hears nothing of it.
    masks.showMask(other, {200, 80, 0}, {}, IMask::MASK_TYPE::Rect);
    driver.tap("other");
    driver.wait(0.1f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(masks.getCurrentMask(), nullptr);
}

} // namespace
} // namespace qf
