/*
 * Drives a small page the way a player would, through single driver calls, scripts and the monkey,
 * and checks what arrives. Windows are found by path, touched at a point that a finger can reach,
 * and the Recorder panel turns the touches and characters it gets into a text that the driver
 * reads back. Failures show up as logged errors, so the tests declare the errors they expect or
 * tolerate before the call that logs them.
 */
#include "base/Log.h"
#include "base/Translate.h"
#include "gui/core/Panel.h"
#include "hosts/desktop/driver/Script.h"
#include "tests/gui/GuiTest.h"

namespace qf {
namespace {

/// Shows what it has been given, as a text.
class Recorder : public Panel {
public:
    QF_RTTI(Recorder, Panel);

    // This is the text that driver.text returns and that a script's expect searches.
    std::string getShownText() const override { return m_heard; }

    /// What the back key logs, as an error.
    std::string complaint = "no way back";

private:
    void onTouchBegin(const Vector3& point) override { m_start = point; }
    // Notes how far the finger moved, not where it was: a tap gives [0,0]. Rounding is needed
    // because pixels and design units differ, so a drag of 40 may come back as a fraction.
    void onTouchEnd(const Vector3& point) override {
        m_heard += "[" + std::to_string(std::lround(point.x - m_start.x)) + "," +
                   std::to_string(std::lround(point.y - m_start.y)) + "]";
    }
    void onChar(std::string_view text) override { m_heard += "<" + std::string(text) + ">"; }
    // The key counts as handled, but the logged error makes a script's back step fail.
    bool onKeyPressed(KEY_CODE) override {
        logError("%s", complaint.c_str());
        return true;
    }

    Vector3 m_start;
    std::string m_heard;
};

class DriverTest : public GuiTest {
protected:
    // Not the design size, so that pixels and design units differ.
    DriverTest() : GuiTest({1280, 720}) {
        // Two rows share an id so that an index has to tell them apart. The lid ends at y 160: it
        // hides all of covered but leaves the lowest 40 of halfCovered, whose middle at y 150 is
        // under the lid. A tap there has to pick another point.
        load(R"(<Panel id="page" width="960" height="640">
                  <Panel id="row" x="100" y="0" width="300" height="100"><Panel id="cell" width="50" height="50"/></Panel>
                  <Panel id="row" x="100" y="100" width="300" height="100"><Panel id="cell" width="60" height="60"/></Panel>
                  <Panel id="covered" x="500" y="0" width="100" height="100"/>
                  <Panel id="halfCovered" x="500" y="100" width="100" height="100"/>
                  <Panel id="lid" x="500" y="0" width="100" height="160"/>
                  <Panel id="outside" x="100" y="700" width="100" height="100"/>
                  <Panel id="hidden" x="700" width="100" height="100" window_state="8324"/>
                  <Panel id="disabled" x="800" width="100" height="100" window_state="8322"/>
                </Panel>)");
        // Lies clear of the other windows, so its middle can be touched.
        auto* recorder = get("page")->createChild<Recorder>();
        recorder->setPosition({100, 300, 0});
        recorder->setSize({300, 300, 0});
    }
};

TEST_F(DriverTest, FindsWindowsByIdClassAndIndex) {
    // A step may skip levels, and without an index the first match wins. Indices start at 0.
    EXPECT_EQ(driver.find("page/cell")->getWidth(), 50);
    EXPECT_EQ(driver.find("row[1]/cell")->getWidth(), 60);
    EXPECT_NE(driver.find("Screen/Recorder"), nullptr);
    // One index too many, an open bracket, a child named before its parent, a window that is not
    // shown, and an empty step or path.
    for (const char* path : {"row[2]", "row[", "cell/row", "hidden", "page/", ""})
        EXPECT_EQ(driver.find(path), nullptr) << path;
    EXPECT_THAT(driver.tree(), testing::HasSubstr("      cell (Panel) "));
}

TEST_F(DriverTest, AScriptPlaysThroughRealInput) {
    const Tick watch;
    // The tap on halfCovered leaves no trace in the recorder. Typed text arrives one character at
    // a time, with é whole and the script's \b as a backspace, and expect on the page also finds
    // what its child shows.
    EXPECT_TRUE(playScript(driver,
                           "# a comment\n\nawait Recorder\ntap halfCovered\ndrag Recorder 40 -25\ntap Recorder\n"
                           "type a é\\b\nwait 5\nexpect page [0,0]<a>"));
    EXPECT_EQ(driver.text("Recorder"), "[40,-25][0,0]<a>< ><é><\b>");
    // The wait takes 5 of these seconds; the rest is what the gestures and typing need.
    EXPECT_NEAR(watch.getPassedSeconds(), 5.7, 0.1);
}

TEST_F(DriverTest, AScriptStopsAtTheLineThatFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap covered", "it would touch screen.page.lid"},
        {"tap outside", "cannot reach outside"},
        {"tap hidden", "no visible window hidden"},
        {"drag disabled 1 1", "disabled is disabled"},
        {"expect Recorder gold", "not \"gold\""},
        {"await hidden 0.5", "in vain for hidden"},
        {"await hidden -1", "not understood"},
        {"back", "no way back"},
        {"drag row 1", "not understood"},
        {"wait -1", "not understood"},
        {"jump", "not understood"},
        {"monkey 1", "not understood"},
        {"monkey 1 -5", "not understood"},
    };
    for (const auto& [line, complaint] : cases) {
        const ExpectedError reason(complaint);
        const ToleratedError place("script:2: ");
        EXPECT_FALSE(playScript(driver, std::string("wait 0\n") + line + "\ntap Recorder")) << line;
    }
    EXPECT_EQ(driver.text("Recorder"), "");
}

TEST_F(DriverTest, AScriptGoesOnOverTheErrorsThatEveryLaunchLogsByDesign) {
    auto* recorder = static_cast<Recorder*>(driver.find("Recorder"));
    // The launch screens that an edition goes without, and nothing else.
    const std::pair<const char*, bool> cases[] = {
        {"initialize screen error 54, caster failed", true},  {"initialize screen error 55, caster failed", true},
        {"initialize screen error 56, caster failed", true},  {"initialize screen error 57, caster failed", true},
        {"initialize screen error 53, caster failed", false}, {"initialize screen error 54, initialize failed", false},
    };
    // Both the number and the wording decide: 53 stops the script, and so does 54 with another
    // ending. The place is tolerated, not expected, as a script that goes on need not log it.
    for (const auto& [complaint, goesOn] : cases) {
        recorder->complaint = complaint;
        const ToleratedError logged(complaint);
        const ToleratedError place("script:1: ");
        EXPECT_EQ(playScript(driver, "back"), goesOn) << complaint;
    }
}

/// The windows that the finger touched since the test began, in order.
std::vector<std::string> touched() {
    // Reads the whole log of the test, so a later call returns the earlier touches again. Cutting
    // each line at the marker drops whatever stands before it.
    std::vector<std::string> windows;
    for (const std::string& line : LogGuard::lines()) {
        if (const size_t start = line.find("window touched "); start != line.npos)
            windows.push_back(line.substr(start));
    }
    return windows;
}

TEST_F(DriverTest, TheMonkeyTouchesOnlyWhatAFingerReachesAndRepeatsItsGame) {
    const ToleratedError back("no way back");
    EXPECT_TRUE(driver.monkey(5, 200));
    const std::vector<std::string> first = touched();
    // From where it began: the recorder took the input when it was first touched.
    ui().setFocusedWindow(nullptr);
    EXPECT_TRUE(driver.monkey(5, 200));
    const std::vector<std::string> both = touched();

    // Has to stop the test on a mismatch, because std::equal below reads as many entries from the
    // second half as the first run has.
    ASSERT_EQ(both.size(), 2 * first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), both.begin() + static_cast<ptrdiff_t>(first.size())));
    EXPECT_THAT(first, testing::Contains(testing::HasSubstr("Recorder")));
    EXPECT_THAT(first, testing::Contains(testing::HasSubstr("page.lid")));
    // The match is case-sensitive, so touches on halfCovered do not count as covered.
    for (const char* unreachable : {"covered", "hidden", "outside"})
        EXPECT_THAT(first, testing::Not(testing::Contains(testing::HasSubstr(unreachable)))) << unreachable;
    // Once the recorder has the input, the monkey types into it.
    EXPECT_THAT(driver.text("Recorder"), testing::HasSubstr("><"));
}

TEST_F(DriverTest, AModalWindowKeepsTheFingerFromTheScreen) {
    // The same tap works in the script test above; here only the modal window can stand in its
    // way.
    Panel box;
    ui().showModalWindow(&box);
    const ExpectedError error("cannot reach Recorder");
    EXPECT_FALSE(driver.tap("Recorder"));
}

TEST_F(DriverTest, AFingerOnAFaceThatLetsTouchesThroughTouchesWhatItLiesOn) {
    // The face lies on the recorder as its child, so a touch it lets through reaches its parent.
    IWindow* face = driver.find("Recorder")->createChild<Panel>();
    face->setId("face");
    face->setSize({50, 50, 0});
    face->setTouchable(false);
    EXPECT_TRUE(playScript(driver, "tap Recorder/face"));
    EXPECT_EQ(driver.text("Recorder"), "[0,0]");
    // Not through a lid that lies over it.
    const ExpectedError error("it would touch screen.page.lid");
    IWindow* underLid = get("covered")->createChild<Panel>();
    underLid->setSize({50, 50, 0});
    underLid->setTouchable(false);
    EXPECT_FALSE(driver.tap("covered/Panel"));
}

TEST_F(DriverTest, ReportsWhatIsMissingOnce) {
    const ExpectedError style("missing style or picture \"no_such_style\"");
    const ExpectedError text("missing translation \"NO_SUCH_KEY\"");
    // The second round asks for the same missing names again and must add no line to the log.
    for (int round = 0; round < 2; ++round) {
        get("lid")->setBgStyle("no_such_style");
        locateGetTranslation("NO_SUCH_KEY");
        driver.runFrame();
    }
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(text.count(), 1);
}

} // namespace
} // namespace qf
