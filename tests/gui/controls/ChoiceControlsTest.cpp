/*
 * Checks the controls that hold a choice, a tab bar with its pages and a toggle, and a button that
 * swells while pressed. Most tests load the showcase layout, note the events of one control and
 * compare them with its state, which shows that a touch announces a change while a selection made
 * by code stays silent. The last test steps the clock and the engine itself instead of using the
 * driver, so that it can choose the length of a frame.
 */
#include "gui/controls/ButtonAction.h"
#include "gui/controls/TabBar.h"
#include "gui/controls/TabButton.h"
#include "gui/controls/ToggleButton.h"
#include "platform/engine/Engine.h"
#include "tests/gui/controls/ControlsTest.h"

namespace qf {
namespace {

using ChoiceControlsTest = ControlsTest;

/// Pressed and released without a finger, between frames of any length.
class HeldButton : public ButtonAction {
public:
    using ButtonAction::onTouchIn;
    using ButtonAction::onTouchOut;
};

TEST_F(ChoiceControlsTest, TouchingAnotherTabChangesThePage) {
    loadShowcase();
    auto* tabs = get<TabBar>("tabs");
    listen(*tabs, TabBarEvent::TAB_CHANGED);
    EXPECT_FALSE(get("grid_page")->isVisible());
    // "tab_list" is already the current tab, so this tap announces nothing and the two taps give
    // one event.
    driver.tap("tab_list");
    driver.tap("tab_grid");
    driver.wait(0.1f);
    EXPECT_EQ(heard, Names{"TAB_CHNAGED"});
    EXPECT_EQ(tabs->getCurrentTab(), 1);
    EXPECT_FALSE(get("list_page")->isVisible());
    EXPECT_FALSE(get<TabButton>("tab_list")->isChecked());
    driver.drag("grid", 0, -60);
    shot();
}

TEST_F(ChoiceControlsTest, OnlyATouchOnAnEnabledUncheckedTabAnnouncesAChange) {
    loadShowcase();
    auto* tabs = get<TabBar>("tabs");
    listen(*tabs, TabBarEvent::TAB_CHANGED);
    get("grid_page")->setVisible(true);
    // Code selects quietly, and shows only the page of the tab that it selects.
    EXPECT_TRUE(tabs->selectTab(-3));
    // An index below the range ends at the first tab, as one above it ends at the last: -3 gives 0
    // here, and 7 gives 2 among three tabs.
    EXPECT_EQ(tabs->getCurrentTab(), 0);
    EXPECT_FALSE(get("grid_page")->isVisible());
    EXPECT_TRUE(get("list_page")->isVisible());

    // A disabled tab is not checked by a touch, yet code may select it; touching the checked tab changes nothing.
    tabs->enableTab(1, false);
    driver.tapAt(Driver::centreOf(*get("tab_grid")));
    driver.wait(0.1f);
    EXPECT_EQ(tabs->getCurrentTab(), 0);
    EXPECT_TRUE(tabs->selectTab(1));
    tabs->enableTab(1, true);
    driver.tap("tab_grid");
    driver.wait(0.1f);
    // Covers everything since the start: two selections by code, a tap on a disabled tab and a tap
    // on the checked one.
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(get("grid_page")->isVisible());

    driver.tap("tab_none");
    driver.wait(0.1f);
    EXPECT_EQ(heard, Names{"TAB_CHNAGED"});
    EXPECT_EQ(tabs->getCurrentTab(), 2);
}

TEST_F(ChoiceControlsTest, TabsComeAndGo) {
    loadShowcase();
    auto* tabs = get<TabBar>("tabs");
    tabs->showTab(1, false, true);
    // Tabs stand 136 apart. While tab 1 is hidden the third tab takes its place at 136, and it
    // goes back to 272 when tab 1 returns.
    EXPECT_EQ(get("tab_none")->getPosition().x, 136);
    tabs->showTab(1, true, true);
    EXPECT_EQ(get("tab_none")->getPosition().x, 272);

    tabs->selectTab(7);
    tabs->removeChild(get("tab_none"));
    EXPECT_EQ(tabs->getCurrentTab(), 1);
    EXPECT_TRUE(get("grid_page")->isVisible());

    std::unique_ptr<IWindow> first = tabs->takeChild(get("tab_list"));
    tabs->removeAllChildren();
    EXPECT_FALSE(tabs->selectTab(0));
    // Adds the tab by raw pointer, so `first` still owns it. The reset below destroys it while it
    // is in the bar, which must then report that it has no tab.
    tabs->addChild(first.get());
    EXPECT_TRUE(get("list_page")->isVisible());
    first.reset();
    EXPECT_EQ(tabs->getCurrentTab(), TabBar::kNoTab);
}

TEST_F(ChoiceControlsTest, TabsTakenOutOneByOneLeaveTheirPlacesForNewOnes) {
    loadShowcase();
    auto* tabs = get<TabBar>("tabs");
    const float firstPlace = get("tab_list")->getPosition().x;
    std::vector<std::unique_ptr<IWindow>> taken;
    while (!tabs->getChildren().empty())
        taken.push_back(tabs->takeChild(tabs->getChildren().front()));
    const auto addTab = [&] {
        auto tab = std::make_unique<TabButton>();
        tab->setPosition(firstPlace + 99, 0, 0);
        return tabs->addChild(std::move(tab));
    };
    auto* tab = addTab();
    // The bar still knows the places of the tabs taken out one by one, so the new tab moves from
    // 99 beyond to the first place. After removeAllChildren() it knows none, and the new tab's own
    // position becomes the first.
    tabs->updateTabPos();
    EXPECT_EQ(tab->getPosition().x, firstPlace);

    tabs->removeAllChildren();
    tab = addTab();
    tabs->updateTabPos();
    EXPECT_EQ(tab->getPosition().x, firstPlace + 99);
}

TEST_F(ChoiceControlsTest, EveryTapInvertsAToggle) {
    loadShowcase();
    listen(*get("switch"), ButtonEvent::BUTTON_CHECKED, ButtonEvent::BUTTON_CLICKED);
    for (const char* text : {"On", "Off"}) {
        driver.tap("switch");
        driver.expect("switch", text);
    }
    driver.drag("switch", 0, 200);
    EXPECT_TRUE(get<ToggleButton>("switch")->setChecked(true));
    driver.wait(0.1f);
    driver.expect("switch", "On");
    // One name for each of the two taps. The touch dragged off the switch and the change made by
    // code add none, nor is BUTTON_CLICKED heard.
    EXPECT_EQ(heard, (Names{"BUTTON_CHECKED", "BUTTON_CHECKED"}));
}

TEST_F(ChoiceControlsTest, AnActionButtonSwellsAndGlowsWhilePressed) {
    auto* button = load<ButtonAction>(R"(<ButtonAction id="b" x="100" y="100" width="40" height="40">
        <scale x="1.2" y="1.2" z="1"/> <glow_piece_info value="white"/> <glow_scale value="10"/></ButtonAction>)");
    driver.press("b");
    driver.wait(0.1f);
    EXPECT_FLOAT_EQ(button->getScale().x, 1.4f);
    // Even at a scale of 1.4 the button is only 56 wide, so this pixel, 20 to the left of its box,
    // can be white only from the glow.
    EXPECT_THAT(pixelAt(80, 120), IsColor(0xFFFFFF));
    driver.release();
    driver.wait(0.1f);
    EXPECT_FLOAT_EQ(button->getScale().x, 1.2f);
    EXPECT_THAT(pixelAt(80, 120), testing::Not(IsColor(0xFFFFFF)));
}

TEST_F(ChoiceControlsTest, AnActionButtonSwellsAsFarAtAnyFrameRate) {
    constexpr float kWatchedSeconds = 0.05f;
    for (const float frameSeconds : {1.0f / 60, 1.0f / 120, 1.0f / 250}) {
        SCOPED_TRACE(frameSeconds);
        auto* button = screen().addChild(std::make_unique<HeldButton>());
        button->setScale(1.2f, 1.2f, 1);
        const auto frames = [&] {
            // The last frame may overshoot: at 1/250 of a second, 0.05 seconds take 13 frames,
            // while at 1/60 they take about three.
            for (float left = kWatchedSeconds; left > 0; left -= frameSeconds) {
                // The clock and the engine move by the same step, so code that reads either one
                // sees the same time.
                clock.advance(frameSeconds);
                Engine::getInstance()->update(frameSeconds);
            }
        };
        button->onTouchIn();
        frames();
        EXPECT_FLOAT_EQ(button->getScale().x, 1.4f);
        button->onTouchOut();
        frames();
        EXPECT_FLOAT_EQ(button->getScale().x, 1.2f);
        screen().removeAllChildren();
    }
}

} // namespace
} // namespace qf
