/*
 * Follows screens through the stack of the screen manager and records what their panels and boxes
 * are told. Each screen holds a panel that writes its calls into a diary, so a test can compare
 * both the calls and their order. The fixture fills the shared manager before a test and empties
 * it afterwards; go sets up a stack and runs frames until it has settled. The last tests tie modal
 * boxes to screens and count how often they close.
 */
#include "game/common/view/ScreenMgr.h"

#include "game/common/view/PanelModal.h"
#include "game/common/view/PanelScreen.h"
#include "tests/support/LogGuard.h"
#include "tests/support/Matchers.h"
#include "tests/support/MemoryFiles.h"
#include "tests/support/StubbedUi.h"

namespace qf {
namespace {

using enum ScreenId;
using testing::ElementsAre;

// A panel that appends each call to its diary. The text keeps growing over resets and restarts, so
// a test compares all of it, clears it first or looks only at its end.
struct DiaryPanel : ScreenPanel {
    static constexpr char kLayout[] = "diary.ui";

    void terminate() override { diary += "terminated;"; }
    void reset() override { diary += "reset;"; }
    // Writes the argument "why" into the entry; a push without arguments leaves "entering ;".
    void onPreEnterScreen() override { diary += "entering " + getArguments().getString("why") + ";"; }
    void onPostEnterScreen() override { diary += "entered;"; }
    void onPreExitScreen() override { diary += "leaving;"; }
    void onPostExitScreen() override { diary += "left;"; }

    std::string diary;
};

// One panel class under several ids: each id makes a screen type of its own, with its own panel
// and diary.
template <ScreenId Id>
using DiaryScreen = PanelScreen<DiaryPanel, Id>;

class ScreenMgrTest : public testing::Test {
protected:
    ScreenMgrTest() {
        // Adding a screen only makes it known. Its panel is built by initializeScreen, so every id
        // needs the second step below.
        screens.initialize(
            std::array{makeScreen<DiaryScreen<Lobby>>, makeScreen<DiaryScreen<Deck>>, makeScreen<DiaryScreen<Map>>});
        for (const ScreenId id : screens.getScreenIds())
            screens.initializeScreen(id);
    }
    // The manager is shared by all tests and refuses an id that it already has, so the screens
    // must go before the next fixture adds the same ids. This runs while the stubbed interface and
    // the files still exist.
    ~ScreenMgrTest() override { screens.terminate(); }

    // Starts from an empty stack and pushes the ids from bottom to top. The reset reaches the
    // panels as well, which is why the diaries below begin with "reset;".
    void go(std::initializer_list<ScreenId> ids) {
        screens.reset(None);
        for (const ScreenId id : ids)
            screens.pushScreen(id);
        settle();
    }
    void settle() {
        // Ten frames of 0.1 seconds give a change of screen one second to finish.
        for (int frame = 0; frame < 10; ++frame)
            m_ui.runFrame(0.1f);
    }
    // Compares the recorded ids and also the screen that is really shown, which must be the one of
    // the current id.
    void expectStack(const std::vector<ScreenId>& ids) {
        EXPECT_EQ(screens.getStack(), ids);
        EXPECT_EQ(m_ui.ui.getCurrentScreen(), screens.getScreenById(screens.getCurScreenId()));
    }

    StubbedUi m_ui;
    MemoryFiles m_files{{"diary.ui", R"(<Panel width="100" height="100"/>)"}};
    ScreenMgr& screens = *ScreenMgr::getInstance();
};

TEST_F(ScreenMgrTest, TheStackFollowsItsRules) {
    // The second Deck repeats the top and is not added. The last one is, because Map lies between.
    // Erasing Deck then takes the upper one first and the lower one at the second call.
    go({Lobby, Deck, Deck, Map, Deck});
    expectStack({Lobby, Deck, Map, Deck});
    EXPECT_TRUE(screens.eraseScreen(Deck));
    expectStack({Lobby, Deck, Map});
    EXPECT_TRUE(screens.eraseScreen(Deck));
    expectStack({Lobby, Map});

    go({Lobby, Deck, Map});
    EXPECT_TRUE(screens.popToScreen(Deck));
    expectStack({Lobby, Deck});
    // Map is not in the stack any more, so nothing is popped.
    EXPECT_FALSE(screens.popToScreen(Map));
    // Deck is popped here all the same: false does not mean that the stack stayed as it was.
    EXPECT_FALSE(screens.popScreen());
    expectStack({Lobby});

    go({});
    expectStack({});
}

// An id without a screen is still recorded, and no screen is shown for it; a reset to one still empties the stack
// and resets every screen.
TEST_F(ScreenMgrTest, AnIdWithoutAScreenIsRecordedAndShowsNoScreen) {
    go({Lobby, Deck});
    screens.pushScreen(Tower);
    settle();
    expectStack({Lobby, Deck, Tower});
    EXPECT_EQ(m_ui.ui.getCurrentScreen(), nullptr);

    DiaryPanel& lobby = screens.getScreen<DiaryScreen<Lobby>>()->panel();
    // Drops what go wrote, so that the diary shows the effect of the next reset alone.
    lobby.diary.clear();
    EXPECT_TRUE(screens.reset(Tower));
    settle();
    expectStack({Tower});
    EXPECT_EQ(m_ui.ui.getCurrentScreen(), nullptr);
    EXPECT_EQ(lobby.diary, "reset;");
}

TEST_F(ScreenMgrTest, APanelHearsItsScreenAndTheBackKeyLeavesIt) {
    go({Lobby});
    screens.pushScreen(Deck, true, DynamicAttribute().setString("why", "to edit"));
    settle();
    // The back key takes the way through the interface, not a direct call to popScreen.
    m_ui.ui.systemKeyPressed(KEY_CODE::Back);
    settle();
    expectStack({Lobby});
    EXPECT_EQ(screens.getScreen<DiaryScreen<Deck>>()->panel().diary, "reset;entering to edit;entered;leaving;left;");
}

TEST_F(ScreenMgrTest, FailuresAreLoggedById) {
    // The expected errors must be in place before the calls that log them. The first belongs to
    // the second Deck, the other two to the Maze with its broken layout.
    const ExpectedError duplicate("duplicate screen added screen id = 4"), layout("attachFromXml failed, Error Desc="),
        failed("initialize screen error 6, initialize failed");
    EXPECT_FALSE(screens.addScreen(makeScreen<DiaryScreen<Deck>>()));

    // Replaces the layout for screens initialized from now on. The three screens of the fixture
    // have already read the good one.
    m_files.add("diary.ui", "<broken");
    screens.addScreen(makeScreen<DiaryScreen<Maze>>());
    EXPECT_FALSE(screens.initializeScreen(Maze));
    go({Maze});
    // After a failed initialize the panel hears nothing, neither the reset nor the entering.
    EXPECT_EQ(screens.getScreen<DiaryScreen<Maze>>()->panel().diary, "");
}

TEST_F(ScreenMgrTest, APanelOfOneStartIsThereFromInitializeToTerminateOnly) {
    using OneStart = PanelScreen<DiaryPanel, Maze, PanelLife::Start>;
    screens.addScreen(makeScreen<OneStart>());
    // With this life panel() gives a pointer, null while there is no panel; the other screens give
    // a reference.
    const OneStart& screen = *screens.getScreen<OneStart>();
    EXPECT_EQ(screen.panel(), nullptr);
    ASSERT_TRUE(screens.initializeScreen(Maze));
    ASSERT_NE(screen.panel(), nullptr);
    go({Lobby, Maze});
    EXPECT_EQ(screen.panel()->diary, "reset;entering ;entered;");

    // Given up while it is shown: the screen goes on without it, and a second terminate finds nothing.
    screens.getScreenById(Maze)->terminate();
    EXPECT_EQ(screen.panel(), nullptr);
    // The panel was a child of the screen and has left it too.
    EXPECT_EQ(screen.getChildCount(), 0);
    screens.getScreenById(Maze)->terminate();
    settle();
    // Enters and leaves the screen while it has no panel, which must work like any other change.
    go({Lobby, Maze, Deck});
    expectStack({Lobby, Maze, Deck});

    // The next start builds a new one, which hears its screen again.
    ASSERT_TRUE(screens.initializeScreen(Maze));
    go({Lobby, Maze});
    ASSERT_NE(screen.panel(), nullptr);
    // The diary starts afresh, without the entries of the first panel, so this is a new object.
    EXPECT_EQ(screen.panel()->diary, "reset;entering ;entered;");

    // A panel of the screen's life is told and kept.
    screens.getScreenById(Deck)->terminate();
    go({Lobby, Deck});
    // "terminated;" and the later entries stand in one diary, so the same panel lived through
    // both.
    EXPECT_THAT(screens.getScreen<DiaryScreen<Deck>>()->panel().diary,
                testing::EndsWith("terminated;reset;entering ;entered;"));
}

/// A box that counts its closes.
struct CountedBox : PanelModal {
    void onClose() override { ++closes; }
    int closes = 0;
};

TEST_F(ScreenMgrTest, ABoxShownForAScreenClosesOnceThatScreenHasLeftTheStackByAnyWay) {
    struct Case {
        const char* way;
        std::function<void(ScreenMgr&)> leave;
    };
    const Case cases[] = {
        {"popped", [](ScreenMgr& mgr) { mgr.popScreen(); }},
        {"erased from under the top",
         [](ScreenMgr& mgr) {
             mgr.pushScreen(Map);
             mgr.eraseScreen(Deck);
         }},
        {"popped past",
         [](ScreenMgr& mgr) {
             mgr.pushScreen(Map);
             mgr.popToScreen(Lobby);
         }},
        {"reset away", [](ScreenMgr& mgr) { mgr.reset(Lobby); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.way);
        go({Lobby, Deck});
        // Built anew in each turn, so the count of closes starts at 0 for every way of leaving.
        // The free box is the control: it shows at the same time but is tied to no screen.
        CountedBox owned;
        CountedBox free;
        ASSERT_TRUE(owned.showModalFor(Deck));
        ASSERT_TRUE(free.showModal());
        // No frames run before the checks, so the box must close within the call that takes its
        // screen away.
        each.leave(screens);
        EXPECT_FALSE(owned.isShowing());
        EXPECT_EQ(owned.closes, 1);
        EXPECT_TRUE(free.isShowing());
        // No screen will close this one, so it is closed by hand before it goes out of scope.
        free.closeModal();
    }
}

TEST_F(ScreenMgrTest, ABoxGoesWithItsScreenOnlyWhileItShowsAndOnlyOnceTheScreenStandsNowhere) {
    // Deck stands both at the top and under Map, so one pop still leaves it in the stack.
    go({Lobby, Deck, Map, Deck});
    CountedBox box;
    box.showModalFor(Deck);
    // The same screen stands lower in the stack still.
    screens.popScreen();
    EXPECT_TRUE(box.isShowing());

    // Closed by the player, it is no longer watched: shown again for no screen, it stays.
    box.closeModal();
    box.showModal();
    screens.eraseScreen(Deck);
    EXPECT_TRUE(box.isShowing());
    EXPECT_EQ(box.closes, 1);

    // Shown for a screen already gone, it closes at once; a box shown for two goes with the first to leave.
    box.closeWithScreen(Deck);
    EXPECT_FALSE(box.isShowing());
    go({Lobby, Deck, Map});
    box.showModalFor(Deck);
    // The second tie does not replace the first: the box now goes with Deck or with Map.
    box.showModalFor(Map);
    screens.popScreen();
    EXPECT_FALSE(box.isShowing());
    // Closed once by the player, once for the screen already gone and once with Map. Being tied to
    // two screens adds no extra close.
    EXPECT_EQ(box.closes, 3);
}

TEST_F(ScreenMgrTest, ABoxTiedToAScreenIfItStandsInTheStackStaysOverOthersAndGoesWithIt) {
    go({Lobby, Deck});
    CountedBox box;
    box.showModal();
    // Map is not in the stack, so no tie is made. closeWithScreen would have closed the box at
    // once here.
    box.closeWithScreenIfInStack(Map);
    EXPECT_TRUE(box.isShowing());
    box.closeWithScreenIfInStack(Deck);
    EXPECT_TRUE(box.isShowing());
    screens.popScreen();
    EXPECT_FALSE(box.isShowing());
    EXPECT_EQ(box.closes, 1);
}

} // namespace

} // namespace qf
